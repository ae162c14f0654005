// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The zoom steps of the table and which of them a screen can show.

#include <QSize>
#include <array>

#include "TableLayout.h"

namespace tryngo {

inline constexpr int kActualSize = 100;
inline constexpr std::array<int, 8> kZoomSteps = {100, 125, 150, 175, 200, 250, 300, 400};

// The largest step whose window fits in available: the table of slotCount at that
// zoom plus chrome (menu bar, status bar and window frame, which do not zoom).
// 100 % even when that does not fit.
int LargestFittingZoom(QSize available, QSize chrome, int slotCount = kSlotCount);

// The zoom to start with from a stored value: a step that fits is kept, a
// larger one (or a value beyond the largest step) gives the largest that
// fits, and anything else 100 %.
int StartingZoom(int stored, int largest);

// The step after (direction 1) or before (-1) zoom, within 100 % and largest;
// zoom itself at either end.
int NextZoom(int zoom, int direction, int largest);

// The largest scale at which the table of slotCount fits in area, for full screen.
double FittingScale(QSize area, int slotCount = kSlotCount);

}  // namespace tryngo
