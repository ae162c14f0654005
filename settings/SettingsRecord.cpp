// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SettingsRecord.h"

#include "SettingsTable.h"

namespace tryngo {

// Resets every row of the Colors section to its default, FollowDesktop and ChosenSet included, and
// lists a set's three figure colours behind a 0 for the unused entry.
void DefaultColors(SettingsRecord& settings) {
    for (const SettingRow& row : SettingRows())
        if (row.section == std::string_view(kColorsSection))
            row.field.set(settings, row.defaultValue);
}

std::array<ColorValue, 4> FigureColorsOf(ColorSet set) {
    const ColorSetRow& row = ColorSetRowOf(set);
    return {0, row.figures[0].value, row.figures[1].value, row.figures[2].value};
}

}  // namespace tryngo
