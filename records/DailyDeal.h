// SPDX-FileCopyrightText: 2026 The Tryngo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The deal of the day: the local date written as YYYYMMDD is a deal number like any other,
// so every player gets the same cards that day and anyone can type it. The statistics follow
// it over the records: the days in a row with a finished deal of the day, its best time and
// today's result. And the one line a player passes on after a game.

#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "Deal.h"
#include "GameRecord.h"

namespace tryngo {

// 20261216 on 16 December 2026; 0 for a date outside the years 1 to 9999.
DealNumber DealOfTheDay(QDate date);

// The day a recorded game played the deal of, or none when it was another deal. A game counts
// for the day of its number when it ended that day, or began that day and ran past midnight
// (begun: its end less its playing time, which never runs longer than the game).
std::optional<QDate> DayOfDailyGame(const GameRecord& record);

struct DailyFigures {
    // Days in a row up to today with a finished deal of the day; today still open does not
    // break it, so it counts up to yesterday until today is finished.
    int daysInARow = 0;
    // The fastest of each day's first finish played without hints.
    std::optional<std::int64_t> bestMs;
    // Today's first finish, or whether today's deal was begun but not finished.
    std::optional<GameRecord> today;
    bool todayBegun = false;
};

// Over the games of one deck: only the first finish of each day counts, replays do not.
DailyFigures ComputeDailyFigures(const std::vector<GameRecord>& records, bool simpleDeck,
                                 QDate today);

class DailyTexts {
    Q_DECLARE_TR_FUNCTIONS(DailyTexts)

public:
    // "4 days", "none"...: the figures as the statistics window shows them.
    static QString DaysInARow(const DailyFigures& figures);
    static QString Today(const DailyFigures& figures);

    // "Tryngo! deal 20261216: 3:12, 0 misses, no hints" in the language in force; the easy
    // game says so, as its cards differ.
    static QString ResultLine(const GameRecord& record);
};

// What a player pasted into the deal number box.
struct PastedDeal {
    // A number as typed, or the number a result line names; anything else as it is, for the
    // deal number box to judge.
    QString number;
    // The deck a result line names, in the wording of any language the build makes; none for
    // anything else, which follows the option.
    std::optional<bool> simpleDeck;
};
PastedDeal ReadPastedDeal(const QString& text);

// The deal number of ReadPastedDeal.
QString DealTextOfPaste(const QString& text);

}  // namespace tryngo
