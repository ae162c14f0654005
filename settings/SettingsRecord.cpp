// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SettingsRecord.h"

#include "SettingsTable.h"

namespace tryngo {

void DefaultColors(SettingsRecord& settings) {
    for (const SettingRow& row : SettingRows())
        if (row.section == std::string_view(kColorsSection))
            row.field.set(settings, row.defaultValue);
}

std::array<ColorValue, 4> FigureColorsOf(FigureColorSet set) {
    switch (set) {
        case FigureColorSet::ColorBlindSafe:
            // From the Okabe-Ito palette: blue #0072B2, vermilion #D55E00 and
            // black. Dark enough to stand out on the light default card; a third
            // hue of that darkness would come too close to one of the others for
            // a protan or deutan eye, so the third colour differs in lightness.
            return {0, 0xB27200, 0x005ED5, 0x000000};
        case FigureColorSet::Classic:
            break;
    }
    return {0, 0x0000FF, 0x008000, 0x800080};
}

}  // namespace tryngo
