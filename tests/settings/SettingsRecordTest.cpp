// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "SettingsRecord.h"
#include "SettingsTable.h"

using namespace tryngo;

// Checks the settings record and the table whose rows tie each key to one field. Rows read and
// write their field as an integer, whether it holds a flag, a number or a colour.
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

    // The default for this colour is 0, the same as in a fresh record, so it needs another value
    // first to show that DefaultColors sets it.
    record.SelectedColor = 0x123456;
    DefaultColors(record);
    EXPECT_EQ(record, expected);
}

// A row that names the wrong field would load, save and show one setting in
// another's place.
TEST(SettingsTable, EveryRowFillsAFieldOfItsOwnAndEveryKeyIsFound) {
    const auto rows = SettingRows();
    ASSERT_EQ(rows.size(), 17u);
    const SettingsRecord fresh;
    for (const SettingRow& row : rows) {
        // Compares addresses: a second row with the same key could not also be found.
        EXPECT_EQ(&SettingRowOf(row.key), &row) << row.key;
        SettingsRecord record;
        row.field.set(record, 1);
        EXPECT_EQ(row.field.get(record), 1) << row.key;
        EXPECT_NE(record, fresh) << row.key;
        for (const SettingRow& other : rows) {
            if (&other == &row) continue;
            // Catches two rows sharing a field, since setting one would change the other.
            EXPECT_EQ(other.field.get(record), other.field.get(fresh))
                << row.key << " " << other.key;
        }
    }
}

TEST(SettingsTable, ColoursKeepTheirBitPatternThroughTheFile) {
    SettingsRecord record;
    SettingRowOf("Cards").field.set(record, -1);  // "$FFFFFFFF"
    EXPECT_EQ(record.CardColor, 0xFFFFFFFFu);
    record.FigureColors[2] = 0x80000001u;
    // The top bit makes this negative, -2147483647, with the same 32 bits.
    EXPECT_EQ(SettingRowOf("2").field.get(record), static_cast<std::int32_t>(0x80000001u));
    // Any non-zero value turns a flag on, so 7 reads back as 1.
    SettingRowOf("Sounds").field.set(record, 7);
    EXPECT_TRUE(record.Sounds);
    EXPECT_EQ(SettingRowOf("Sounds").field.get(record), 1);
}
