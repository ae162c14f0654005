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

struct GameState {
    QStringList Deck;       // position 0 is the top card
    QStringList Table;      // the card at position p lies in slot p + 1
    QStringList Selection;  // selected slot numbers as decimal text, in selection order
    bool GameRunning = false;
    bool GameOver = false;
    int FoundCount = 0;
    int MissCount = 0;
    int HintCount = 0;
    int HintCountdown = 0;
    // Held in whole milliseconds; the clock only ever advances by whole seconds,
    // from the part of a second a continued game was kept with.
    std::int64_t PlayingTimeMs = 0;
    int PressedSlot = 0;
    // What a record of the game needs beyond the counters above: the deck it was dealt from
    // (the option may change during a game), the hints written in all, and whether hints were
    // on at any time (a best time is set only without them).
    bool SimpleDeck = false;
    int HintsShown = 0;
    bool HintsOn = false;
    // The clock stands still and no card shows; kept by the game play.
    bool Paused = false;
    // The deal on the table, or last played; 0 before the first deal.
    DealNumber Deal = 0;

    // A game has been started and has not ended.
    bool GameInProgress() const { return GameRunning && !GameOver; }
};

}  // namespace tryngo
