// SPDX-FileCopyrightText: 2026 The Tryngo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The progress chart's data from sets of records: which games become points, the best time so
// far, the moving average, and the summary a screen reader reads.

#include <gtest/gtest.h>

#include <vector>

#include "Progress.h"

using namespace tryngo;

namespace {

struct Game {
    int seconds;
    bool simple = false;
    bool hints = false;
    bool finished = true;
    std::uint32_t deal = 4242;
};

std::vector<GameRecord> Records(const std::vector<Game>& games) {
    std::vector<GameRecord> records;
    for (std::size_t i = 0; i < games.size(); ++i) {
        GameRecord r;
        r.endedDate = QDate(2026, 11, 1).addDays(static_cast<qint64>(i));
        r.endedTime = QTime(20, 0);
        r.playingTimeMs = games[i].seconds * 1000LL;
        r.simpleDeck = games[i].simple;
        r.hintsOn = games[i].hints;
        r.finished = games[i].finished;
        r.deal = games[i].deal;
        records.push_back(r);
    }
    return records;
}

std::vector<Game> Steady(int count, int seconds, int change) {
    std::vector<Game> games;
    for (int i = 0; i < count; ++i) games.push_back({seconds + change * i});
    return games;
}

struct Case {
    const char* name;
    std::vector<Game> games;
    bool simple;
    // Per point: its time, the best so far and the moving average, in seconds.
    std::vector<std::array<double, 3>> points;
    const char* summary;
};

const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

}  // namespace

TEST(ProgressChart, PointsBestLineAverageAndSummaryFromRecordSets) {
    // Full: 300, 200, 250 (the hinted and the aborted game left out); easy: 100, 90.
    const std::vector<Game> mixed = {
        {300},      {100, true}, {240, false, true}, {200}, {50, false, false, false},
        {90, true}, {250}};
    const std::vector<Case> cases = {
        {"none", {}, false, {}, "No chart yet: it needs two finished games without hints."},
        {"one",
         {{200}},
         false,
         {{200, 200, 200}},
         "No chart yet: it needs two finished games without hints."},
        {"hints only",
         {{200, false, true}, {150, false, true}},
         false,
         {},
         "No chart yet: it needs two finished games without hints."},
        {"mixed decks, full",
         mixed,
         false,
         {{300, 300, 300}, {200, 200, 250}, {250, 200, 250}},
         "The last 3 games: average 4:10. Best: 3:20 on 11/4/2026."},
        {"mixed decks, easy",
         mixed,
         true,
         {{100, 100, 100}, {90, 90, 95}},
         "The last 2 games: average 1:35. Best: 1:30 on 11/6/2026."},
        {"old lines without deals",
         {{400, false, false, true, 0}, {380, false, false, true, 0}},
         false,
         {{400, 400, 400}, {380, 380, 390}},
         "The last 2 games: average 6:30. Best: 6:20 on 11/2/2026."},
        // A best that a slower game does not undo; the first of two equal bests is named.
        {"best holds",
         {{300}, {200}, {400}, {200}},
         false,
         {{300, 300, 300}, {200, 200, 250}, {400, 200, 300}, {200, 200, 275}},
         "The last 4 games: average 4:35. Best: 3:20 on 11/2/2026."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgressChart chart = ChartOfProgress(Records(c.games), c.simple);
        ASSERT_EQ(chart.points.size(), c.points.size());
        for (std::size_t i = 0; i < c.points.size(); ++i) {
            EXPECT_EQ(chart.points[i].record.playingTimeMs, c.points[i][0] * 1000) << i;
            EXPECT_EQ(chart.points[i].bestMs, c.points[i][1] * 1000) << i;
            EXPECT_EQ(chart.points[i].averageMs, c.points[i][2] * 1000) << i;
        }
        EXPECT_EQ(chart.Drawable(), c.points.size() >= 2);
        EXPECT_EQ(ProgressTexts::Summary(chart, kEnglish).toStdString(), c.summary);
    }
}

TEST(ProgressChart, AverageTakesTheLastTenAndSummaryComparesWithTheTenBefore) {
    // 600 s down by 10 s a game: the last ten average 405 s, the ten before 505 s.
    const ProgressChart faster = ChartOfProgress(Records(Steady(25, 600, -10)), false);
    ASSERT_EQ(faster.points.size(), 25u);
    EXPECT_EQ(faster.points[3].averageMs, 585000);  // the first four only
    EXPECT_EQ(faster.points[9].averageMs, 555000);
    EXPECT_EQ(faster.points[24].averageMs, 405000);  // games 15 to 24
    EXPECT_EQ(faster.points[24].bestMs, 360000);
    EXPECT_EQ(ProgressTexts::Summary(faster, kEnglish),
              "The last 10 games: average 6:45. 1:40 faster than the 10 games before. "
              "Best: 6:00 on 11/25/2026.");

    const struct {
        std::vector<Game> games;
        const char* summary;
    } comparisons[] = {
        // Fewer than ten before: the comparison takes those there are.
        {{{100}, {100}, {100}, {100}, {100}, {100}, {100}, {100}, {100}, {100}, {200}, {200}},
         "The last 10 games: average 2:00. 0:20 slower than the 2 games before. "
         "Best: 1:40 on 11/1/2026."},
        {Steady(11, 100, 0),
         "The last 10 games: average 1:40. As fast as the game before. Best: 1:40 on 11/1/2026."},
        // The averages are compared as the player reads them, in whole seconds: 100.4 is 100.
        {{{100}, {104}, {100}, {100}, {100}, {100}, {100}, {100}, {100}, {100}, {100}},
         "The last 10 games: average 1:40. As fast as the game before. Best: 1:40 on 11/1/2026."},
    };
    for (const auto& c : comparisons)
        EXPECT_EQ(ProgressTexts::Summary(ChartOfProgress(Records(c.games), false), kEnglish)
                      .toStdString(),
                  c.summary);
}

TEST(ProgressChart, PointTextGivesDateTimeAndDeal) {
    const std::vector<GameRecord> records =
        Records({{192, false, false, true, 20261216}, {4000, false, false, true, 0}});
    const ProgressChart chart = ChartOfProgress(records, false);
    EXPECT_EQ(ProgressTexts::PointText(chart.points[0], kEnglish),
              "11/1/2026 8:00 PM, 3:12, deal 20261216");
    // A game from before deals had numbers has none to give.
    EXPECT_EQ(ProgressTexts::PointText(chart.points[1], kEnglish), "11/2/2026 8:00 PM, 1:06:40");
    // The time separator is the locale's own.
    EXPECT_EQ(ProgressTexts::Duration(192000, QLocale(QLocale::Finnish, QLocale::Finland)), "3.12");
    EXPECT_EQ(ProgressTexts::Duration(4000000, QLocale(QLocale::German, QLocale::Germany)),
              "1:06:40");
}
