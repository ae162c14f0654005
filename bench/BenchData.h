// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the benchmarks play with: a game some way in and a player's long history of games.

#include <QByteArray>
#include <QDateTime>

#include "Cards.h"
#include "GameRecord.h"
#include "GameState.h"

namespace tryngo::bench {

// Deal 4242 with fifteen cards of its deck dealt, as a player leaves it.
inline GameState GameInProgress() {
    GameState state;
    state.GameRunning = true;
    state.Deal = 4242;
    NewDeck(state.Deck, state.Table, false, state.Deal);
    state.HintCountdown = 12;
    state.PlayingTimeMs = 754'000;
    state.MissCount = 2;
    return state;
}

// A records file of the given number of games, every few hours since 2020.
inline QByteArray HistoryBytes(int games) {
    QByteArray bytes = EmptyRecordsBytes();
    QDateTime when(QDate(2020, 1, 1), QTime(8, 0));
    for (int i = 0; i < games; ++i) {
        GameRecord r;
        when = when.addSecs(3 * 3600 + 17 * 60 + i % 59);
        r.endedDate = when.date();
        r.endedTime = when.time();
        r.finished = i % 7 != 0;
        r.simpleDeck = i % 5 == 0;
        r.playingTimeMs = (120 + (i * 37) % 600) * 1000LL;
        r.finds = r.simpleDeck ? 9 : 27;
        r.misses = i % 6;
        r.hintsOn = i % 4 == 0;
        r.hintsShown = r.hintsOn ? i % 9 : 0;
        bytes.append(FormatRecordLine(r)).append('\n');
    }
    return bytes;
}

}  // namespace tryngo::bench
