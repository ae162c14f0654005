// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <set>

#include "Hints.h"
#include "Random.h"
#include "RecordingWindow.h"

using namespace tryngo;

namespace {

using Kinds = std::set<HintKind>;

// Checks MakeHint on tables written by hand, with a pinned Random so that the drawn attributes
// repeat from run to run. A call takes the next number from HintCount: multiples of five give a
// strong hint, fixed by the cards, and the others a weak hint about a drawn attribute, so the
// tests gather weak kinds in a set over many calls. The digits of a card code stand for colour,
// amount, filling and shape, in that order. Tests either let HintCount run on or set it through
// HintNumber.
class HintsTest : public ::testing::Test {
protected:
    HintsTest() {
        random.Pin(77);
        DefaultColors(settings);
    }

    // The hint of the given number, counted from the last reset.
    Hint HintNumber(int number) {
        // MakeHint counts up before it numbers the hint, so asking for hint 5 means starting from
        // 4. Calls therefore do not depend on how many hints came before.
        state.HintCount = number - 1;
        return MakeHint(state, settings, random);
    }

    GameState state;
    SettingsRecord settings;
    Random random;
};

}  // namespace

TEST_F(HintsTest, EveryFifthHintIsStrong) {
    // A group that differs in everything: each weak hint says that the drawn
    // attribute differs, and sooner or later every attribute is drawn.
    const Kinds different = {HintKind::DifferentColors, HintKind::DifferentFillings,
                             HintKind::DifferentAmounts, HintKind::DifferentShapes};
    state.Table = {"1111", "2222", "3333"};
    Kinds seen;
    // Twelve of the sixty hints are strong, which leaves 48 draws for the four attributes to turn
    // up.
    for (int number = 1; number <= 60; ++number) {
        const Hint hint = MakeHint(state, settings, random);
        EXPECT_EQ(state.HintCount, number);
        EXPECT_EQ(hint.number, number);
        if (number % 5 == 0) {
            EXPECT_EQ(hint, (Hint{number, HintKind::AllDifferent, 0}));
        } else {
            EXPECT_TRUE(different.contains(hint.kind)) << RecordingWindow::Describe(hint);
            EXPECT_EQ(hint.value, 0);
            seen.insert(hint.kind);
        }
    }
    // Equality works both ways: no attribute is left out and no other kind appears.
    EXPECT_EQ(seen, different);
}

TEST_F(HintsTest, NoKwinkTakesANumberLikeAnyOtherHint) {
    for (const QStringList& table :
         {QStringList{}, QStringList{"1111"}, QStringList{"1111", "2222"},
          QStringList{"1111", "1112", "1121", "1122"}}) {
        state.Table = table;
        // Starting from 3 covers both sorts with two calls: hint 4 would be weak and hint 5
        // strong, yet both report that there may be no KWINK. In the four-card table the digits
        // that vary take only the values 1 and 2, so no three cards match.
        state.HintCount = 3;
        EXPECT_EQ(MakeHint(state, settings, random), (Hint{4, HintKind::MaybeNoKwink, 0}))
            << table.size() << " cards";
        EXPECT_EQ(state.HintCount, 4);
        EXPECT_EQ(MakeHint(state, settings, random), (Hint{5, HintKind::MaybeNoKwink, 0}));
        EXPECT_EQ(state.HintCount, 5);
    }
}

TEST_F(HintsTest, StrongHintNamesTheFirstSharedAttribute) {
    // Several groups share more than one attribute, which fixes the order of choice. 1121, 2221,
    // 3321 share filling 2 and shape 1, and filling is named; 1113, 2123, 3133 share amount 1 and
    // shape 3, and amount is named.
    const struct {
        const char* cards[3];
        HintKind kind;
        int value;
    } cases[] = {
        {{"1121", "2221", "3321"}, HintKind::FillingOfAll, 2},
        {{"1131", "1232", "1333"}, HintKind::FillingOfAll, 3},
        {{"1111", "2212", "3313"}, HintKind::FillingOfAll, 1},
        {{"1113", "2123", "3133"}, HintKind::AmountOfAll, 1},
        {{"1313", "2323", "3333"}, HintKind::AmountOfAll, 3},
        {{"2111", "2222", "2333"}, HintKind::ColorNumberOfAll, 2},
        {{"1111", "2222", "3333"}, HintKind::AllDifferent, 0},
        {{"1111", "2221", "3331"}, HintKind::AllRectangles, 0},
        {{"1112", "2222", "3332"}, HintKind::AllOvals, 0},
        {{"1113", "2223", "3333"}, HintKind::AllWaves, 0},
    };
    for (const auto& c : cases) {
        state.Table = {c.cards[0], c.cards[1], c.cards[2]};
        EXPECT_EQ(HintNumber(5), (Hint{5, c.kind, c.value}))
            << c.cards[0] << " " << c.cards[1] << " " << c.cards[2];
    }
}

TEST_F(HintsTest, HintsAboutAnUnchangedTableDescribeTheFirstGroupInSearchOrder) {
    // Positions 0, 4, 5 share colour, filling and amount; 1, 2, 3 share only
    // the shape. The first comes first in search order.
    state.Table = {"1221", "1113", "2223", "3333", "1222", "1223"};
    // The later group would bring different colours or the same shape, so one such hint is enough
    // to show that the wrong group was described.
    const Kinds firstGroup = {HintKind::SameColor, HintKind::SameFilling, HintKind::SameAmount,
                              HintKind::DifferentShapes};
    Kinds seen;
    for (int number = 1; number <= 60; ++number) {
        const Hint hint = MakeHint(state, settings, random);
        if (number % 5 == 0) {
            // Colour, amount and filling are all shared here. The filling is named, with the value
            // 2 from the third digit of 1221.
            EXPECT_EQ(hint, (Hint{number, HintKind::FillingOfAll, 2}));
        } else {
            EXPECT_TRUE(firstGroup.contains(hint.kind)) << RecordingWindow::Describe(hint);
            seen.insert(hint.kind);
        }
    }
    EXPECT_EQ(seen, firstGroup) << "every attribute is drawn sooner or later";
}

TEST_F(HintsTest, SimpleGameNeverSpeaksOfColourInAWeakHint) {
    settings.SimpleGame = true;
    state.Table = {"1111", "1222", "1333"};
    Kinds seen;
    // HintNumber sets the count anew each time, so skipping the fifth ones leaves the numbering
    // intact and gives 80 weak draws.
    for (int number = 1; number <= 100; ++number)
        if (number % 5 != 0) seen.insert(HintNumber(number).kind);
    EXPECT_EQ(seen, (Kinds{HintKind::DifferentFillings, HintKind::DifferentAmounts,
                           HintKind::DifferentShapes}));
    // Only weak hints leave the colour out; the strong one still names it.
    EXPECT_EQ(HintNumber(5), (Hint{5, HintKind::ColorNumberOfAll, 1}));
}

TEST_F(HintsTest, ColourNumbersWithTheSameValueCountAsTheSameColour) {
    state.Table = {"2111", "3222", "1333"};
    EXPECT_EQ(HintNumber(5).kind, HintKind::AllDifferent);

    // Two entries now hold one value. The colour digits are still 2, 3 and 1, but the strong hint
    // changes from all different to a shared colour, given as 2, the digit of the first card.
    settings.FigureColors[3] = settings.FigureColors[2];
    EXPECT_EQ(HintNumber(5), (Hint{5, HintKind::ColorNumberOfAll, 2}));
    Kinds colourHints;
    for (int number = 1; number <= 100; ++number) {
        const HintKind kind = HintNumber(number).kind;
        if (number % 5 != 0 && (kind == HintKind::SameColor || kind == HintKind::DifferentColors))
            colourHints.insert(kind);
    }
    // Weak hints have to agree with the strong one: the colour is drawn at least once and is never
    // called different.
    EXPECT_EQ(colourHints, Kinds{HintKind::SameColor});
}
