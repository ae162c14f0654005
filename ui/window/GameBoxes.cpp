// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameBoxes.h"

#include <QApplication>

#include "AutoPause.h"
#include "GameWords.h"
#include "Prompts.h"
#include "ResultSharing.h"
#include "ScreenReaderNews.h"
#include "SettingsFile.h"

namespace tryngo {

void GameBoxes::SetAutoPause(AutoPause* autoPause) { autoPause_ = autoPause; }

void GameBoxes::SetNews(ScreenReaderNews* news) { news_ = news; }

void GameBoxes::SetSharing(ResultSharing* sharing) { sharing_ = sharing; }

// The game's own boxes leave the cards in view, even with AutoPause on.
void GameBoxes::Information(const QString& text) {
    const AutoPause::PlayBoxes playBox(autoPause_);
    CurrentPrompter().Information(text);
}

void GameBoxes::Show(GameNotice notice) { Information(NoticeText(notice)); }

bool GameBoxes::Ask(GameQuestion question) {
    const AutoPause::PlayBoxes playBox(autoPause_);
    const QString text = QuestionText(question);
    const QString detail = news_ ? news_->TakeSpokenWithQuestion() : QString();
    // A finished game's last box offers to copy its result.
    if (sharing_ && sharing_->ResultStands())
        return CurrentPrompter().ConfirmWithAction(text, detail, sharing_->CopyButton());
    return CurrentPrompter().ConfirmWithDetail(text, detail);
}

void GameBoxes::Beep() { QApplication::beep(); }

void GameBoxes::ShowNewBestTime(std::int64_t playingTimeMs) {
    Information(GameRecorder::NewBestText(playingTimeMs));
}

void GameBoxes::ShowRecordNotWritten(const QString& path) {
    const AutoPause::PlayBoxes playBox(autoPause_);
    CurrentPrompter().Error(SettingsWriteErrorText(path));
}

}  // namespace tryngo
