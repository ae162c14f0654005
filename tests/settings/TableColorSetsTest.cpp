// SPDX-FileCopyrightText: 2026 The Tryngo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The contrast every colour set gives, computed from its colours with the
// colour-vision check's own formula, the set a desktop asks for, and the one
// setting that follows it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include "ColorVision.h"
#include "SettingsFile.h"
#include "SettingsRecord.h"
#include "TableColorSets.h"

using namespace tryngo;

namespace {

struct SetFigures {
    double figures;     // the faintest figure colour against the card
    double card;        // card against the background
    double frame;       // selection frame (its lining, if any) against the card
    double frameTable;  // selection frame against the background
    double focusMark;   // the black-and-white mark: its better dash against the card
    double paused;      // the "Paused" text against the table
};

SetFigures FiguresOf(const TableColors& colors) {
    using vision::ContrastRatio;
    SetFigures f{};
    f.figures = 21;
    for (int n = 1; n <= 3; ++n)
        f.figures = std::min(f.figures, ContrastRatio(colors.figures[n], colors.card));
    f.card = ContrastRatio(colors.card, colors.background);
    f.frame = ContrastRatio(FrameLining(colors).value_or(colors.selected), colors.card);
    f.frameTable = ContrastRatio(colors.selected, colors.background);
    f.focusMark =
        std::max(ContrastRatio(0x000000, colors.card), ContrastRatio(0xFFFFFF, colors.card));
    f.paused = ContrastRatio(ReadableTextColor(colors.card, colors.background), colors.background);
    return f;
}

TableColors WithFigures(TableColors colors, ColorSet set) {
    colors.figures = FigureColorsOf(set);
    return colors;
}

}  // namespace

// The figures the sets must reach. The designed colours and the colour-blind
// figures on the designed card are kept as players know them: their faintest
// figure (the designed red, the Okabe-Ito vermilion) reaches 3:1, the least
// for graphics, rather than the 4.5:1 of text.
TEST(TableColorSets, EverySetReachesItsContrast) {
    const TableColors classic = TableColorsOf(ColorSet::Classic);
    const struct {
        const char* name;
        TableColors colors;
        SetFigures least;
    } sets[] = {
        {"Classic", classic, {3.0, 3.0, 3.0, 3.0, 3.0, 4.5}},
        {"Color-blind",
         WithFigures(classic, ColorSet::ColorBlindSafe),
         {3.0, 3.0, 3.0, 3.0, 3.0, 4.5}},
        {"Dark table", TableColorsOf(ColorSet::DarkTable), {4.5, 3.0, 3.0, 3.0, 3.0, 4.5}},
        {"High contrast", TableColorsOf(ColorSet::HighContrast), {7.0, 3.0, 7.0, 7.0, 3.0, 4.5}},
    };
    std::printf("%-14s %8s %8s %8s %8s %8s %8s\n", "set", "figures", "card", "frame", "on table",
                "focus", "paused");
    for (const auto& set : sets) {
        const SetFigures f = FiguresOf(set.colors);
        std::printf("%-14s %8.2f %8.2f %8.2f %8.2f %8.2f %8.2f\n", set.name, f.figures, f.card,
                    f.frame, f.frameTable, f.focusMark, f.paused);
        EXPECT_GE(f.figures, set.least.figures) << set.name;
        EXPECT_GE(f.card, set.least.card) << set.name;
        EXPECT_GE(f.frame, set.least.frame) << set.name;
        EXPECT_GE(f.frameTable, set.least.frameTable) << set.name;
        EXPECT_GE(f.focusMark, set.least.focusMark) << set.name;
        EXPECT_GE(f.paused, set.least.paused) << set.name;
    }
}

TEST(TableColorSets, HighContrastFiguresStayApartInEveryVision) {
    constexpr double kLeastDifference = 20;  // CIEDE2000, as for the colour-blind set
    const auto figures = TableColorsOf(ColorSet::HighContrast).figures;
    for (vision::Vision v : vision::kAllVisions)
        for (int first = 1; first <= 3; ++first)
            for (int second = first + 1; second <= 3; ++second)
                EXPECT_GE(vision::SeenDifference(figures[first], figures[second], v),
                          kLeastDifference)
                    << "colours " << first << " and " << second << " in " << vision::VisionName(v);
}

// The program's own contrast maths must agree with the independent one.
TEST(TableColorSets, ContrastAgreesWithTheVisionCheck) {
    const ColorValue colors[] = {0x000000, 0xFFFFFF, 0x808000, 0xE1FFFF, 0x0000FF, 0x72722A};
    for (ColorValue a : colors)
        for (ColorValue b : colors)
            EXPECT_NEAR(ContrastRatio(a, b), vision::ContrastRatio(a, b), 1e-9) << a << " " << b;
}

TEST(TableColorSets, PausedTextKeepsTheCardColourWhereItReads) {
    // The designed table: the card colour reads (4.7:1), so nothing changes.
    EXPECT_EQ(ReadableTextColor(0xE1FFFF, 0x808000), 0xE1FFFFu);
    // A near-black card on a dim table does not: white does.
    EXPECT_EQ(ReadableTextColor(0x121212, 0x72722A), 0xFFFFFFu);
    EXPECT_EQ(ReadableTextColor(0xEEEEEE, 0xFFFFFF), 0x000000u);
}

TEST(TableColorSets, TheDesktopChoosesTheSet) {
    const struct {
        DesktopAppearance appearance;
        ColorSet set;
    } cases[] = {
        {{false, false}, ColorSet::Classic},
        {{true, false}, ColorSet::DarkTable},
        {{false, true}, ColorSet::HighContrast},
        {{true, true}, ColorSet::HighContrast},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ColorSetForDesktop(c.appearance), c.set)
            << c.appearance.dark << c.appearance.moreContrast;
}

TEST(TableColorSets, OnlyAPlayerWhoFollowsTheDesktopGetsItsColours) {
    SettingsRecord record;
    DefaultColors(record);
    const SettingsRecord designed = record;
    EXPECT_FALSE(FollowDesktopColors(record, {true, false}));
    EXPECT_EQ(record, designed) << "a player who never chose keeps the designed colours";

    record.FollowDesktop = true;
    EXPECT_TRUE(FollowDesktopColors(record, {true, false}));
    EXPECT_EQ(TableColorsIn(record), TableColorsOf(ColorSet::DarkTable));
    EXPECT_FALSE(FollowDesktopColors(record, {true, false})) << "nothing changed the second time";
    EXPECT_TRUE(FollowDesktopColors(record, {false, false}));
    EXPECT_EQ(TableColorsIn(record), TableColorsIn(designed));
    EXPECT_TRUE(record.FollowDesktop);

    // Restoring the default colours ends following.
    DefaultColors(record);
    EXPECT_FALSE(record.FollowDesktop);
}

// Following is one key, written by a save only once the player has chosen it.
TEST(TableColorSets, FollowingIsSavedOnceChosen) {
    SettingsRecord record;
    DefaultColors(record);
    const QByteArray designed("[Colors]\r\nCards=14811135\r\n[Options]\r\nQuiet=0\r\n");
    const QByteArray untouched = SettingsBytes(designed, record);
    EXPECT_FALSE(untouched.contains("FollowDesktop")) << untouched.constData();

    record.FollowDesktop = true;
    const QByteArray chosen = SettingsBytes(designed, record);
    EXPECT_TRUE(chosen.contains("FollowDesktop=1\r\n")) << chosen.constData();
    SettingsRecord read;
    ReadSettings(chosen, read);
    EXPECT_TRUE(read.FollowDesktop);

    record.FollowDesktop = false;
    const QByteArray given = SettingsBytes(chosen, record);
    EXPECT_TRUE(given.contains("FollowDesktop=0\r\n")) << "a line the file has stays true";
    ReadSettings(given, read);
    EXPECT_FALSE(read.FollowDesktop);
}

// The set a player chose is a key of its own, written only by that choice, so a file of an
// earlier version saves to the same bytes; read back, it keeps the set known after its colours
// are tuned, where the colours alone no longer tell it.
TEST(TableColorSets, AChosenSetStaysKnownThroughATuningOfItsColours) {
    const QByteArray earlier("[Colors]\r\nCards=14811135\r\n[Options]\r\nQuiet=0\r\n");
    const auto saved = [&](const TableColors& colors, std::int32_t chosen) {
        SettingsRecord record;
        DefaultColors(record);
        PutTableColors(record, colors);
        record.ChosenSet = chosen;
        return SettingsBytes(earlier, record);
    };
    // The dark table as an earlier tuning had it: one figure colour differs from today's.
    TableColors olderDark = TableColorsOf(ColorSet::DarkTable);
    olderDark.figures[1] = 0x5B5BFF;
    const auto dark = static_cast<std::int32_t>(ColorSet::DarkTable);
    const QByteArray chosen = saved(olderDark, dark);
    EXPECT_TRUE(chosen.contains("ColorSet=3\r\n")) << chosen.constData();
    EXPECT_FALSE(saved(olderDark, 0).contains("ColorSet")) << "no set chosen, no key";

    const struct {
        const char* name;
        QByteArray file;
        std::optional<ColorSet> recognised;
    } cases[] = {
        {"chosen, then tuned", chosen, ColorSet::DarkTable},
        {"no set chosen", saved(olderDark, 0), std::nullopt},
        {"a set no version has", QByteArray(chosen).replace("ColorSet=3", "ColorSet=9"),
         std::nullopt},
        {"today's colours need no key", saved(TableColorsOf(ColorSet::DarkTable), 0),
         ColorSet::DarkTable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsRecord read;
        DefaultColors(read);
        ReadSettings(c.file, read);
        EXPECT_EQ(RecognisedColorSet(TableColorsIn(read), read.ChosenSet), c.recognised)
            << c.file.constData();
    }

    // The colours of a set tell it whatever was chosen before, as they always did.
    EXPECT_EQ(RecognisedColorSet(TableColorsOf(ColorSet::HighContrast),
                                 static_cast<std::int32_t>(ColorSet::DarkTable)),
              ColorSet::HighContrast);
    EXPECT_EQ(RecognisedColorSet(WithFigures(olderDark, ColorSet::ColorBlindSafe), 0),
              ColorSet::ColorBlindSafe);
}
