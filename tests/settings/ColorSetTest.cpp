// SPDX-FileCopyrightText: 2026 The Tryngo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The colour-blind-safe figure colours stay apart for every common colour-vision
// deficiency and stand out on the default card.

#include <gtest/gtest.h>

#include <string>

#include "ColorVision.h"
#include "SettingsRecord.h"

using namespace tryngo;
using namespace tryngo::vision;

namespace {

constexpr double kLeastDifference = 20;  // CIEDE2000
constexpr double kLeastContrast = 3;     // WCAG, as for large text and graphics

ColorValue DefaultCardColor() {
    SettingsRecord record;
    DefaultColors(record);
    return record.CardColor;
}

}  // namespace

// Published values, so that a slip in the formula cannot pass for a safe set.
TEST(ColorVision, ReproducesReferenceValues) {
    const struct {
        Lab first, second;
        double deltaE;
    } pairs[] = {
        // Sharma, Wu and Dalal (2005), pairs 1, 7 and 17.
        {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
        {{50, 0, 0}, {50, -1, 2}, 2.3669},
        {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
    };
    for (const auto& p : pairs) {
        EXPECT_NEAR(DeltaE2000(p.first, p.second), p.deltaE, 1e-4);
        EXPECT_NEAR(DeltaE2000(p.second, p.first), p.deltaE, 1e-4);
    }
    EXPECT_NEAR(ContrastRatio(0xFFFFFF, 0x000000), 21, 1e-9);
    EXPECT_NEAR(ContrastRatio(0x777777, 0xFFFFFF), 4.48, 0.01);
    const Lab white = ToLab(Linear(0xFFFFFF));
    EXPECT_NEAR(white[0], 100, 0.01);
    EXPECT_NEAR(white[1], 0, 0.01);
    EXPECT_NEAR(white[2], 0, 0.01);
    // Greys look the same to every eye: each matrix keeps white white.
    for (Vision vision : kAllVisions)
        EXPECT_LT(SeenDifference(0xFFFFFF, 0xFFFFFF, vision), 1e-9) << VisionName(vision);
}

// Each pair lies on one deficiency's confusion line: that eye sees one colour, every other eye
// (the normal one included) two. An identity or a swapped simulation matrix fails here.
TEST(ColorVision, EachDeficiencyMergesItsOwnPairAndNoOther) {
    constexpr double kSeenAsOne = 12;
    const struct {
        Vision merges;
        ColorValue first, second;
    } pairs[] = {
        {Vision::Protanopia, 0x666633, 0x6600FF},
        {Vision::Deuteranopia, 0x99CC00, 0x9966FF},
        {Vision::Tritanopia, 0xFFCC00, 0x33CC33},
    };
    for (const auto& p : pairs) {
        for (Vision vision : kAllVisions) {
            const double seen = SeenDifference(p.first, p.second, vision);
            if (vision == p.merges)
                EXPECT_LT(seen, kSeenAsOne)
                    << VisionName(p.merges) << " pair, one colour in " << VisionName(vision);
            else
                EXPECT_GT(seen, kLeastDifference)
                    << VisionName(p.merges) << " pair, two colours in " << VisionName(vision);
        }
    }
}

TEST(ColorVision, TheClassicRedAndGreenMeetForARedGreenDeficiency) {
    const auto classic = FigureColorsOf(ColorSet::Classic);
    EXPECT_GT(SeenDifference(classic[1], classic[2], Vision::Normal), kLeastDifference);
    EXPECT_LT(SeenDifference(classic[1], classic[2], Vision::Protanopia), kLeastDifference);
    EXPECT_LT(SeenDifference(classic[1], classic[2], Vision::Deuteranopia), kLeastDifference);
}

TEST(ColorSets, ClassicIsTheDefault) {
    SettingsRecord record;
    DefaultColors(record);
    EXPECT_EQ(FigureColorsOf(ColorSet::Classic), record.FigureColors);
}

TEST(ColorSets, SafeSetStaysApartInEveryVisionAndStandsOutOnTheCard) {
    const auto safe = FigureColorsOf(ColorSet::ColorBlindSafe);
    EXPECT_EQ(safe[0], 0u);
    for (Vision vision : kAllVisions)
        for (int first = 1; first <= 3; ++first)
            for (int second = first + 1; second <= 3; ++second)
                EXPECT_GE(SeenDifference(safe[first], safe[second], vision), kLeastDifference)
                    << "colours " << first << " and " << second << " in " << VisionName(vision);
    const ColorValue card = DefaultCardColor();
    EXPECT_EQ(card, 0xE1FFFFu);
    for (int colour = 1; colour <= 3; ++colour)
        EXPECT_GE(ContrastRatio(safe[colour], card), kLeastContrast) << "colour " << colour;
}
