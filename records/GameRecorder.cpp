// SPDX-FileCopyrightText: 2026 The Tryngo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameRecorder.h"

#include "GameKeeper.h"
#include "Statistics.h"

namespace tryngo {

GameRecorder::GameRecorder(const GameState& state, const SettingsRecord& settings,
                           RecordRequests& window, RecordsStore& store,
                           std::function<QDateTime()> clock)
    : state_(state),
      settings_(settings),
      window_(window),
      store_(store),
      clock_(std::move(clock)) {}

GameRecord GameRecorder::RecordOfGame(bool finished) const {
    // Whole seconds, as the status bar shows them.
    GameSnapshot game = state_.Snapshot();
    // Hints switched on since the last tick count as well.
    game.HintsOn = game.HintsOn || settings_.Hints;
    return RecordOf(game, finished, clock_());
}

void GameRecorder::GameEnded() {
    const GameRecord record = RecordOfGame(true);
    // Read now, not at start-up: the best so far is what is on disk.
    store_.Refresh();
    const std::optional<std::int64_t> best = BestTime(store_.Records(), record.simpleDeck);
    Keep(record);
    // The first game of a deck beats nothing; after it, only a faster one is news.
    if (record.CountsForBest() && best && record.playingTimeMs < *best && !settings_.Quiet)
        window_.ShowNewBestTime(record.playingTimeMs);
}

void GameRecorder::GameAborted() {
    store_.Refresh();
    Keep(RecordOfGame(false));
}

void GameRecorder::Keep(const GameRecord& record) {
    if (keeper_) keeper_->Recording(record);
    const bool written = store_.Append(record);
    if (keeper_) keeper_->Recorded(written);
    if (!written) window_.ShowRecordNotWritten(store_.WritePath());
}

QString GameRecorder::NewBestText(std::int64_t ms) {
    return tr("New best time: %1!").arg(FormatRecordTime(ms));
}

}  // namespace tryngo
