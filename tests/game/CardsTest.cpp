// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QSet>

#include "Cards.h"

using namespace tryngo;

namespace {

// Checks the card rules on hand-written codes and on whole decks: when three digits or three cards
// match, which digit each accessor reads, and how a numbered deal is split between table and deck.
// Short tables pin single cases, while loops over the 27-card and 81-card decks cover every pair.
// The deck helper takes deal 1 simply as a source of all codes; its order does not matter to the
// test that uses it.
QStringList AllCodes(bool simple) { return DealDeck(1, simple); }

}  // namespace

TEST(MatchRule, AttributeAgreesOnlyForAllEqualOrAllDifferent) {
    const struct {
        const char* digits;
        bool agrees;
    } cases[] = {
        {"111", true},  {"333", true},  {"123", true},  {"132", true},  {"213", true},
        {"231", true},  {"312", true},  {"321", true},  {"112", false}, {"121", false},
        {"211", false}, {"332", false}, {"323", false}, {"233", false},
    };
    for (const auto& c : cases) {
        const QString d = QString::fromLatin1(c.digits);
        EXPECT_EQ(AttributeAgrees(d[0], d[1], d[2]), c.agrees) << c.digits;
    }
}

TEST(MatchRule, IsMatchOnTableCodes) {
    const struct {
        const char* a;
        const char* b;
        const char* c;
        bool match;
    } cases[] = {
        {"1111", "2222", "3333", true},  {"1231", "1232", "1233", true},
        {"1111", "1112", "1121", false}, {"1111", "1111", "1111", true},
        {"1123", "2231", "3312", true},  {"1123", "2231", "3313", false},
        {"2111", "1111", "1111", false},
    };
    for (const auto& c : cases) {
        const QStringList table{c.a, c.b, c.c};
        EXPECT_EQ(IsMatch(table, 0, 1, 2), c.match) << c.a << " " << c.b << " " << c.c;
        EXPECT_EQ(IsMatch(table, 2, 0, 1), c.match) << "order must not matter";
    }
}

TEST(MatchRule, ExactlyOneThirdCardCompletesAnyPair) {
    for (bool simple : {false, true}) {
        const QStringList deck = AllCodes(simple);
        // Two cards fix the third digit by digit: equal digits call for the same one, different
        // digits for the one left over. So 1111 and 1123 need 1132 and nothing else. The simple
        // deck never needs a card it lacks, as its first digit is 1 throughout.
        for (qsizetype i = 0; i < deck.size(); ++i) {
            for (qsizetype j = i + 1; j < deck.size(); ++j) {
                int completions = 0;
                for (qsizetype k = 0; k < deck.size(); ++k)
                    if (k != i && k != j && IsMatch(deck, i, j, k)) ++completions;
                ASSERT_EQ(completions, 1) << deck[i].toStdString() << " " << deck[j].toStdString();
            }
        }
    }
}

TEST(MatchRule, TableHasMatch) {
    EXPECT_FALSE(TableHasMatch({}));
    EXPECT_FALSE(TableHasMatch({"1111"}));
    EXPECT_FALSE(TableHasMatch({"1111", "2222"}));
    // Two groups lie here, 1111 1112 1113 and 1111 2222 3333, and neither on three neighbouring
    // places, so the search has to try scattered cards too.
    EXPECT_TRUE(TableHasMatch({"1111", "1112", "2222", "1113", "3333"}));
    EXPECT_FALSE(TableHasMatch({"1111", "1112", "1121", "1122"}));
}

TEST(Accessors, ReadOneDigitEach) {
    SettingsRecord settings;
    settings.FigureColors = {0, 0x0000FF, 0x008000, 0x800080};
    EXPECT_EQ(ColorNumber("3121"), 3);
    EXPECT_EQ(FigureCount("3121"), 1);
    EXPECT_EQ(CodeDigit("3121", 2), 2);
    EXPECT_EQ(CodeDigit("3121", 3), 1);
    // Broken codes read as 0 where they have no digit of 1 to 3.
    const struct {
        const char* code;
        int position;
    } broken[] = {{"", 0}, {"31", 2}, {"3401", 1}, {"3401", 2}, {"x121", 0}, {"3121", 4}};
    // Positions count from 0, so position 4 of a four-digit code is already past its end, just as
    // position 2 is for "31".
    for (const auto& c : broken) EXPECT_EQ(CodeDigit(c.code, c.position), 0) << c.code;
    EXPECT_EQ(FigureColor("2111", settings), 0x008000u);
    settings.FigureColors[2] = 0x123456;
    EXPECT_EQ(FigureColor("2111", settings), 0x123456u);
    EXPECT_EQ(FillStyle("1111"), BrushStyle::Clear);
    EXPECT_EQ(FillStyle("1121"), BrushStyle::Solid);
    EXPECT_EQ(FillStyle("1131"), BrushStyle::DiagCross);
}

TEST(NewDeck, DealsTwelveFromTheTopOfTheDealsDeck) {
    for (bool simple : {false, true}) {
        // The junk entries show that both lists are replaced: appending to them would give 13
        // cards on the table.
        QStringList deck{"junk"}, table{"junk"};
        NewDeck(deck, table, simple, 42);
        EXPECT_EQ(table.size(), 12);
        EXPECT_EQ(deck.size(), simple ? 15 : 69);
        EXPECT_EQ(table + deck, DealDeck(42, simple));
    }
}
