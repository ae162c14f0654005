// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The keyboard focus mark: a black-and-white dashed rectangle in the gap around
// a slot's bitmap. It lies wholly in the 18-pixel gaps between columns and the
// 8-pixel gaps between rows, so it never covers a pixel of a card or a frame.

#include <QRect>
#include <QRegion>

class QPainter;

namespace tryngo {

// The mark's outer bounds for slot 1 to 15, in table coordinates.
QRect FocusMarkRect(int slot);
// The pixels the mark covers: the outline of FocusMarkRect, kFocusMarkWidth thick.
QRegion FocusMarkRegion(int slot);
inline constexpr int kFocusMarkWidth = 2;

// Draws the mark of slot with painter, which works in table (logical)
// coordinates; a painter on a high-density device scales it like the rest.
void DrawFocusMark(QPainter& painter, int slot);

}  // namespace tryngo
