// SPDX-FileCopyrightText: 2026 The Tryngo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The deal of the day and the passing on of a result: "Deal of the day" plays the deal of the
// local date, and once a game is finished "Copy result" puts one line about it on the
// clipboard, from the Game menu or the last box, until the next deal. Texts are in the
// translation context "ResultSharing".

#include <QDate>
#include <QObject>
#include <functional>
#include <optional>

#include "Commands.h"
#include "Deal.h"
#include "GameEvents.h"
#include "GameRecord.h"
#include "Prompts.h"

class QAction;

namespace tryngo {

class ResultSharing : public QObject, public GameListener {
    Q_OBJECT

public:
    // result gives the finished game as its record, play deals a deal number, today gives the
    // local date.
    ResultSharing(std::function<GameRecord()> result, std::function<void(DealNumber)> play,
                  std::function<QDate()> today = &QDate::currentDate, QObject* parent = nullptr);

    // Puts its two items with the other ways to start a game.
    void AddCommands(Commands& commands);

    // A finished game's result stands until the next deal.
    bool ResultStands() const { return result_.has_value(); }
    // The line "Copy result" copies; empty while no result stands.
    QString ResultLine() const;
    void CopyResult();
    void PlayDealOfTheDay();

    // The last box's button while a result stands.
    BoxAction CopyButton();

    void Dealt() override;
    void GameEnded() override;

signals:
    // For the player to see that something happened ("Result copied").
    void Notice(const QString& text);

private:
    void FollowResult();

    QAction* dealOfTheDay_ = nullptr;
    QAction* copyResult_ = nullptr;
    std::function<GameRecord()> finished_;
    std::function<void(DealNumber)> play_;
    std::function<QDate()> today_;
    std::optional<GameRecord> result_;
};

}  // namespace tryngo
