// SPDX-FileCopyrightText: 2026 The Tryngo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultSharing.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>

#include "DailyDeal.h"

namespace tryngo {

ResultSharing::ResultSharing(QMenu& menu, QAction* before, std::function<GameRecord()> result,
                             std::function<void(DealNumber)> play, std::function<QDate()> today)
    : QObject(&menu),
      finished_(std::move(result)),
      play_(std::move(play)),
      today_(std::move(today)) {
    dealOfTheDay_ = new QAction(&menu);
    dealOfTheDay_->setObjectName(QStringLiteral("DealOfTheDay1"));
    connect(dealOfTheDay_, &QAction::triggered, this, &ResultSharing::PlayDealOfTheDay);
    copyResult_ = new QAction(&menu);
    copyResult_->setObjectName(QStringLiteral("CopyResult1"));
    connect(copyResult_, &QAction::triggered, this, &ResultSharing::CopyResult);
    menu.insertAction(before, dealOfTheDay_);
    menu.insertAction(before, copyResult_);
    menu.installEventFilter(this);
    RetranslateUi();
    FollowResult();
}

bool ResultSharing::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::LanguageChange) RetranslateUi();
    return QObject::eventFilter(watched, event);
}

QString ResultSharing::ResultLine() const {
    return result_ ? DailyTexts::ResultLine(*result_) : QString();
}

void ResultSharing::CopyResult() {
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

BoxAction ResultSharing::CopyButton() {
    return {QCoreApplication::translate("ResultSharing", "Copy re&sult"), [this] { CopyResult(); }};
}

void ResultSharing::RetranslateUi() {
    dealOfTheDay_->setText(QCoreApplication::translate("ResultSharing", "Deal of the da&y"));
    dealOfTheDay_->setToolTip(QCoreApplication::translate(
        "ResultSharing", "Play the deal of today's date, the same for every player"));
    copyResult_->setText(QCoreApplication::translate("ResultSharing", "Copy re&sult"));
}

void ResultSharing::Dealt() {
    result_.reset();
    FollowResult();
}

void ResultSharing::GameEnded() {
    result_ = finished_();
    FollowResult();
}

void ResultSharing::FollowResult() { copyResult_->setEnabled(result_.has_value()); }

}  // namespace tryngo
