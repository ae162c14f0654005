// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The course of one game: deck, table, selection, flags and counters.

#include <QStringList>
#include <cstdint>

#include "Deal.h"

namespace tryngo {

// Cards lie on twelve or fifteen places as designed. Fifteen cards can hold no
// KWINK, and so can eighteen (the largest group without one has twenty): then
// three more are dealt beside them. Twenty-one cards always hold a KWINK.
inline constexpr int kMostCardsOnTable = 21;
// A fresh deal, and the table "&Add cards" deals onto as designed.
inline constexpr qsizetype kDealtCards = 12;

// Everything a game is made of, and no more: what is kept on disk to continue it, what its
// record is taken from, and what the tests compare. A member added here needs its line in
// the kept game (kKeptGameLines in KeptGame.h); the build checks that it has one.
struct GameSnapshot {
    // The deal on the table, or last played; 0 before the first deal.
    DealNumber Deal = 0;
    // The deck it was dealt from: the option may change during a game.
    bool SimpleDeck = false;
    QStringList Deck;       // position 0 is the top card
    QStringList Table;      // the card at position p lies in slot p + 1
    QStringList Selection;  // selected slot numbers as decimal text, in selection order
    int FoundCount = 0;
    int MissCount = 0;
    // The hints written in all, and those since the last find.
    int HintsShown = 0;
    int HintCount = 0;
    int HintCountdown = 0;
    // Hints were on at some time: a best time is set only without them.
    bool HintsOn = false;
    // Held in whole milliseconds; the clock only ever advances by whole seconds,
    // from the part of a second a continued game was kept with.
    std::int64_t PlayingTimeMs = 0;
    // The clock stands still and no card shows; kept by the game play.
    bool Paused = false;

    bool operator==(const GameSnapshot&) const = default;
};

struct GameState : GameSnapshot {
    bool GameRunning = false;
    bool GameOver = false;
    int PressedSlot = 0;

    // A game has been started and has not ended.
    bool GameInProgress() const { return GameRunning && !GameOver; }

    GameSnapshot Snapshot() const { return *this; }
    // The game as it was; whether it runs, and the press, are the game play's to set.
    void Restore(const GameSnapshot& game) { static_cast<GameSnapshot&>(*this) = game; }
};

}  // namespace tryngo
