// SPDX-FileCopyrightText: 2026 The Tryngo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The deal of the day: its number for a date, the run of days, its best time and today's
// result over records (gaps, replays, midnight, a file from before daily deals), the line a
// player copies and reading a pasted line back.

#include <gtest/gtest.h>

#include "DailyDeal.h"
#include "LanguageModules.h"

using namespace tryngo;

namespace {

// A game of the deal of day, ended at the given day and time.
GameRecord Daily(QDate day, QDateTime ended, int seconds, bool finished = true, bool hints = false,
                 bool simple = false) {
    GameRecord r;
    r.endedDate = ended.date();
    r.endedTime = ended.time();
    r.finished = finished;
    r.playingTimeMs = seconds * 1000LL;
    r.hintsOn = hints;
    r.simpleDeck = simple;
    r.deal = DealOfTheDay(day);
    return r;
}

QDate Dec(int day) { return QDate(2026, 12, day); }
QDateTime DecAt(int day, int hour, int minute = 0) {
    return QDateTime(Dec(day), QTime(hour, minute));
}
// Finished in the evening of its own day.
GameRecord Evening(int day, int seconds = 200) { return Daily(Dec(day), DecAt(day, 20), seconds); }

}  // namespace

TEST(DailyDeal, NumberIsTheDateWrittenAsYearMonthDay) {
    const struct {
        QDate date;
        DealNumber deal;
    } cases[] = {
        {QDate(2026, 12, 16), 20261216u}, {QDate(2027, 1, 1), 20270101u},
        {QDate(2024, 2, 29), 20240229u},  {QDate(9999, 12, 31), 99991231u},
        {QDate(1, 1, 1), 10101u},         {QDate(), 0u},
        {QDate(10000, 1, 1), 0u},         {QDate(-5, 6, 1), 0u},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DealOfTheDay(c.date), c.deal) << c.date.toString().toStdString();
}

TEST(DailyDeal, RunBestAndTodayOverRecords) {
    const struct {
        const char* name;
        std::vector<GameRecord> records;
        QDate today;
        int days;
        std::optional<int> bestSeconds;
        std::optional<int> todaySeconds;
        bool todayBegun;
    } cases[] = {
        {"no games", {}, Dec(16), 0, {}, {}, false},
        {"three days up to today",
         {Evening(14, 300), Evening(15, 250), Evening(16, 280)},
         Dec(16),
         3,
         250,
         280,
         true},
        // Today still open breaks nothing; a day missed does.
        {"today not played yet", {Evening(14), Evening(15)}, Dec(16), 2, 200, {}, false},
        {"a gap", {Evening(12), Evening(13), Evening(15), Evening(16)}, Dec(16), 2, 200, 200, true},
        {"a gap before yesterday", {Evening(12), Evening(13)}, Dec(16), 0, 200, {}, false},
        // Only the day's first finish counts: a replay knows the cards.
        {"a replay",
         {Daily(Dec(16), DecAt(16, 9), 300), Daily(Dec(16), DecAt(16, 10), 100)},
         Dec(16),
         1,
         300,
         300,
         true},
        // Begun at 23:55 on the 15th, finished at 00:05: the 15th's deal, on the 15th.
        {"across midnight",
         {Evening(14), Daily(Dec(15), DecAt(16, 0, 5), 600)},
         Dec(16),
         2,
         200,
         {},
         false},
        // The 15th's deal begun on the 16th is no deal of the day.
        {"yesterday's deal today",
         {Evening(14), Daily(Dec(15), DecAt(16, 10), 600)},
         Dec(16),
         0,
         200,
         {},
         false},
        {"aborted today",
         {Evening(15), Daily(Dec(16), DecAt(16, 9), 60, false)},
         Dec(16),
         1,
         200,
         {},
         true},
        // A finish with hints keeps the run but sets no best time.
        {"hints",
         {Evening(15, 100), Daily(Dec(16), DecAt(16, 9), 90, true, true)},
         Dec(16),
         2,
         100,
         90,
         true},
        {"the other deck",
         {Daily(Dec(16), DecAt(16, 9), 90, true, false, true)},
         Dec(16),
         0,
         {},
         {},
         false},
        {"a game of another number",
         {[] {
             GameRecord r = Evening(16);
             r.deal = 4242;
             return r;
         }()},
         Dec(16),
         0,
         {},
         {},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DailyFigures figures = ComputeDailyFigures(c.records, false, c.today);
        EXPECT_EQ(figures.daysInARow, c.days);
        EXPECT_EQ(figures.bestMs, c.bestSeconds
                                      ? std::optional<std::int64_t>(*c.bestSeconds * 1000LL)
                                      : std::nullopt);
        EXPECT_EQ(
            figures.today ? std::optional<int>(figures.today->playingTimeMs / 1000) : std::nullopt,
            c.todaySeconds);
        EXPECT_EQ(figures.todayBegun, c.todayBegun);
    }
}

TEST(DailyDeal, RecordsFileFromBeforeDailyDealsHasNoRun) {
    // Lines without deals, and deals at random, one of which is the date of another day.
    const RecordsContent content = ParseRecords(
        "Tryngo records 1\n"
        "2026-12-14T10:00:00 finished full seconds=200 finds=27 misses=0 hints-shown=0 hints=off\n"
        "2026-12-15T10:00:00 finished full seconds=210 finds=27 misses=1 hints-shown=0 hints=off "
        "deal=3151964112\n"
        "2026-12-16T10:00:00 finished full seconds=220 finds=27 misses=2 hints-shown=0 hints=off "
        "deal=20261101\n");
    ASSERT_EQ(content.records.size(), 3u);
    const DailyFigures figures = ComputeDailyFigures(content.records, false, Dec(16));
    EXPECT_EQ(figures.daysInARow, 0);
    EXPECT_FALSE(figures.bestMs);
    EXPECT_FALSE(figures.today);
    EXPECT_EQ(DailyTexts::Today(figures), "not played yet");
    EXPECT_EQ(DailyTexts::DaysInARow(figures), "none");
}

TEST(DailyDeal, TextsOfTheFiguresAndTheResultLine) {
    DailyFigures figures;
    figures.daysInARow = 1;
    EXPECT_EQ(DailyTexts::DaysInARow(figures), "one day");
    figures.daysInARow = 2;
    EXPECT_EQ(DailyTexts::DaysInARow(figures), "2 days");
    figures.todayBegun = true;
    EXPECT_EQ(DailyTexts::Today(figures), "not finished yet");
    figures.today = Daily(Dec(16), DecAt(16, 9), 192, true, true);
    EXPECT_EQ(DailyTexts::Today(figures), "3:12, with hints");

    GameRecord game = Daily(Dec(16), DecAt(16, 9), 192);
    const struct {
        int misses;
        bool hints;
        bool simple;
        int seconds;
        const char* line;
    } lines[] = {
        {0, false, false, 192, "Tryngo! deal 20261216: 3:12, no misses, no hints"},
        {1, false, false, 192, "Tryngo! deal 20261216: 3:12, one miss, no hints"},
        {2, true, true, 3872, "Tryngo! easy deal 20261216: 1:04:32, 2 misses, with hints"},
    };
    for (const auto& c : lines) {
        game.misses = c.misses;
        game.hintsOn = c.hints;
        game.simpleDeck = c.simple;
        game.playingTimeMs = c.seconds * 1000LL;
        EXPECT_EQ(DailyTexts::ResultLine(game).toStdString(), c.line);
    }

    // In German and French, the plural forms of their modules.
    game = Daily(Dec(16), DecAt(16, 9), 192);
    game.misses = 1;
    ASSERT_EQ(LoadLanguageModule(QStringLiteral(TRYNGO_GERMAN_MODULE)), ModuleLoad::Loaded);
    EXPECT_EQ(DailyTexts::ResultLine(game),
              "Tryngo! Spiel 20261216: 3:12, ein Fehlgriff, ohne Tipps");
    game.misses = 3;
    EXPECT_EQ(DailyTexts::ResultLine(game),
              "Tryngo! Spiel 20261216: 3:12, 3 Fehlgriffe, ohne Tipps");
    ASSERT_EQ(LoadLanguageModule(QStringLiteral(TRYNGO_FRENCH_MODULE)), ModuleLoad::Loaded);
    game.misses = 0;
    const QString french = DailyTexts::ResultLine(game);
    EXPECT_EQ(french,
              QString::fromUtf8("Tryngo! donne 20261216\u00a0: 3:12, aucune erreur, sans indices"));
    // French words zero and one apart, though both take its singular.
    game.misses = 1;
    EXPECT_EQ(DailyTexts::ResultLine(game),
              QString::fromUtf8("Tryngo! donne 20261216\u00a0: 3:12, une erreur, sans indices"));
    // Pasted back into the deal number box, any language's line gives its deal.
    EXPECT_EQ(DealTextOfPaste(french), "20261216");
    UnloadLanguageModule();
}

TEST(DailyDeal, PastedTextGivesTheDealNumber) {
    const struct {
        const char* pasted;
        const char* deal;
    } cases[] = {
        {"20261216", "20261216"},
        {" 4242 ", " 4242 "},
        {"Tryngo! deal 20261216: 3:12, 0 misses, no hints", "20261216"},
        {"Tryngo! easy deal 7: 0:59, 1 miss, with hints\n", "7"},
        {"Tryngo! Spiel 20261216: 3:12, 1 Fehlgriff, ohne Tipps", "20261216"},
        {"deal 42", "deal 42"},
        {"hello", "hello"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DealTextOfPaste(QString::fromUtf8(c.pasted)).toStdString(), c.deal) << c.pasted;
}
