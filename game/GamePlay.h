// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The course of a game: new game, clicks on the table, judging a group of
// three, adding cards, the end of a game, and the hint cycle of the timer.

#include <Qt>
#include <cstdint>
#include <optional>

#include "GameRequests.h"
#include "GameState.h"
#include "SettingsRecord.h"

namespace tryngo {

class Random;

// Told when a game ends either way, while the game state still holds it.
class GameObserver {
public:
    virtual ~GameObserver() = default;
    // The deck is empty and no KWINK is left; the end-of-game question follows.
    virtual void GameFinished() = 0;
    // The player agreed to abandon a game in progress (a new game, or closing).
    virtual void GameAborted() = 0;
};

class GamePlay {
public:
    GamePlay(GameState& state, const SettingsRecord& settings, GameRequests& window,
             Random& random);

    void Nieuwspel1Click();
    void FormMouseDown(Qt::MouseButton button, int x, int y);
    void FormMouseUp(Qt::MouseButton button, int x, int y);
    void Button1Click();
    // Whether the window may close: during a game only when the player agrees.
    bool FormCloseQuery();

    // One observer at most; nullptr for none.
    void SetObserver(GameObserver* observer) { observer_ = observer; }

    // Toggles the selection of a slot that holds a card, as a completed click
    // does, and judges the group once three are selected.
    void ToggleSlot(int slot);

    // Ticks until the next hint, drawn for the current hint speed.
    int NextHintDelay();

    // One tick of the game timer: counts the hint delay down and advances the
    // playing time by one second. Returns the hint line when one is due and
    // hints are on.
    std::optional<QString> Tick();

    bool GameInProgress() const { return state_.GameInProgress(); }
    const GameState& State() const { return state_; }

private:
    void DropSelectionBeyondTable();
    void FoundPath(int a, int b, int c);
    void WrongPath(int a, int b, int c);
    void EndOfGameTest();

    GameState& state_;
    const SettingsRecord& settings_;
    GameRequests& window_;
    Random& random_;
    GameObserver* observer_ = nullptr;
};

// "H:mm:ss" of the elapsed time of the current day, hours not padded.
QString FormatPlayingTime(std::int64_t playingTimeMs);

}  // namespace tryngo
