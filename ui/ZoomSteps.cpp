// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ZoomSteps.h"

#include <algorithm>

#include "TableLayout.h"

namespace tryngo {

// Picks table zooms, in percent, from kZoomSteps: the largest whose table plus chrome fits, the
// one to start with, and the next one up or down. The loops count on ascending steps. If no step
// fits, the answer is kActualSize.
int LargestFittingZoom(QSize available, QSize chrome) {
    int largest = kActualSize;
    for (const int step : kZoomSteps) {
        const QSize table = TableLayout(step / 100.0).TableSize();
        if (table.width() + chrome.width() <= available.width() &&
            table.height() + chrome.height() <= available.height())
            largest = step;
    }
    return largest;
}

int StartingZoom(int stored, int largest) {
    // Tested before the lookup, which would turn too large a value into kActualSize.
    if (stored > kZoomSteps.back()) return largest;
    if (std::find(kZoomSteps.begin(), kZoomSteps.end(), stored) == kZoomSteps.end())
        return kActualSize;
    return std::min(stored, largest);
}

// Going down, next is overwritten until the last step below zoom remains; without a step that way,
// zoom comes back.
int NextZoom(int zoom, int direction, int largest) {
    int next = zoom;
    for (const int step : kZoomSteps) {
        if (step > largest) break;
        if (direction > 0 && step > zoom) return step;
        if (direction < 0 && step < zoom) next = step;
    }
    return next;
}

double FittingScale(QSize area) {
    // The tighter side decides, and 0.1 keeps an empty area's scale positive.
    return std::max(0.1, std::min(static_cast<double>(area.width()) / kTableWidth,
                                  static_cast<double>(area.height()) / kTableHeight));
}

}  // namespace tryngo
