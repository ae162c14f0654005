// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A game in progress as Tryngo.game keeps it, so that a later start continues it exactly: the
// deal, the cards still in the deck and on the table, the counts, the hint countdown and the
// playing time to the millisecond. The text form is a version line and one "key=value" line
// each, in a fixed order; a file is taken only when every line reads and the game adds up.

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "Deal.h"
#include "GameState.h"

namespace tryngo {

inline constexpr const char* kKeptGameFileName = "Tryngo.game";
inline constexpr const char* kKeptGameVersionLine = "Tryngo game 1";
// The countdown is drawn again before it falls below 1; the longest delay drawn is 49 ticks.
inline constexpr int kLongestHintCountdown = 49;
// Some 30 years of playing time: more is no game a person played.
inline constexpr std::int64_t kLongestKeptPlayingMs = 1'000'000'000'000LL;

struct KeptGame {
    DealNumber deal = kFirstDeal;
    bool simpleDeck = false;
    QStringList deck;       // the cards still to deal, top first
    QStringList table;      // slot 1 first
    QStringList selection;  // selected slots, in the order they were selected
    int finds = 0;
    int misses = 0;
    int hintsShown = 0;
    int hintCount = 0;  // hints since the last find: the next one's number is one more
    int hintCountdown = 1;
    bool hintsOn = false;
    // Whole seconds of the clock plus the part of the second it was in.
    std::int64_t playingTimeMs = 0;
    bool paused = false;
    // The records line of a game that ended or was abandoned and is being recorded: it is in
    // the records already when it is found there.
    QByteArray recording;

    bool operator==(const KeptGame&) const = default;
};

// The game in state, with the playing time given (the state's whole seconds and the part of
// the running second).
KeptGame KeptGameOf(const GameState& state, std::int64_t playingTimeMs);

QByteArray FormatKeptGame(const KeptGame& game);

// Why a file is not taken.
enum class KeptGameProblem {
    None,
    Unreadable,    // the file cannot be read, or is far too large for a game
    NotAGameFile,  // no version line of a kept game at its start
    OtherVersion,  // a kept game of an older or newer program
    Broken,        // a line missing, out of order or unreadable
    UnknownCard,   // a card of no deck, or not of this game's deck
    CardTwice,
    CountsDisagree,  // the cards, the finds and the slots do not add up
    NotTheDeal,      // the deck is not what is left of the deal's deck
    Ended,           // nothing is left to play and no record is under way
};

struct KeptGameReading {
    std::optional<KeptGame> game;  // set exactly when problem is None
    KeptGameProblem problem = KeptGameProblem::None;
};

KeptGameReading ParseKeptGame(QByteArrayView bytes);

// The whole consistency check, on its own: what ParseKeptGame applies after reading the lines.
KeptGameProblem CheckKeptGame(const KeptGame& game);

}  // namespace tryngo
