// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ZoomSteps.h"

#include <algorithm>

namespace tryngo {

int LargestFittingZoom(QSize available, QSize chrome, int slotCount) {
    int largest = kActualSize;
    for (const int step : kZoomSteps) {
        // Measured through TableLayout, which WindowZoom also lays the table out with, so a step
        // is judged by the size the table then takes.
        const QSize table = TableLayout(step / 100.0, slotCount).TableSize();
        // Both directions must fit. The steps ascend, so the last one that passes is the largest.
        if (table.width() + chrome.width() <= available.width() &&
            table.height() + chrome.height() <= available.height())
            largest = step;
    }
    return largest;
}

int StartingZoom(int stored, int largest) {
    // With largest 200, a stored 500 gives 200, while 130, which is no step, falls to 100 below.
    if (stored > kZoomSteps.back()) return largest;
    if (std::find(kZoomSteps.begin(), kZoomSteps.end(), stored) == kZoomSteps.end())
        return kActualSize;
    return std::min(stored, largest);
}

int NextZoom(int zoom, int direction, int largest) {
    int next = zoom;
    for (const int step : kZoomSteps) {
        if (step > largest) break;
        if (direction > 0 && step > zoom) return step;
        // Going down, the last step below zoom wins: from 150, next becomes 100, then 125.
        if (direction < 0 && step < zoom) next = step;
    }
    return next;
}

double FittingScale(QSize area, int slotCount) {
    const QSize table = TableLayout::DesignedTableSize(slotCount);
    // The tighter direction decides. The floor of 0.1 keeps the scale above zero when the area has
    // no height or width.
    return std::max(0.1, std::min(static_cast<double>(area.width()) / table.width(),
                                  static_cast<double>(area.height()) / table.height()));
}

}  // namespace tryngo
