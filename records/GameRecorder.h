// SPDX-FileCopyrightText: 2026 The Tryngo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Hears from the game play when a game ends, finished or aborted, writes its record and
// announces a new best time; what the player must see goes to the window, which words it.

#include <QCoreApplication>
#include <QDateTime>
#include <functional>

#include "GameEvents.h"
#include "GameRecord.h"
#include "GameState.h"
#include "RecordsStore.h"
#include "SettingsRecord.h"

namespace tryngo {

class GameKeeper;

// What the recorder must have the window show the player, each in a box.
class RecordRequests {
public:
    virtual ~RecordRequests() = default;

    // A finished game without hints beat the best time of its deck (NewBestText).
    virtual void ShowNewBestTime(std::int64_t playingTimeMs) = 0;
    // The records file at path could not be written: the game's record is lost.
    virtual void ShowRecordNotWritten(const QString& path) = 0;
};

class GameRecorder : public GameListener {
    Q_DECLARE_TR_FUNCTIONS(GameRecorder)

public:
    // clock gives the local date and time a game ends.
    GameRecorder(const GameState& state, const SettingsRecord& settings, RecordRequests& window,
                 RecordsStore& store,
                 std::function<QDateTime()> clock = &QDateTime::currentDateTime);

    // Told around every record written, so that a kept game is recorded once.
    void SetKeeper(GameKeeper* keeper) { keeper_ = keeper; }

    // Writes the record; then, for a new best time and unless Quiet, says so.
    void GameEnded() override;
    void GameAborted() override;

    // The game in the state as it stands, ending now.
    GameRecord RecordOfGame(bool finished) const;

    // "New best time: 4:32!" in the language in force.
    static QString NewBestText(std::int64_t ms);

private:
    void Keep(const GameRecord& record);

    const GameState& state_;
    const SettingsRecord& settings_;
    RecordRequests& window_;
    RecordsStore& store_;
    std::function<QDateTime()> clock_;
    GameKeeper* keeper_ = nullptr;
};

}  // namespace tryngo
