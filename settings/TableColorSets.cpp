// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TableColorSets.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace tryngo {

// Translates between colour sets, the settings record and the desktop's preference, and does the
// contrast maths. TableColors is the common form: sets and records are both turned into it, so
// comparing them is a plain ==. The contrast functions build on each other, from LinearChannel
// over luminance to the ratio, and the colour choices rest on that ratio.
TableColors TableColorsOf(ColorSet set) {
    const ColorSetRow& row = ColorSetRowOf(set);
    return {row.background.value, row.card.value, row.selected.value, FigureColorsOf(set)};
}

std::optional<ColorSet> RecognisedColorSet(const TableColors& colors, std::int32_t chosen) {
    std::optional<ColorSet> found;
    // The sets of figure colours come first in the table: a set of six they share the
    // figures with wins.
    for (const ColorSetRow& row : kColorSets) {
        const TableColors set = TableColorsOf(row.set);
        // There is no break, so the last matching row wins over earlier ones.
        if (row.figuresOnly ? set.figures == colors.figures : set == colors) found = row.set;
    }
    // chosen may be any number, so it is checked against the table's size before the cast; 0
    // leaves found empty.
    if (!found && chosen >= 1 && chosen <= static_cast<std::int32_t>(std::size(kColorSets)))
        found = static_cast<ColorSet>(chosen);
    return found;
}

TableColors TableColorsIn(const SettingsRecord& settings) {
    return {settings.BackgroundColor, settings.CardColor, settings.SelectedColor,
            settings.FigureColors};
}

void PutTableColors(SettingsRecord& settings, const TableColors& colors) {
    settings.BackgroundColor = colors.background;
    settings.CardColor = colors.card;
    settings.SelectedColor = colors.selected;
    settings.FigureColors = colors.figures;
}

ColorSet ColorSetForDesktop(DesktopAppearance appearance) {
    if (appearance.moreContrast) return ColorSet::HighContrast;
    return appearance.dark ? ColorSet::DarkTable : ColorSet::Classic;
}

bool FollowDesktopColors(SettingsRecord& settings, DesktopAppearance appearance) {
    if (!settings.FollowDesktop) return false;
    const TableColors wanted = TableColorsOf(ColorSetForDesktop(appearance));
    // Equal colours end here, so a caller does not apply or announce a change that is none.
    if (TableColorsIn(settings) == wanted) return false;
    PutTableColors(settings, wanted);
    return true;
}

bool OnGroundOf(const TableColors& colors, ColorSet set) {
    const TableColors ground = TableColorsOf(set);
    return colors.card == ground.card && colors.background == ground.background;
}

ColorValue DotGapColor(const TableColors& colors) {
    return OnGroundOf(colors, ColorSet::DarkTable) ? colors.card : 0xFFFFFF;
}

std::optional<ColorValue> FrameLining(const TableColors& colors) {
    if (!OnGroundOf(colors, ColorSet::HighContrast) ||
        ContrastRatio(colors.selected, colors.card) >= kFrameContrast)
        return std::nullopt;
    return BlackOrWhiteOn(colors.card);
}

namespace {

double LinearChannel(ColorValue color, int shift) {
    const double c = ((color >> shift) & 0xFF) / 255.0;
    // The sRGB curve: channel values up to 10 (10 / 255 = 0.039) take the straight part, 11 and
    // above the power.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double RelativeLuminance(ColorValue color) {
    // Red sits in the low byte, so shift 0 gets red's weight and shift 16 blue's.
    return 0.2126 * LinearChannel(color, 0) + 0.7152 * LinearChannel(color, 8) +
           0.0722 * LinearChannel(color, 16);
}

double ContrastRatio(ColorValue first, ColorValue second) {
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    // Larger over smaller makes the order of the arguments irrelevant, and 0.05 keeps black from
    // dividing by zero: white on black is 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

ColorValue BlackOrWhiteOn(ColorValue color) {
    // A tie goes to black, which wins from a luminance of about 0.18 upwards.
    return ContrastRatio(color, 0x000000) >= ContrastRatio(color, 0xFFFFFF) ? 0x000000 : 0xFFFFFF;
}

ColorValue ReadableTextColor(ColorValue preferred, ColorValue background) {
    if (ContrastRatio(preferred, background) >= kTextContrast) return preferred;
    return BlackOrWhiteOn(background);
}

}  // namespace tryngo
