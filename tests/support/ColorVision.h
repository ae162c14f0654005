// SPDX-FileCopyrightText: 2026 The Tryngo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colour maths for checking colours against human vision: colour-vision
// deficiency simulation, CIEDE2000 differences and WCAG contrast ratios.

#include <array>

#include "SettingsRecord.h"

namespace tryngo::vision {

using Rgb = std::array<double, 3>;  // linear-light sRGB, 0..1
using Lab = std::array<double, 3>;  // CIELAB under D65

enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia };
inline constexpr Vision kAllVisions[] = {Vision::Normal, Vision::Protanopia, Vision::Deuteranopia,
                                         Vision::Tritanopia};
const char* VisionName(Vision vision);

// A ColorValue (0x00BBGGRR) in linear light.
Rgb Linear(ColorValue color);

// What an eye with the deficiency sees at full severity (Machado, Oliveira and
// Fernandes 2009, severity 1.0), applied in linear light and clipped to the gamut.
Rgb Simulate(const Rgb& linear, Vision vision);

Lab ToLab(const Rgb& linear);

// CIEDE2000 colour difference, with kL = kC = kH = 1.
double DeltaE2000(const Lab& first, const Lab& second);

// WCAG 2 relative luminance and contrast ratio (1 to 21).
double RelativeLuminance(ColorValue color);
double ContrastRatio(ColorValue first, ColorValue second);

// The difference of two colours as an eye with vision sees them.
double SeenDifference(ColorValue first, ColorValue second, Vision vision);

}  // namespace tryngo::vision
