// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Flood fill in border mode on an RGB32 picture, with a solid colour or a
// repeating pattern aligned with the picture's top-left corner.

#include <QImage>
#include <QPoint>
#include <QRect>

namespace tryngo {

struct FillPaint {
    QRgb color = 0;
    // When set, device pixel (x, y) gets pattern pixel (X mod w, Y mod h), where
    // X and Y are the logical pixels it shows at ratio (see PixelRatio.h): at a
    // whole ratio n each pattern pixel becomes an n x n block.
    const QImage* pattern = nullptr;
    qreal ratio = 1;

    static FillPaint Solid(QRgb color) { return FillPaint{color, nullptr, 1}; }
    static FillPaint Pattern(const QImage& pattern, qreal ratio = 1) {
        return FillPaint{0, &pattern, ratio};
    }
};

// Paints every pixel inside bound that can be reached from start through
// side-by-side neighbours without crossing a pixel of the border colour. The
// area is judged on the picture as it was before the fill, so pattern pixels
// in the border colour do not cut it short. Nothing happens when start lies on
// the border colour or outside bound. Coordinates are device pixels.
void FloodFillBorder(QImage& image, QPoint start, QRect bound, QRgb border, const FillPaint& paint);

}  // namespace tryngo
