// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QSet>

#include "Deal.h"

using namespace tryngo;

// Checks how a deal number becomes a deck and how typed text becomes a deal number. The generator
// is held to known outputs and to its bound. Golden decks then fix the whole card order for a few
// numbers up to the largest, so a change in the order shows as a different string, and a further
// test checks size, digits and uniqueness on more numbers. The last test keeps blank, unreadable
// and out-of-range input apart.
TEST(SplitMix64, GivesThePublishedSequence) {
    // The reference implementation's first outputs for seed 1234567.
    SplitMix64 generator(1234567);
    EXPECT_EQ(generator.Next(), 6457827717110365317ULL);
    EXPECT_EQ(generator.Next(), 3203168211198807973ULL);
    EXPECT_EQ(generator.Next(), 9817491932198370423ULL);
}

TEST(SplitMix64, BelowStaysInRange) {
    SplitMix64 generator(99);
    // A bound of 1 leaves 0 as the only result, 0x80000001 lies just past half of the 32-bit
    // range, and 0xFFFFFFFF shuts out just the topmost 32-bit value.
    for (std::uint32_t bound : {1u, 2u, 3u, 81u, 0x80000001u, 0xFFFFFFFFu})
        for (int draw = 0; draw < 200; ++draw) ASSERT_LT(generator.Below(bound), bound) << bound;
}

// Deals players may already have shared: a change here breaks every number
// told to a friend. Top card first; the first twelve go onto the table.
TEST(DealDeck, GoldenDeals) {
    // Neighbouring literals join into one string, so each row but the last ends in a space;
    // without it two codes would fuse. The simple deck is an order of its own, not the full deck
    // thinned out: deal 1 starts with 3321 in full and with 1131 when simple.
    const struct {
        DealNumber deal;
        bool simple;
        const char* deck;
    } golden[] = {
        {1u, false,
         "3321 3122 2323 2222 1332 1222 3121 2112 1123 3313 2313 2332 2223 2113 "
         "2133 3223 1121 3211 1331 1131 1323 1113 1322 3112 2232 3212 2123 1133 "
         "3123 2322 2312 3333 1211 3311 2131 2231 1221 3323 3133 3232 3332 1312 "
         "1321 1132 3231 1311 1313 3132 1122 3331 2132 2321 1213 3222 3213 2212 "
         "2211 2333 2213 3113 1112 2122 3322 1333 2233 2311 2111 3221 3111 1231 "
         "1111 2121 2221 2331 1232 3233 1212 1223 3131 1233 3312"},
        {1u, true,
         "1131 1232 1223 1333 1322 1233 1123 1331 1112 1311 1212 1121 1113 1323 "
         "1321 1222 1231 1221 1111 1332 1132 1211 1122 1133 1313 1213 1312"},
        {4242u, false,
         "1223 2312 1332 1211 1333 3223 3222 1132 1323 3213 2212 3122 3232 2123 "
         "2113 2121 3321 1231 1322 2331 1331 1123 1232 3121 3332 1112 2233 1213 "
         "1311 1121 3323 2232 2332 2321 2112 1321 3132 2313 2132 3113 1113 2223 "
         "1312 1313 3233 3331 2131 3123 2311 1233 2133 2221 1222 3131 3133 1221 "
         "2111 3312 3322 3211 3112 2122 2222 3111 1122 3212 2213 3231 2333 3221 "
         "2322 1212 1131 3313 2323 3333 2211 1111 1133 3311 2231"},
        {4242u, true,
         "1213 1313 1321 1232 1132 1312 1222 1331 1333 1131 1211 1233 1121 1223 "
         "1133 1332 1323 1322 1123 1111 1113 1221 1212 1311 1112 1122 1231"},
        {4294967295u, false,
         "1211 2122 2223 1313 1132 3213 2231 3221 2131 3121 3131 1232 2323 1333 "
         "3111 3231 1223 2221 1312 1332 2233 3313 2222 3323 2132 3233 3232 3132 "
         "3322 1123 2332 1213 1133 3311 1122 2212 3223 2113 2112 1322 1113 3112 "
         "2321 1221 3321 3332 1212 2311 3212 3312 1331 3222 2331 1112 2121 2123 "
         "2322 1231 2312 1111 3113 2211 2313 1121 1323 3133 2213 1222 2333 1311 "
         "1233 2133 3122 2111 3333 3211 1131 3123 2232 1321 3331"},
        {4294967295u, true,
         "1221 1311 1332 1132 1313 1111 1312 1131 1213 1121 1212 1113 1231 1211 "
         "1333 1232 1223 1233 1123 1322 1122 1222 1112 1323 1133 1321 1331"},
    };
    for (const auto& g : golden) {
        const QStringList deck = DealDeck(g.deal, g.simple);
        EXPECT_EQ(deck.join(QLatin1Char(' ')), QLatin1String(g.deck))
            << "deal " << g.deal << (g.simple ? " simple" : " full");
    }
}

TEST(DealDeck, EveryDealHoldsEachCardOnce) {
    for (DealNumber deal : {kFirstDeal, 2u, 3u, 77u, 20261216u, kLastDeal - 1, kLastDeal}) {
        for (bool simple : {false, true}) {
            const QStringList deck = DealDeck(deal, simple);
            ASSERT_EQ(deck.size(), simple ? 27 : 81);
            // A set as large as the deck means no duplicates. With four digits of 1 to 3 there are
            // 3 x 3 x 3 x 3 = 81 codes, so 81 different valid ones are the complete deck; a first
            // digit fixed at 1 leaves 27.
            ASSERT_EQ(QSet<QString>(deck.begin(), deck.end()).size(), deck.size());
            for (const QString& code : deck) {
                ASSERT_EQ(code.size(), 4);
                for (QChar ch : code) {
                    ASSERT_TRUE(ch >= u'1' && ch <= u'3') << code.toStdString();
                }
                if (simple) {
                    ASSERT_EQ(code[0], u'1');
                }
            }
        }
    }
    // Neighbouring numbers give unrelated deals.
    EXPECT_NE(DealDeck(1, false).mid(0, 12), DealDeck(2, false).mid(0, 12));
}

TEST(ParseDealNumber, ReadsWhatAPlayerTypes) {
    // Leading zeros do not count against the range. 4294967296 is one more than the last deal, and
    // the 26-digit number would not even fit 64 bits, so reading must notice the overflow and not
    // wrap. A minus before digits is out of range, while a plus is not a number at all.
    const struct {
        const char* text;
        DealInput kind;
        DealNumber deal;
    } cases[] = {
        {"4242", DealInput::Number, 4242},
        {" 4242\t", DealInput::Number, 4242},
        {"1", DealInput::Number, 1},
        {"0004242", DealInput::Number, 4242},
        {"4294967295", DealInput::Number, kLastDeal},
        {"", DealInput::Blank, 0},
        {"   ", DealInput::Blank, 0},
        {"abc", DealInput::NotANumber, 0},
        {"42a", DealInput::NotANumber, 0},
        {"4 242", DealInput::NotANumber, 0},
        {"4.242", DealInput::NotANumber, 0},
        {"+5", DealInput::NotANumber, 0},
        {"-", DealInput::NotANumber, 0},
        {"0x10", DealInput::NotANumber, 0},
        {"0", DealInput::OutOfRange, 0},
        {"-5", DealInput::OutOfRange, 0},
        {"4294967296", DealInput::OutOfRange, 0},
        {"99999999999999999999999999", DealInput::OutOfRange, 0},
    };
    for (const auto& c : cases) {
        const ParsedDeal parsed = ParseDealNumber(QString::fromUtf8(c.text));
        EXPECT_EQ(parsed.kind, c.kind) << '"' << c.text << '"';
        // The deal is 0 for every kind but Number, and 0 is itself out of range, so it cannot be
        // taken for a real deal.
        EXPECT_EQ(parsed.deal, c.deal) << '"' << c.text << '"';
    }
    // Digits of other scripts are no deal number either.
    EXPECT_EQ(ParseDealNumber(QStringLiteral("\u0664\u0662")).kind, DealInput::NotANumber);
}
