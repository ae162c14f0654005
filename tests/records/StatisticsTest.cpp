// SPDX-FileCopyrightText: 2026 The Tryngo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The figures over the records: what counts as played and finished, and that only finished
// games without hints, of the same deck, set a best time.

#include <gtest/gtest.h>

#include "Statistics.h"

using namespace tryngo;

namespace {

GameRecord Game(int seconds, int misses, bool simple = false, bool hints = false,
                bool finished = true, int day = 1) {
    GameRecord r;
    r.endedDate = QDate(2026, 12, day);
    r.endedTime = QTime(20, 0, 0);
    r.finished = finished;
    r.simpleDeck = simple;
    r.playingTimeMs = seconds * 1000LL;
    r.misses = misses;
    r.hintsOn = hints;
    r.hintsShown = hints ? 2 : 0;
    return r;
}

}  // namespace

TEST(Statistics, OnlyFinishedGamesWithoutHintsOfTheSameDeckSetTheBest) {
    const std::vector<GameRecord> records = {
        Game(400, 5),                        // full, counts
        Game(100, 0, false, true),           // hints on: never a best
        Game(90, 0, false, false, false),    // aborted
        Game(80, 1, true),                   // the simple deck's own best
        Game(301, 2),                        // full, counts
        Game(50, 0, true, false, false, 2),  // simple, aborted
    };
    EXPECT_EQ(BestTime(records, false), 301000);
    EXPECT_EQ(BestTime(records, true), 80000);
    EXPECT_EQ(BestTime({Game(100, 0, false, true)}, false), std::nullopt);

    const Statistics stats = ComputeStatistics(records);
    EXPECT_EQ(stats.full.played, 4);
    EXPECT_EQ(stats.full.finished, 3);
    EXPECT_EQ(stats.full.bestMs, 301000);
    EXPECT_EQ(stats.full.averageMs, 351000);  // 350.5 s rounds up
    EXPECT_EQ(stats.full.fewestMisses, 2);
    ASSERT_EQ(stats.full.fastest.size(), 2u);
    EXPECT_EQ(stats.full.fastest[0].record, Game(301, 2));
    EXPECT_EQ(stats.simple.played, 2);
    EXPECT_EQ(stats.simple.finished, 1);
    EXPECT_EQ(stats.simple.fewestMisses, 1);

    const Statistics none = ComputeStatistics({Game(100, 0, false, true)});
    EXPECT_EQ(none.full.played, 1);
    EXPECT_EQ(none.full.finished, 1);
    EXPECT_FALSE(none.full.bestMs || none.full.averageMs || none.full.fewestMisses);
    EXPECT_TRUE(none.full.fastest.empty());
}

TEST(Statistics, TheTenFastestWithTheEarlierOfEqualTimesFirstAndTheNewOneMarked) {
    std::vector<GameRecord> records;
    for (int day = 1; day <= 12; ++day)
        records.push_back(Game(500 - 10 * day, day, false, false, true, day));
    records.push_back(Game(400, 99, false, false, true, 13));  // ties day 10, comes later
    const Statistics stats = ComputeStatistics(records, records.back());
    ASSERT_EQ(stats.full.fastest.size(), 10u);
    std::vector<int> days;
    for (const auto& entry : stats.full.fastest) days.push_back(entry.record.endedDate.day());
    EXPECT_EQ(days, (std::vector<int>{12, 11, 10, 13, 9, 8, 7, 6, 5, 4}));
    for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(stats.full.fastest[i].justMade, i == 3) << i;

    // A new game slower than the tenth is not in the table, so nothing is marked.
    records.push_back(Game(999, 0, false, false, true, 14));
    for (const auto& entry : ComputeStatistics(records, records.back()).full.fastest)
        EXPECT_FALSE(entry.justMade);
}

TEST(Statistics, TimesReadAsMinutesAndSecondsThenHours) {
    const struct {
        std::int64_t ms;
        const char* text;
    } cases[] = {{0, "0:00"},           {9000, "0:09"},       {272000, "4:32"},
                 {3599000, "59:59"},    {3600000, "1:00:00"}, {3872999, "1:04:32"},
                 {90000000, "25:00:00"}};
    for (const auto& c : cases) EXPECT_EQ(FormatRecordTime(c.ms), QLatin1String(c.text)) << c.ms;
}
