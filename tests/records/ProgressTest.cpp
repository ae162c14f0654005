// SPDX-FileCopyrightText: 2026 The Tryngo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The progress chart's data from sets of records: which games become points, the best time so
// far, the moving average, and the summary a screen reader reads.

#include <gtest/gtest.h>

#include <vector>

#include "LanguageModules.h"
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

TEST(ProgressSeries, PointsBestLineAverageAndSummaryFromRecordSets) {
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
        const ProgressSeries chart = ChartOfProgress(Records(c.games), c.simple);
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

TEST(ProgressSeries, AverageTakesTheLastTenAndSummaryComparesWithTheTenBefore) {
    // 600 s down by 10 s a game: the last ten average 405 s, the ten before 505 s.
    const ProgressSeries faster = ChartOfProgress(Records(Steady(25, 600, -10)), false);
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

    // One game before reads as words, in the built-in English and in the modules.
    std::vector<Game> slower = Steady(11, 100, 0);
    slower.front().seconds = 40;
    const ProgressSeries one = ChartOfProgress(Records(slower), false);
    EXPECT_EQ(ProgressTexts::Summary(one, kEnglish),
              "The last 10 games: average 1:40. 1:00 slower than the game before. "
              "Best: 0:40 on 11/1/2026.");
    // The English module reads as the built-in texts.
    const QString builtIn = ProgressTexts::Summary(one, kEnglish);
    ASSERT_EQ(LoadLanguageModule(QStringLiteral(TRYNGO_ENGLISH_MODULE)), ModuleLoad::Loaded);
    EXPECT_EQ(ProgressTexts::Summary(one, kEnglish), builtIn);
    ASSERT_EQ(LoadLanguageModule(QStringLiteral(TRYNGO_GERMAN_MODULE)), ModuleLoad::Loaded);
    EXPECT_TRUE(ProgressTexts::Summary(one, QLocale(QLocale::German, QLocale::Germany))
                    .contains(QStringLiteral("1:00 langsamer als das Spiel davor.")));
    EXPECT_TRUE(ProgressTexts::Summary(faster, QLocale(QLocale::German, QLocale::Germany))
                    .contains(QStringLiteral("1:40 schneller als die 10 Spiele davor.")));
    ASSERT_EQ(LoadLanguageModule(QStringLiteral(TRYNGO_FRENCH_MODULE)), ModuleLoad::Loaded);
    EXPECT_TRUE(ProgressTexts::Summary(one, QLocale(QLocale::French, QLocale::France))
                    .contains(QStringLiteral("1:00 de plus que la partie précédente.")));
    UnloadLanguageModule();
}

TEST(ProgressSeries, PointTextGivesDateTimeAndDeal) {
    const std::vector<GameRecord> records =
        Records({{192, false, false, true, 20261216}, {4000, false, false, true, 0}});
    const ProgressSeries chart = ChartOfProgress(records, false);
    EXPECT_EQ(ProgressTexts::PointText(chart.points[0], kEnglish),
              "11/1/2026 8:00 PM, 3:12, deal 20261216");
    // A game from before deals had numbers has none to give.
    EXPECT_EQ(ProgressTexts::PointText(chart.points[1], kEnglish), "11/2/2026 8:00 PM, 1:06:40");
    // The time separator is the locale's own.
    EXPECT_EQ(ProgressTexts::Duration(192000, QLocale(QLocale::Finnish, QLocale::Finland)), "3.12");
    EXPECT_EQ(ProgressTexts::Duration(4000000, QLocale(QLocale::German, QLocale::Germany)),
              "1:06:40");
}

TEST(ProgressSeries, ScaleStartsAtZeroAndMarksGamesBeyondTheTypicalRange) {
    std::vector<Game> outlier = Steady(19, 60, -1);
    outlier.insert(outlier.begin() + 7, {814});
    const struct {
        const char* name;
        std::vector<Game> games;
        // The axis' top and step in seconds, and the games drawn at the top as beyond it.
        int top, step;
        std::vector<std::size_t> beyond;
    } cases[] = {
        // 1:00 down to 0:42 with one game of 13:34 among them.
        {"one outlier", outlier, 60, 15, {7}},
        {"the player's own three and a slow one", {{57}, {814}, {53}, {45}}, 60, 15, {1}},
        {"all equal", Steady(5, 60, 0), 60, 15, {}},
        // Two games tell nothing typical: both are shown.
        {"two games", {{60}, {814}}, 900, 300, {}},
        // The easy game's short times start from 0:00 too.
        {"easy game short times", {{14}, {22}, {30}, {18}, {16}}, 30, 10, {}},
        {"a fast game is no outlier", {{300}, {290}, {10}, {310}, {305}}, 360, 120, {}},
        {"games over an hour", {{3700}, {4000}, {3900}}, 5400, 1800, {}},
        {"no time at all", {{0}, {0}}, 1, 1, {}},
        {"two of many far above",
         {{50}, {55}, {2000}, {52}, {48}, {51}, {3000}, {53}, {49}},
         60,
         15,
         {2, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgressSeries chart = ChartOfProgress(Records(c.games), false);
        const ProgressScale scale = ScaleOfProgress(chart);
        EXPECT_EQ(scale.topMs, c.top * 1000LL);
        EXPECT_EQ(scale.stepMs, c.step * 1000LL);
        std::vector<std::size_t> beyond;
        for (std::size_t i = 0; i < chart.points.size(); ++i)
            if (scale.Beyond(chart.points[i].record.playingTimeMs)) beyond.push_back(i);
        EXPECT_EQ(beyond, c.beyond);
        // Never below the best time: the fastest game lies within the axis.
        EXPECT_FALSE(scale.Beyond(chart.points.back().bestMs));
    }
}
