// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The player's choices: six colours and six options, owned by the main window.

#include <array>
#include <cstdint>

namespace tryngo {

// A 24-bit colour as 0x00BBGGRR: red in the low byte.
using ColorValue = std::uint32_t;

inline constexpr ColorValue kDefaultCardColor = 0xE1FFFF;

struct SettingsRecord {
    ColorValue CardColor = 0;
    ColorValue BackgroundColor = 0;
    ColorValue SelectedColor = 0;
    bool Quiet = false;
    bool Hints = false;
    bool Sounds = false;
    bool SimpleGame = false;
    std::int32_t HintSpeed = 0;
    std::int32_t Language = 0;
    // Kept apart from the options dialog: each is written alone when the
    // player changes it from a menu.
    bool AutoPause = false;
    // Closing keeps a game in progress without asking, and the next start continues it.
    bool KeepGame = false;
    std::int32_t Zoom = 100;
    // The table's colours follow the desktop's light, dark or high-contrast
    // preference (TableColorSets.h); the colours above are those in force.
    bool FollowDesktop = false;
    // Indexed by colour number 1..3; entry 0 is unused.
    std::array<ColorValue, 4> FigureColors{};

    bool operator==(const SettingsRecord&) const = default;
};

// Puts the six default colours into the record; the options stay as they are.
void DefaultColors(SettingsRecord& settings);

// Ready-made sets of the three figure colours.
enum class FigureColorSet {
    Classic,         // the defaults: red, green, purple
    ColorBlindSafe,  // blue, vermilion, black: apart in every common colour-vision deficiency
};

// Indexed by colour number 1..3, as FigureColors; entry 0 is 0.
std::array<ColorValue, 4> FigureColorsOf(FigureColorSet set);

}  // namespace tryngo
