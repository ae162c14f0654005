// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The player's choices: six colours and six options, owned by the main window.

#include <array>
#include <cstdint>

#include "ColorSets.h"

namespace tryngo {

inline constexpr ColorValue kDefaultCardColor = kDesignedColors.card.value;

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
    // The ColorSet the player chose last, 0 for colours of their own: the options still know
    // the set when its colours have been tuned since.
    std::int32_t ChosenSet = 0;

    bool operator==(const SettingsRecord&) const = default;
};

// Puts the six default colours into the record; the options stay as they are.
void DefaultColors(SettingsRecord& settings);

// The figure colours of a set, indexed by colour number 1..3 as FigureColors; entry 0 is 0.
std::array<ColorValue, 4> FigureColorsOf(ColorSet set);

}  // namespace tryngo
