// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How the table's logical pixels meet the screen's device pixels at a device
// pixel ratio r. A logical pixel l covers device space [l * r, (l + 1) * r),
// and a device pixel shows the logical pixel under its centre:
// d -> floor((d + 0.5) / r). At a whole ratio n every logical pixel becomes an
// n x n block; at 1.25 or 1.5 the blocks are one or two pixels wide, so no
// logical pixel is dropped, none is blended with its neighbour, and the blocks
// tile without gaps. The slots' places and the keyboard's mark follow this
// rule; the cards themselves are drawn from outlines at any scale but 1.

#include <QRect>
#include <QtMath>
#include <cmath>

namespace tryngo {

// The largest ratio the back buffer follows; a higher one would cost hundreds
// of megabytes for no visible gain, and Qt magnifies the buffer from there.
inline constexpr qreal kLargestPixelRatio = 4;

// The ratio the painter works at for a screen's ratio: at least 1 (a smaller
// screen ratio gets the designed pixels, shrunk by Qt as before), at most
// kLargestPixelRatio, and a whole number when it is within rounding of one.
inline qreal UsablePixelRatio(qreal screenRatio) {
    if (!std::isfinite(screenRatio) || screenRatio <= 1) return 1;
    if (screenRatio >= kLargestPixelRatio) return kLargestPixelRatio;
    const qreal whole = std::round(screenRatio);
    return std::abs(screenRatio - whole) < 1e-6 ? whole : screenRatio;
}

// The logical pixel a device pixel shows.
inline int LogicalPixel(int device, qreal ratio) {
    return static_cast<int>(std::floor((device + 0.5) / ratio));
}

// The first device pixel that shows logical pixel l (or one beyond it).
// Worked out from LogicalPixel so that the two never disagree by rounding.
inline int FirstDevicePixel(int logical, qreal ratio) {
    int device = static_cast<int>(std::ceil(logical * ratio - 0.5));
    while (LogicalPixel(device - 1, ratio) >= logical) --device;
    while (LogicalPixel(device, ratio) < logical) ++device;
    return device;
}

// The device pixels that show a logical rectangle.
inline QRect DeviceRect(const QRect& logical, qreal ratio) {
    const int left = FirstDevicePixel(logical.left(), ratio);
    const int top = FirstDevicePixel(logical.top(), ratio);
    return QRect(left, top, FirstDevicePixel(logical.left() + logical.width(), ratio) - left,
                 FirstDevicePixel(logical.top() + logical.height(), ratio) - top);
}

}  // namespace tryngo
