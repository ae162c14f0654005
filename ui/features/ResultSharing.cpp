// SPDX-FileCopyrightText: 2026 The Tryngo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultSharing.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>

#include "DailyDeal.h"

namespace tryngo {

// The three functions are stored and called later: finished_ when a game ends, today_ at each
// choice of the deal of the day, so a window left open past midnight plays the new date's deal.
ResultSharing::ResultSharing(std::function<GameRecord()> result,
                             std::function<void(DealNumber)> play, std::function<QDate()> today,
                             QObject* parent)
    : QObject(parent),
      finished_(std::move(result)),
      play_(std::move(play)),
      today_(std::move(today)) {}

void ResultSharing::AddCommands(Commands& commands) {
    dealOfTheDay_ = &commands.Add(
        {.id = "dealOfTheDay",
         .place = kGameDeals,
         .context = "ResultSharing",
         .text = QT_TRANSLATE_NOOP("ResultSharing", "Deal of the da&y"),
         .run = [this](bool) { PlayDealOfTheDay(); },
         .toolTip = QT_TRANSLATE_NOOP("ResultSharing",
                                      "Play the deal of today's date, the same for every player"),
         .receiver = this});
    copyResult_ = &commands.Add({.id = "copyResult",
                                 .place = kGameDeals,
                                 .context = "ResultSharing",
                                 .text = QT_TRANSLATE_NOOP("ResultSharing", "Copy re&sult"),
                                 .run = [this](bool) { CopyResult(); },
                                 .receiver = this});
    // No game has finished yet, so the copy item starts greyed. This has to come after copyResult_
    // is set, because FollowResult uses it unchecked.
    FollowResult();
}

QString ResultSharing::ResultLine() const {
    return result_ ? DailyTexts::ResultLine(*result_) : QString();
}

void ResultSharing::CopyResult() {
    // The box button and direct callers don't depend on the item being enabled, so an empty result
    // leaves the clipboard untouched.
    if (!result_) return;
    const QString line = ResultLine();
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(line, QClipboard::Clipboard);
    // Where X keeps a selection, a middle click pastes it too.
    if (clipboard->supportsSelection()) clipboard->setText(line, QClipboard::Selection);
    emit Notice(QCoreApplication::translate("ResultSharing", "Result copied"));
}

void ResultSharing::PlayDealOfTheDay() {
    // A date outside the years 1 to 9999 has no deal; the clock would be wrong anyway.
    if (const DealNumber deal = DealOfTheDay(today_())) play_(deal);
}

// The returned action holds this object, so it must not run after the object is gone.
BoxAction ResultSharing::CopyButton() {
    return {QCoreApplication::translate("ResultSharing", "Copy re&sult"), [this] { CopyResult(); }};
}

// Needs AddCommands to have run, as does GameEnded: both end in FollowResult, which uses the copy
// item.
void ResultSharing::Dealt() {
    result_.reset();
    FollowResult();
}

void ResultSharing::GameEnded() {
    // The record is taken once, here, so the line copied later doesn't depend on what finished_
    // would return by then.
    result_ = finished_();
    FollowResult();
}

void ResultSharing::FollowResult() { copyResult_->setEnabled(result_.has_value()); }

}  // namespace tryngo
