// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GamePlay.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <utility>

#include "Cards.h"
#include "Hints.h"
#include "Random.h"

namespace tryngo {
namespace {

struct HintDelay {
    int base;
    int range;
};

// Indexed by HintSpeed: short, normal, long.
constexpr HintDelay kHintDelays[] = {{5, 5}, {15, 15}, {25, 25}};
constexpr int kNormalHintSpeed = 1;

}  // namespace

std::int64_t SteadyNowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

GamePlay::GamePlay(const SettingsRecord& settings, GameRequests& window, Random& random,
                   SteadyClock clock)
    : settings_(settings), window_(window), random_(random), clock_(std::move(clock)) {}

void GamePlay::AddListener(GameListener& listener) { listeners_.push_back(&listener); }

void GamePlay::RemoveListener(GameListener& listener) { std::erase(listeners_, &listener); }

template <typename Event>
void GamePlay::TellOnly(Event&& event) {
    // A copy: a listener may open a box, and in its event loop another may go.
    const std::vector<GameListener*> listeners = listeners_;
    for (GameListener* listener : listeners)
        if (std::find(listeners_.cbegin(), listeners_.cend(), listener) != listeners_.cend())
            event(*listener);
}

template <typename Event>
void GamePlay::Tell(Event&& event) {
    TellOnly(std::forward<Event>(event));
    // Every event may have changed the answer; it is told only when it did.
    const bool offered = AddCardsOffered();
    if (offered == addCardsTold_) return;
    addCardsTold_ = offered;
    TellOnly([offered](GameListener& l) { l.AddCardsChanged(offered); });
}

void GamePlay::NewGame() {
    if (!MayStartNewGame()) return;
    StartDeal(random_.NextDealNumber(), settings_.SimpleGame);
}

bool GamePlay::PlayDeal(DealNumber deal) { return PlayDeal(deal, settings_.SimpleGame); }

bool GamePlay::PlayDeal(DealNumber deal, bool simpleDeck) {
    if (deal < kFirstDeal || !MayStartNewGame()) return false;
    StartDeal(deal, simpleDeck);
    return true;
}

bool GamePlay::RestartDeal() {
    const DealNumber deal = state_.Deal;
    const bool simpleDeck = state_.SimpleDeck;
    if (deal < kFirstDeal || !MayStartNewGame()) return false;
    StartDeal(deal, simpleDeck);
    return true;
}

bool GamePlay::Continue(const KeptGame& game) {
    if (!MayAbandonGame()) return false;
    const bool ran = ClockRuns();
    playerPaused_ = true;
    state_.Restore(game);
    state_.Paused = true;
    state_.GameRunning = true;
    state_.GameOver = false;
    state_.PressedSlot = 0;
    // The part of a second stays in the playing time: each tick adds a whole second to it.
    FreshSecond();
    Tell([](GameListener& l) { l.Dealt(); });
    FollowClock(ran);
    return true;
}

bool GamePlay::MayAbandonGame() {
    if (!state_.GameInProgress()) return true;
    if (!window_.Ask(GameQuestion::AbandonGame)) return false;
    Tell([](GameListener& l) { l.GameAborted(); });
    return true;
}

bool GamePlay::MayStartNewGame() {
    if (guard_ && !guard_->MayStartNewGame()) return false;
    return MayAbandonGame();
}

void GamePlay::StartDeal(DealNumber deal, bool simpleDeck) {
    // The player's pause goes with the old game, untold: the deal is the news,
    // and listeners take the pause from the state with it.
    playerPaused_ = false;
    state_.Paused = autoPaused_;
    state_.GameRunning = true;
    state_.GameOver = false;
    state_.Deal = deal;
    NewDeck(state_.Deck, state_.Table, simpleDeck, deal);
    state_.SimpleDeck = simpleDeck;
    state_.HintsShown = 0;
    state_.HintsOn = settings_.Hints;
    DropSelectionBeyondTable();
    state_.FoundCount = 0;
    state_.MissCount = 0;
    state_.PlayingTimeMs = 0;
    state_.HintCountdown = NextHintDelay();
    state_.HintCount = 0;
    FreshSecond();
    Tell([](GameListener& l) { l.Dealt(); });
    // A new game starts a fresh second even when the clock ran for the last one.
    if (ClockRuns()) {
        StartSecond();
        Tell([](GameListener& l) { l.ClockChanged(ClockChange::Started); });
    }
}

// The selection survives a new game, but a slot of 13 to 15 has no card on a
// fresh table of twelve: such an entry could be neither framed, clicked away
// nor judged, so it goes.
void GamePlay::DropSelectionBeyondTable() {
    const qsizetype cards = state_.Table.size();
    state_.Selection.removeIf([cards](const QString& entry) {
        const int slot = entry.toInt();
        return slot < 1 || slot > cards;
    });
}

void GamePlay::SlotPressed(Qt::MouseButton button, int slot) {
    if (state_.Paused) {
        // Any press on the table resumes; the card under it stays unseen, so unselected.
        state_.PressedSlot = 0;
        Resume();
        return;
    }
    if (button != Qt::LeftButton) return;
    state_.PressedSlot = slot;
}

void GamePlay::SlotReleased(Qt::MouseButton button, int slot) {
    if (button != Qt::LeftButton || state_.Paused) return;
    if (slot == 0 || slot != state_.PressedSlot) {
        state_.PressedSlot = 0;
        return;
    }
    ToggleSlot(slot);
}

void GamePlay::ToggleSlot(int slot) {
    if (state_.Paused) return;
    if (slot < 1 || slot > state_.Table.size()) return;
    const qsizetype found = std::find_if(state_.Selection.cbegin(), state_.Selection.cend(),
                                         [slot](const QString& e) { return e.toInt() == slot; }) -
                            state_.Selection.cbegin();
    const bool wasSelected = found < state_.Selection.size();
    if (wasSelected)
        state_.Selection.removeAt(found);
    else
        state_.Selection.append(QString::number(slot));
    Tell([slot, wasSelected](GameListener& l) { l.SelectionChanged(slot, !wasSelected); });
    if (state_.Selection.size() != 3) return;

    const SlotGroup group{state_.Selection.at(0).toInt(), state_.Selection.at(1).toInt(),
                          state_.Selection.at(2).toInt()};
    if (IsMatch(state_.Table, group[0] - 1, group[1] - 1, group[2] - 1))
        FoundPath(group);
    else
        WrongPath(group);
    EndOfGameTest();
}

void GamePlay::FoundPath(const SlotGroup& group) {
    FoundKwink kwink{group, {}, {}};
    for (int slot : group) kwink.cards.append(state_.Table.at(slot - 1));
    state_.Selection.clear();
    // The box shows over the group as it was found.
    if (!settings_.Quiet) window_.Show(GameNotice::KwinkFound);
    if (state_.Table.size() <= 12 && !state_.Deck.isEmpty()) {
        // The deck holds a multiple of three, so three cards are there.
        for (int slot : group) state_.Table[slot - 1] = state_.Deck.takeFirst();
        for (int slot : group) kwink.newCards.append(state_.Table.at(slot - 1));
    } else {
        for (int slot : group) state_.Table[slot - 1].clear();
        for (qsizetype p = state_.Table.size() - 1; p >= 0; --p)
            if (state_.Table.at(p).isEmpty()) state_.Table.removeAt(p);
    }
    ++state_.FoundCount;
    state_.HintCountdown = NextHintDelay();
    state_.HintCount = 0;
    Tell([&kwink](GameListener& l) { l.KwinkFound(kwink); });
}

void GamePlay::WrongPath(const SlotGroup& group) {
    if (settings_.Sounds) window_.Beep();
    if (!settings_.Quiet) window_.Show(GameNotice::NotAKwink);
    state_.Selection.clear();
    ++state_.MissCount;
    Tell([&group](GameListener& l) { l.Missed(group); });
}

void GamePlay::EndOfGameTest() {
    if (!state_.Deck.isEmpty() || TableHasMatch(state_.Table)) return;
    const bool ran = ClockRuns();
    // A group judged after the end asks again, but the game was over already.
    const bool justEnded = !state_.GameOver;
    state_.GameOver = true;
    FollowClock(ran);
    if (justEnded) Tell([](GameListener& l) { l.GameEnded(); });
    if (!window_.Ask(GameQuestion::DealAgain)) return;
    state_.GameRunning = false;
    NewGame();
}

bool GamePlay::AddCardsOffered() const {
    // Twelve cards get the button whether or not a KWINK lies; more only
    // when none does, so a table that can go on looks as designed.
    return !state_.Paused && state_.Deck.size() >= 3 &&
           (state_.Table.size() == kDealtCards || NeedsMoreCards(state_));
}

void GamePlay::AddCards() {
    // Only reachable while the button shows.
    if (!AddCardsOffered()) return;
    if (TableHasMatch(state_.Table)) {
        window_.Show(GameNotice::CannotAddCards);
        return;
    }
    const int first = static_cast<int>(state_.Table.size()) + 1;
    for (int dealt = 0; dealt < 3; ++dealt) state_.Table.append(state_.Deck.takeFirst());
    state_.HintCountdown = NextHintDelay();
    Tell([first](GameListener& l) { l.CardsAdded({first, first + 1, first + 2}); });
}

bool GamePlay::MayClose() { return MayAbandonGame(); }

int GamePlay::NextHintDelay() {
    random_.ReseedFromClock();
    const int speed = settings_.HintSpeed >= 0 && settings_.HintSpeed <= 2 ? settings_.HintSpeed
                                                                           : kNormalHintSpeed;
    const HintDelay& delay = kHintDelays[speed];
    return random_.Below(delay.range) + delay.base;
}

void GamePlay::RestartHintCountdown() { state_.HintCountdown = NextHintDelay(); }

void GamePlay::Tick() {
    // A tick already on its way when the game paused is no playing time.
    if (state_.Paused) return;
    --state_.HintCountdown;
    state_.PlayingTimeMs += 1000;
    FreshSecond();
    // Hints switched on at any time during the game count, even before one was written.
    if (settings_.Hints) state_.HintsOn = true;
    std::optional<Hint> hint;
    if (state_.HintCountdown < 1) {
        if (settings_.Hints) {
            hint = MakeHint(state_, settings_, random_);
            ++state_.HintsShown;
        }
        state_.HintCountdown = NextHintDelay();
    }
    Tell([](GameListener& l) { l.ClockChanged(ClockChange::Ticked); });
    if (hint) Tell([&hint](GameListener& l) { l.HintWritten(*hint); });
}

bool GamePlay::ClockRuns() const {
    return state_.GameInProgress() && !minimized_ && !state_.Paused;
}

void GamePlay::SetMinimized(bool minimized) {
    const bool ran = ClockRuns();
    minimized_ = minimized;
    FollowClock(ran);
}

void GamePlay::Pause() {
    if (!state_.GameInProgress()) return;
    playerPaused_ = true;
    FollowPause();
}

void GamePlay::Resume() {
    playerPaused_ = false;
    FollowPause();
}

void GamePlay::TogglePause() {
    if (playerPaused_)
        Resume();
    else
        Pause();
}

void GamePlay::SetAutoPaused(bool paused) {
    autoPaused_ = paused;
    FollowPause();
}

void GamePlay::FollowPause() {
    const bool ran = ClockRuns();
    const bool was = state_.Paused;
    // A game that ended is never paused, nor is one that never began.
    if (!state_.GameInProgress()) playerPaused_ = false;
    state_.Paused = state_.GameInProgress() && (playerPaused_ || autoPaused_);
    if (state_.Paused != was) {
        const bool paused = state_.Paused;
        // Only a pause of a running clock leaves a part of a second to go on with.
        if (paused) carryPart_ = ran;
        // Keys and clicks in the old press would land on a card unseen.
        state_.PressedSlot = 0;
        Tell([paused](GameListener& l) { paused ? l.GamePaused() : l.GameResumed(); });
    }
    FollowClock(ran);
}

void GamePlay::FollowClock(bool ranBefore) {
    const bool runs = ClockRuns();
    if (runs == ranBefore) return;
    if (runs)
        StartSecond();
    else
        StopSecond();
    Tell([runs](GameListener& l) {
        l.ClockChanged(runs ? ClockChange::Started : ClockChange::Stopped);
    });
}

void GamePlay::FreshSecond() {
    partMs_ = 0;
    carryPart_ = false;
    secondRuns_ = ClockRuns();
    secondSinceMs_ = clock_();
}

void GamePlay::StartSecond() {
    if (!carryPart_) partMs_ = 0;
    carryPart_ = false;
    secondRuns_ = true;
    secondSinceMs_ = clock_();
}

void GamePlay::StopSecond() {
    partMs_ = SecondPartMs();
    secondRuns_ = false;
}

std::int64_t GamePlay::SecondPartMs() const {
    const std::int64_t part = partMs_ + (secondRuns_ ? clock_() - secondSinceMs_ : 0);
    // A tick comes late on a busy machine: the second is never more than a second.
    return std::clamp<std::int64_t>(part, 0, 999);
}

std::int64_t GamePlay::PlayingTimeMs() const { return state_.PlayingTimeMs + SecondPartMs(); }

int GamePlay::MsToNextTick() const { return static_cast<int>(1000 - SecondPartMs()); }

GameSnapshot GamePlay::Snapshot() const {
    GameSnapshot game = state_.Snapshot();
    game.PlayingTimeMs = PlayingTimeMs();
    return game;
}

bool NeedsMoreCards(const GameState& state) {
    const qsizetype cards = state.Table.size();
    return !state.Deck.isEmpty() && cards > kDealtCards && cards < kMostCardsOnTable &&
           !TableHasMatch(state.Table);
}

}  // namespace tryngo
