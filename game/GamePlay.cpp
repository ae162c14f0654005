// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GamePlay.h"

#include <algorithm>

#include "Cards.h"
#include "Hints.h"
#include "MessageCatalogue.h"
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

constexpr std::int64_t kMsPerDay = 24LL * 60 * 60 * 1000;

}  // namespace

GamePlay::GamePlay(GameState& state, const SettingsRecord& settings, GameRequests& window,
                   Random& random)
    : state_(state), settings_(settings), window_(window), random_(random) {}

void GamePlay::Nieuwspel1Click() {
    if (state_.GameInProgress()) {
        if (!window_.Confirm(MessageText(65320))) return;
        if (observer_) observer_->GameAborted();
    }
    state_.GameRunning = true;
    state_.GameOver = false;
    NewDeck(state_.Deck, state_.Table, settings_.SimpleGame, random_);
    state_.SimpleDeck = settings_.SimpleGame;
    state_.HintsShown = 0;
    state_.HintsOn = settings_.Hints;
    DropSelectionBeyondTable();
    window_.PaintTable();
    window_.SetAddCardsVisible(true);
    state_.FoundCount = 0;
    state_.MissCount = 0;
    window_.SetGameTimer(true);
    state_.PlayingTimeMs = 0;
    state_.HintCountdown = NextHintDelay();
    state_.HintCount = 0;
    window_.ClearHintPanel();
    window_.UpdateStatusBar();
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

void GamePlay::FormMouseDown(Qt::MouseButton button, int x, int y) {
    if (button != Qt::LeftButton) return;
    state_.PressedSlot = window_.SlotAtPoint(x, y);
}

void GamePlay::FormMouseUp(Qt::MouseButton button, int x, int y) {
    if (button != Qt::LeftButton) return;
    const int slot = window_.SlotAtPoint(x, y);
    if (slot == 0 || slot != state_.PressedSlot) {
        state_.PressedSlot = 0;
        return;
    }
    ToggleSlot(slot);
}

void GamePlay::ToggleSlot(int slot) {
    if (slot < 1 || slot > state_.Table.size()) return;
    const qsizetype found = std::find_if(state_.Selection.cbegin(), state_.Selection.cend(),
                                         [slot](const QString& e) { return e.toInt() == slot; }) -
                            state_.Selection.cbegin();
    const bool wasSelected = found < state_.Selection.size();
    window_.PaintSelectionFrame(slot, wasSelected);
    if (wasSelected)
        state_.Selection.removeAt(found);
    else
        state_.Selection.append(QString::number(slot));
    if (state_.Selection.size() != 3) return;

    const int a = state_.Selection.at(0).toInt();
    const int b = state_.Selection.at(1).toInt();
    const int c = state_.Selection.at(2).toInt();
    if (IsMatch(state_.Table, a - 1, b - 1, c - 1))
        FoundPath(a, b, c);
    else
        WrongPath(a, b, c);
    EndOfGameTest();
}

void GamePlay::FoundPath(int a, int b, int c) {
    state_.Selection.clear();
    if (!settings_.Quiet) window_.ShowInformation(FixedText(kKwinkFound));
    if (state_.Table.size() <= 12 && !state_.Deck.isEmpty()) {
        // The deck holds a multiple of three, so three cards are there.
        for (int slot : {a, b, c}) state_.Table[slot - 1] = state_.Deck.takeFirst();
        for (int slot : {a, b, c}) window_.PaintSlot(slot);
    } else {
        for (int slot : {a, b, c}) state_.Table[slot - 1].clear();
        for (qsizetype p = state_.Table.size() - 1; p >= 0; --p)
            if (state_.Table.at(p).isEmpty()) state_.Table.removeAt(p);
        window_.PaintTable();
    }
    window_.SetAddCardsVisible(state_.Deck.size() > 1);
    ++state_.FoundCount;
    window_.UpdateStatusBar();
    state_.HintCountdown = NextHintDelay();
    state_.HintCount = 0;
    window_.ClearHintPanel();
}

void GamePlay::WrongPath(int a, int b, int c) {
    if (settings_.Sounds) window_.Beep();
    if (!settings_.Quiet) window_.ShowInformation(MessageText(65322));
    for (int slot : {a, b, c}) window_.PaintSelectionFrame(slot, true);
    state_.Selection.clear();
    ++state_.MissCount;
    window_.UpdateStatusBar();
}

void GamePlay::EndOfGameTest() {
    if (!state_.Deck.isEmpty() || TableHasMatch(state_.Table)) return;
    window_.SetGameTimer(false);
    // A group judged after the end asks again, but the game was over already.
    const bool justEnded = !state_.GameOver;
    state_.GameOver = true;
    if (justEnded && observer_) observer_->GameFinished();
    if (!window_.Confirm(MessageText(65323))) return;
    state_.GameRunning = false;
    Nieuwspel1Click();
}

void GamePlay::Button1Click() {
    // Only reachable while the button shows: twelve cards and three in the deck.
    if (state_.Table.size() != 12 || state_.Deck.size() < 3) return;
    if (TableHasMatch(state_.Table)) {
        window_.ShowInformation(MessageText(65321));
        return;
    }
    window_.SetAddCardsVisible(false);
    for (int dealt = 0; dealt < 3; ++dealt) state_.Table.append(state_.Deck.takeFirst());
    state_.HintCountdown = NextHintDelay();
    window_.ClearHintPanel();
    window_.UpdateStatusBar();
    for (int slot : {13, 14, 15}) window_.PaintSlot(slot);
}

bool GamePlay::FormCloseQuery() {
    if (!state_.GameInProgress()) return true;
    if (!window_.Confirm(MessageText(65320))) return false;
    if (observer_) observer_->GameAborted();
    return true;
}

int GamePlay::NextHintDelay() {
    random_.ReseedFromClock();
    const int speed = settings_.HintSpeed >= 0 && settings_.HintSpeed <= 2 ? settings_.HintSpeed
                                                                           : kNormalHintSpeed;
    const HintDelay& delay = kHintDelays[speed];
    return random_.Below(delay.range) + delay.base;
}

std::optional<QString> GamePlay::Tick() {
    --state_.HintCountdown;
    state_.PlayingTimeMs += 1000;
    // Hints switched on at any time during the game count, even before one was written.
    if (settings_.Hints) state_.HintsOn = true;
    if (state_.HintCountdown >= 1) return std::nullopt;
    std::optional<QString> line;
    if (settings_.Hints) {
        const QString number = QString::number(state_.HintCount + 1);
        line = FixedText(kHintPrefix) + number + FixedText(kHintSeparator) +
               MakeHint(state_, settings_, random_);
        ++state_.HintsShown;
    }
    state_.HintCountdown = NextHintDelay();
    return line;
}

QString FormatPlayingTime(std::int64_t playingTimeMs) {
    std::int64_t ms = playingTimeMs % kMsPerDay;
    if (ms < 0) ms += kMsPerDay;
    const std::int64_t seconds = ms / 1000;
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace tryngo
