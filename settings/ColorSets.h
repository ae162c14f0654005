// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The ready colour sets, each written once: the colours it puts on the table and the word a
// screen reader speaks for each. The classic set holds the designed colours, the defaults.

#include <array>
#include <cstdint>
#include <iterator>

namespace tryngo {

// A 24-bit colour as 0x00BBGGRR: red in the low byte.
using ColorValue = std::uint32_t;

// The words colours are spoken by; SpokenTexts.cpp has them in every language.
enum class ColorWord {
    Red,
    Green,
    Purple,
    Black,
    White,
    Teal,
    Yellow,
    Blue,
    Lime,
    Navy,
    Maroon,
    Olive,
    Gray,
    Silver,
    Fuchsia,
    Aqua,
    Orange,
    LightYellow,
};

struct NamedColor {
    ColorValue value;
    ColorWord word;
};

// The numbers are those the settings file keeps for the set the player chose (0 for none).
enum class ColorSet : std::int32_t {
    Classic = 1,         // the designed colours
    ColorBlindSafe = 2,  // blue, vermilion, black: apart in every common colour-vision deficiency
    DarkTable = 3,       // dark cards on a dim table, for dark desktops
    HighContrast = 4,    // dark figures on white cards on black, apart for colour-blind eyes
};
// The options offer sets of the figure colours and sets of all six; one list holds both.
struct ColorSetRow {
    ColorSet set;
    // Chosen from the options, the set gives the figure colours alone, and they alone tell it;
    // otherwise all six colours.
    bool figuresOnly;
    NamedColor background;
    NamedColor card;
    NamedColor selected;
    // Colour numbers 1 to 3.
    std::array<NamedColor, 3> figures;
};

// The designed colours: the defaults of the settings.
inline constexpr ColorSetRow kDesignedColors = {
    ColorSet::Classic,
    true,
    {0x808000, ColorWord::Teal},
    {0xE1FFFF, ColorWord::LightYellow},
    {0x000000, ColorWord::Black},
    {{{0x0000FF, ColorWord::Red}, {0x008000, ColorWord::Green}, {0x800080, ColorWord::Purple}}},
};

// In the order of ColorSet.
inline constexpr ColorSetRow kColorSets[] = {
    kDesignedColors,
    // From the Okabe-Ito palette: blue #0072B2, vermilion #D55E00 and black. Dark enough to
    // stand out on the designed card; a third hue of that darkness would come too close to
    // one of the others for a protan or deutan eye, so the third colour differs in lightness.
    {ColorSet::ColorBlindSafe,
     true,
     kDesignedColors.background,
     kDesignedColors.card,
     kDesignedColors.selected,
     {{{0xB27200, ColorWord::Blue}, {0x005ED5, ColorWord::Orange}, {0x000000, ColorWord::Black}}}},
    // Near-black cards on a dim teal, the designed table's hue; the figures are the designed
    // red, green and purple made light enough to read on the dark card, so they keep their
    // names.
    {ColorSet::DarkTable,
     false,
     {0x72722A, ColorWord::Teal},
     {0x121212, ColorWord::Black},
     {0xF2F2F2, ColorWord::White},
     {{{0x6B6BFF, ColorWord::Red}, {0x4CC94C, ColorWord::Green}, {0xFF8CC5, ColorWord::Purple}}}},
    // White cards on black. The figures are dark red, dark blue and black: each at least 7:1
    // on white, and apart in lightness as well as hue, so no colour-vision deficiency merges
    // two of them. The yellow frame stands out from the black table (FrameLining).
    {ColorSet::HighContrast,
     false,
     {0x000000, ColorWord::Black},
     {0xFFFFFF, ColorWord::White},
     {0x00FFFF, ColorWord::Yellow},
     {{{0x002F9E, ColorWord::Red}, {0x9A4000, ColorWord::Blue}, {0x000000, ColorWord::Black}}}},
};

constexpr const ColorSetRow& ColorSetRowOf(ColorSet set) {
    return kColorSets[static_cast<int>(set) - 1];
}

constexpr bool ColorSetsInOrder() {
    for (int n = 0; n < static_cast<int>(std::size(kColorSets)); ++n)
        if (static_cast<int>(kColorSets[n].set) != n + 1) return false;
    return true;
}
static_assert(ColorSetsInOrder(), "one row for every ColorSet, in its order");

}  // namespace tryngo
