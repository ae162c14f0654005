// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The keyboard focus mark: a black-and-white dashed rectangle in the gap around
// a slot's bitmap (TableLayout::FocusMarkRect). It lies wholly in the gaps
// between columns and rows, so it never covers a pixel of a card or a frame.

#include <QRect>
#include <QRegion>

#include "TableLayout.h"

class QPainter;

namespace tryngo {

// The pixels the mark of a slot covers: the outline of its
// FocusMarkRect, FocusMarkWidth thick.
QRegion FocusMarkRegion(const TableLayout& layout, int slot);

// Draws the mark of slot with painter, which works in table (logical)
// coordinates; a painter on a high-density device scales it like the rest.
void DrawFocusMark(QPainter& painter, const TableLayout& layout, int slot);

}  // namespace tryngo
