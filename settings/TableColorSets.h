// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Ready sets of all six table colours, the set a desktop's preference asks
// for, and the contrast maths that keeps text on the table readable.

#include <array>
#include <optional>

#include "SettingsRecord.h"

namespace tryngo {

struct TableColors {
    ColorValue background = 0;
    ColorValue card = 0;
    ColorValue selected = 0;
    // Indexed by colour number 1..3, as FigureColors; entry 0 is 0.
    std::array<ColorValue, 4> figures{};

    bool operator==(const TableColors&) const = default;
};

// All six colours of a set; a set of figure colours lies on the designed ground.
TableColors TableColorsOf(ColorSet set);
TableColors TableColorsIn(const SettingsRecord& settings);
void PutTableColors(SettingsRecord& settings, const TableColors& colors);

// The set colors show, as the options name it: a set of figure colours by its figures, a set
// of six by all of them, the latter first. Colors of no set are those of chosen (a
// SettingsRecord::ChosenSet) when the player chose one: its colours may have been tuned since.
std::optional<ColorSet> RecognisedColorSet(const TableColors& colors, std::int32_t chosen);

// What the desktop tells of its look; nothing known is the light default.
struct DesktopAppearance {
    bool dark = false;
    bool moreContrast = false;

    bool operator==(const DesktopAppearance&) const = default;
};

// Classic on a light desktop, the dark table on a dark one, high contrast
// whenever the desktop asks for more contrast.
ColorSet ColorSetForDesktop(DesktopAppearance appearance);

// With FollowDesktop on, puts the colours of the desktop's set into the
// record; returns whether a colour changed.
bool FollowDesktopColors(SettingsRecord& settings, DesktopAppearance appearance);

// Whether colors lie on the ground of set: its card and background colours.
bool OnGroundOf(const TableColors& colors, ColorSet set);

// What a dotted filling shows between its dots: white, as designed, except on
// the dark table's cards, where white would be the brightest thing on the
// table and the dots lie on the card's own colour.
ColorValue DotGapColor(const TableColors& colors);

// What the selection frame reaches against the card and the table in high contrast.
inline constexpr double kFrameContrast = 7.0;

// On high contrast's white cards on black no one colour stands out at
// kFrameContrast from both, so a frame that does so from the table is lined
// on the card's side in this colour; nothing elsewhere.
std::optional<ColorValue> FrameLining(const TableColors& colors);

// WCAG 2 relative luminance (0 to 1) and contrast ratio (1 to 21).
double RelativeLuminance(ColorValue color);
double ContrastRatio(ColorValue first, ColorValue second);

// Text contrast the table's own words must reach.
inline constexpr double kTextContrast = 4.5;

// preferred when it reads on background at kTextContrast, otherwise black or
// white, whichever stands out more.
ColorValue ReadableTextColor(ColorValue preferred, ColorValue background);

// Black or white, whichever stands out more on color.
ColorValue BlackOrWhiteOn(ColorValue color);

}  // namespace tryngo
