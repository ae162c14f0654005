// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What happened in a game, told once the game state is settled: the window
// paints and writes its status bar from these, the keyboard and the screen
// readers follow them, and the records hear of a game's end.

#include <QString>
#include <QStringList>
#include <array>

namespace tryngo {

// Three slots, in the order the player selected them.
using SlotGroup = std::array<int, 3>;

struct FoundKwink {
    SlotGroup group;
    QStringList cards;  // the three cards of the KWINK, in the order of group
    // The cards now lying in those slots, from the top of the deck; empty when
    // the three went and the cards behind them moved up.
    QStringList newCards;
};

// What a hint says of the first KWINK in search order. A weak hint says of one attribute
// whether the three share it; every fifth hint is strong and names the first shared one.
enum class HintKind {
    SameColor,
    DifferentColors,
    SameFilling,
    DifferentFillings,
    SameAmount,
    DifferentAmounts,
    SameShape,
    DifferentShapes,
    FillingOfAll,      // value: the filling digit, 1 open, 2 solid, 3 dotted
    AmountOfAll,       // value: the amount of figures
    ColorNumberOfAll,  // value: the colour number
    AllDifferent,
    AllRectangles,
    AllOvals,
    AllWaves,
    MaybeNoKwink,  // no KWINK lies on the table
};

struct Hint {
    int number = 0;  // counted afresh from each deal and each KWINK found
    HintKind kind = HintKind::MaybeNoKwink;
    int value = 0;  // what an ...OfAll hint names; 0 for the others
    bool operator==(const Hint&) const = default;
};

enum class ClockChange {
    Started,  // runs from a fresh second on
    Stopped,
    Ticked,  // a second of playing time went by
};

// Every happening has a handler that does nothing, so a listener names only
// those it follows.
class GameListener {
public:
    virtual ~GameListener() = default;

    // A new deal lies on the table; counts and hints start afresh.
    virtual void Dealt() {}
    // The player selected or deselected the card in slot.
    virtual void SelectionChanged(int /*slot*/, bool /*selected*/) {}
    // The selection is empty again and the count is one up in both.
    virtual void KwinkFound(const FoundKwink& /*kwink*/) {}
    virtual void Missed(const SlotGroup& /*group*/) {}
    // Three cards from the deck lie in these slots.
    virtual void CardsAdded(const SlotGroup& /*group*/) {}
    // A hint is due and hints are on: the status bar shows it and screen readers hear it.
    virtual void HintWritten(const Hint& /*hint*/) {}
    virtual void ClockChanged(ClockChange /*change*/) {}
    // The deck is empty and no KWINK is left; the question to deal again follows.
    virtual void GameEnded() {}
    // The player agreed to abandon a game in progress (a new game, or closing).
    virtual void GameAborted() {}
    virtual void GamePaused() {}
    virtual void GameResumed() {}
    // Whether "&Add cards" deals (GamePlay::AddCardsOffered) changed; told
    // after the event that changed it.
    virtual void AddCardsChanged(bool /*offered*/) {}
};

}  // namespace tryngo
