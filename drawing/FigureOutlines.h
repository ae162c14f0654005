// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The wave as outlines rather than pixels, for drawing it at any size: the
// smooth shape of the 50 x 25 wave figure, in the figure's own coordinates
// (pixel (x, y) of the figure spans x to x + 1 and y to y + 1).

#include <QPainterPath>

namespace tryngo {

// The wave's band: its outer and its inner outline, filled odd-even.
const QPainterPath& WaveBand();
// The inside of the wave, bounded by the band's inner outline.
const QPainterPath& WaveInside();

}  // namespace tryngo
