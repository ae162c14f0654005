// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The wave as outlines rather than pixels, for drawing it at any size: the
// smooth shape of the 50 x 25 wave figure, in the figure's own coordinates
// (pixel (x, y) of the figure spans x to x + 1 and y to y + 1).

#include <QPolygonF>

namespace tryngo {

// The wave's outer outline: filled in the figure's colour, it covers the
// band and its inside.
const QPolygonF& WaveOuter();
// The band's inner outline, around the inside of the wave.
const QPolygonF& WaveInner();

}  // namespace tryngo
