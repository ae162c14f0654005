// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The course of a game: new game, clicks on the table, judging a group of
// three, adding cards, the end of a game, the playing time and the hint cycle.
// What happened goes to the listeners (GameEvents.h) once the state is settled;
// what the player must see or answer goes to the window (GameRequests.h).

#include <Qt>
#include <cstdint>
#include <functional>
#include <vector>

#include "GameEvents.h"
#include "GameRequests.h"
#include "GameState.h"
#include "KeptGame.h"
#include "SettingsRecord.h"

namespace tryngo {

class Random;

// A steady time in milliseconds, for the part of a second the clock is in; tests give their own.
using SteadyClock = std::function<std::int64_t()>;
std::int64_t SteadyNowMs();

// Owns the game's state: everyone else reads it through State(), and every
// change goes through here.
class GamePlay {
public:
    GamePlay(const SettingsRecord& settings, GameRequests& window, Random& random,
             SteadyClock clock = &SteadyNowMs);

    // Listeners hear every event in the order they were added.
    void AddListener(GameListener& listener);
    void RemoveListener(GameListener& listener);
    // Asked before every new game, before the game in progress is; nullptr for none.
    void SetNewGameGuard(NewGameGuard* guard) { guard_ = guard; }

    // A new game of a deal drawn at random.
    void NewGame();
    // A new game of the given deal (1 to 4294967295); false when the player
    // kept the game in progress.
    bool PlayDeal(DealNumber deal);
    // The same with the deck given for this one game (a shared result names
    // it), whatever the option says; the option stays as it is.
    bool PlayDeal(DealNumber deal, bool simpleDeck);
    // The deal on the table, or last played, again from its first card and
    // with its own deck, whatever the option says now; false when there was
    // none or the player kept the game in progress.
    bool RestartDeal();
    // A kept game on the table again, as it was when kept but paused, so the
    // player starts the clock; false when the player kept the game in progress.
    bool Continue(const KeptGame& game);
    // A mouse button went down or came up over a slot (0: over no card).
    void SlotPressed(Qt::MouseButton button, int slot);
    void SlotReleased(Qt::MouseButton button, int slot);
    // "&Add cards": three more cards while the deck lasts, unless a KWINK lies.
    void AddCards();
    // Whether the window may close: during a game only when the player agrees.
    bool MayClose();

    // Toggles the selection of a slot that holds a card, as a completed click
    // does, and judges the group once three are selected.
    void ToggleSlot(int slot);

    // "&Add cards" deals onto twelve cards, or onto more that hold no KWINK,
    // while the deck lasts.
    bool AddCardsOffered() const;

    // Ticks until the next hint, drawn for the current hint speed.
    int NextHintDelay();
    // Starts the countdown to the next hint afresh, for a hint speed changed
    // during a game.
    void RestartHintCountdown();

    // One tick of the game timer: counts the hint delay down and advances the
    // playing time by one second; writes a hint when one is due and hints are on.
    void Tick();

    // The clock runs during a game while the window is not minimized and the
    // game is not paused; the window's timer follows ClockChanged.
    bool ClockRuns() const;
    // The playing time to the millisecond: the state's whole seconds and the
    // part of the second the clock is in. A pause keeps that part for the
    // next start; a new game, a tick and a minimized window begin a fresh second.
    std::int64_t PlayingTimeMs() const;
    // Until the clock's next tick, counted from now: 1 to 1000.
    int MsToNextTick() const;
    void SetMinimized(bool minimized);

    // The player's pause, only during a game: the clock and the hint countdown
    // stand still, no card shows, and clicks, keys and "&Add cards" select and
    // deal nothing. A press on the table resumes; a new game starts unpaused.
    void Pause();
    void Resume();
    void TogglePause();
    // The automatic pause, while a box of the program is open or the window is
    // inactive (the window decides, by the player's choice). Lifting it
    // resumes only a game the player had not paused.
    void SetAutoPaused(bool paused);
    bool IsPaused() const { return state_.Paused; }

    bool GameInProgress() const { return state_.GameInProgress(); }
    const GameState& State() const { return state_; }
    // The game as it stands, with the playing time to the millisecond.
    GameSnapshot Snapshot() const;
    // For tests that set up a position the game would take long to reach.
    GameState& ArrangeForTest() { return state_; }

private:
    // Asks first when a game is in progress; the abandoned game is told of.
    bool MayAbandonGame();
    // The guard first: once the game in progress is told abandoned, it is gone.
    bool MayStartNewGame();
    void StartDeal(DealNumber deal, bool simpleDeck);
    // The clock's second: begun afresh, carried over a pause, or stopped.
    void FreshSecond();
    void StartSecond();
    void StopSecond();
    std::int64_t SecondPartMs() const;
    void DropSelectionBeyondTable();
    void FoundPath(const SlotGroup& group);
    void WrongPath(const SlotGroup& group);
    void EndOfGameTest();
    // Tells the listeners when the clock's rule gives another answer than before.
    void FollowClock(bool ranBefore);
    // Works out the pause afresh and tells of it, and of the clock.
    void FollowPause();
    // Tells the listeners of an event, and then of a change of AddCardsOffered.
    template <typename Event>
    void Tell(Event&& event);
    template <typename Event>
    void TellOnly(Event&& event);

    GameState state_;
    const SettingsRecord& settings_;
    GameRequests& window_;
    Random& random_;
    SteadyClock clock_;
    std::vector<GameListener*> listeners_;
    NewGameGuard* guard_ = nullptr;
    bool minimized_ = false;
    bool playerPaused_ = false;
    bool autoPaused_ = false;
    bool addCardsTold_ = false;
    // The part of the second played before the clock last stopped; whether a pause stopped
    // it, so that the next start goes on with it; and since when the second runs.
    std::int64_t partMs_ = 0;
    bool carryPart_ = false;
    bool secondRuns_ = false;
    std::int64_t secondSinceMs_ = 0;
};

// Fifteen or more cards without a KWINK while the deck lasts: only more cards
// let the game go on.
bool NeedsMoreCards(const GameState& state);

}  // namespace tryngo
