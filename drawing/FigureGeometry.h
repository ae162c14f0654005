// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The figures on a card: where each of one, two or three figures lies within
// a slot's bitmap and the shape of the 50 x 25 wave, in designed pixels
// (scale 1). The figure bitmaps, the wave's outlines and the painter read them
// from here; TableLayout places the slots that hold them.

#include <QPoint>
#include <QRect>

namespace tryngo {

// The wave figure's bitmap.
inline constexpr int kWaveWidth = 50;
inline constexpr int kWaveHeight = 25;
// A rectangle's or an oval's box, and the width of its outline.
inline constexpr int kFigureWidth = 50;
inline constexpr int kFigureHeight = 20;
inline constexpr int kFigurePen = 5;
// Where the filling of a figure starts, from the figure's top-left corner:
// inside every shape.
inline constexpr QPoint kFillStart(25, 10);

// The top-left corner of figure index (0 to amount - 1) of a card with amount
// (1 to 3) figures, in slot-bitmap pixels: the figures stand one below the
// other down the middle of the card, 35 pixels apart.
QPoint FigureOrigin(int amount, int index);
// The box of a rectangle or an oval there.
QRect FigureBox(int amount, int index);
// The area a figure there may cover, whatever its shape: a wave's bitmap.
QRect FigureArea(int amount, int index);

// Whether pixel (x, y) of the wave figure is in the figure's colour.
bool InWaveMask(int x, int y);

}  // namespace tryngo
