// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "SettingsRecord.h"

using namespace tryngo;

TEST(SettingsRecord, StartsAllZero) {
    const SettingsRecord record;
    EXPECT_EQ(record.CardColor, 0u);
    EXPECT_FALSE(record.Sounds);
    EXPECT_EQ(record.HintSpeed, 0);
    EXPECT_EQ(record.FigureColors[3], 0u);
}

TEST(SettingsRecord, DefaultColorsSetsOnlyTheSixColours) {
    SettingsRecord record;
    record.Quiet = true;
    record.Hints = true;
    record.Sounds = false;
    record.SimpleGame = true;
    record.HintSpeed = 2;
    record.Language = 7;
    SettingsRecord expected = record;
    expected.CardColor = 14811135;
    expected.BackgroundColor = 8421376;
    expected.SelectedColor = 0;
    expected.FigureColors = {0, 255, 32768, 8388736};

    record.SelectedColor = 0x123456;
    DefaultColors(record);
    EXPECT_EQ(record, expected);
}
