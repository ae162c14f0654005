// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The boxes of the game play and of its records: each fact worded in the language in
// force and shown through the prompter in force. They are part of play, so they pause
// nothing; a question carries what screen readers have yet to hear, and the last question
// of a finished game offers to copy its result.

#include <QPointer>
#include <QString>
#include <cstdint>

#include "GameRecorder.h"
#include "GameRequests.h"

namespace tryngo {

class AutoPause;
class ResultSharing;
class ScreenReaderNews;

class GameBoxes : public GameRequests, public RecordRequests {
public:
    // The window's parts the boxes go with, each as soon as it is built; a part not built
    // yet, or gone already, adds nothing.
    void SetAutoPause(AutoPause* autoPause);
    void SetNews(ScreenReaderNews* news);
    void SetSharing(ResultSharing* sharing);

    void Show(GameNotice notice) override;
    bool Ask(GameQuestion question) override;
    void Beep() override;
    void ShowNewBestTime(std::int64_t playingTimeMs) override;
    void ShowRecordNotWritten(const QString& path) override;

private:
    void Information(const QString& text);

    QPointer<AutoPause> autoPause_;
    QPointer<ScreenReaderNews> news_;
    QPointer<ResultSharing> sharing_;
};

}  // namespace tryngo
