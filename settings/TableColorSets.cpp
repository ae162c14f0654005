// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TableColorSets.h"

#include <algorithm>
#include <cmath>

namespace tryngo {

TableColors TableColorsOf(TableColorSet set) {
    switch (set) {
        case TableColorSet::DarkTable:
            // Near-black cards on a dim teal, the designed table's hue; the
            // figures are the designed red, green and purple made light enough
            // to read on the dark card, so they keep their names.
            return {0x72722A, 0x121212, 0xF2F2F2, {0, 0x6B6BFF, 0x4CC94C, 0xFF8CC5}};
        case TableColorSet::HighContrast:
            // White cards on black. The figures are dark red, dark blue and
            // black: each at least 7:1 on white, and apart in lightness as well
            // as hue, so no colour-vision deficiency merges two of them. The
            // yellow frame stands out from the black table (FrameLining).
            return {0x000000, 0xFFFFFF, 0x00FFFF, {0, 0x002F9E, 0x9A4000, 0x000000}};
        case TableColorSet::Classic:
            break;
    }
    SettingsRecord designed;
    DefaultColors(designed);
    return TableColorsIn(designed);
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

TableColorSet ColorSetForDesktop(DesktopAppearance appearance) {
    if (appearance.moreContrast) return TableColorSet::HighContrast;
    return appearance.dark ? TableColorSet::DarkTable : TableColorSet::Classic;
}

bool FollowDesktopColors(SettingsRecord& settings, DesktopAppearance appearance) {
    if (!settings.FollowDesktop) return false;
    const TableColors wanted = TableColorsOf(ColorSetForDesktop(appearance));
    if (TableColorsIn(settings) == wanted) return false;
    PutTableColors(settings, wanted);
    return true;
}

bool OnGroundOf(const TableColors& colors, TableColorSet set) {
    const TableColors ground = TableColorsOf(set);
    return colors.card == ground.card && colors.background == ground.background;
}

ColorValue DotGapColor(const TableColors& colors) {
    return OnGroundOf(colors, TableColorSet::DarkTable) ? colors.card : 0xFFFFFF;
}

std::optional<ColorValue> FrameLining(const TableColors& colors) {
    if (!OnGroundOf(colors, TableColorSet::HighContrast) ||
        ContrastRatio(colors.selected, colors.card) >= kFrameContrast)
        return std::nullopt;
    return BlackOrWhiteOn(colors.card);
}

namespace {

double LinearChannel(ColorValue color, int shift) {
    const double c = ((color >> shift) & 0xFF) / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double RelativeLuminance(ColorValue color) {
    return 0.2126 * LinearChannel(color, 0) + 0.7152 * LinearChannel(color, 8) +
           0.0722 * LinearChannel(color, 16);
}

double ContrastRatio(ColorValue first, ColorValue second) {
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

ColorValue BlackOrWhiteOn(ColorValue color) {
    return ContrastRatio(color, 0x000000) >= ContrastRatio(color, 0xFFFFFF) ? 0x000000 : 0xFFFFFF;
}

ColorValue ReadableTextColor(ColorValue preferred, ColorValue background) {
    if (ContrastRatio(preferred, background) >= kTextContrast) return preferred;
    return BlackOrWhiteOn(background);
}

}  // namespace tryngo
