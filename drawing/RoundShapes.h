// SPDX-FileCopyrightText: 2026 The Tryngo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Ellipses and rounded rectangles with a wide pen, rasterised by us rather than
// by QPainter: with antialiasing off QPainter steps their right and bottom
// halves a pixel differently from the left and top ones. Here a device pixel
// belongs to the outline when its centre lies within half the pen width of the
// shape's outline, so every shape is its own mirror image left-right and
// top-bottom at 1x and at every whole ratio.

#include <QImage>
#include <QRect>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

namespace tryngo {

enum class RoundShape { Ellipse, RoundedRect };

// A shape as the painter asks for it, in logical pixels: the bounding box
// (x1, y1) to (x2, y2), column x2 and row y2 outside, with the outline running
// through the pixels x1 and x2 - 1 (and y1, y2 - 1). A rounded rectangle's
// corners are rounded by a cornerSize x cornerSize ellipse.
struct RoundShapeParams {
    RoundShape shape = RoundShape::Ellipse;
    QRect box;  // (x1, y1) to (x2, y2) as QRect(x1, y1, x2 - x1, y2 - y1)
    int penWidth = 1;
    int cornerSize = 0;

    auto Key() const {
        return std::make_tuple(static_cast<int>(shape), box.x(), box.y(), box.width(), box.height(),
                               penWidth, cornerSize);
    }
};

// The device pixels of one shape at a device pixel ratio, row by row as runs.
struct RoundShapeMask {
    enum class Part { Outline, Inside };
    struct Run {
        int y, left, right;  // right inclusive
        Part part;
    };
    std::vector<Run> runs;
};

// The logical pixels a shape covers, its outline's outer edge included.
QRect RoundShapeExtent(const RoundShapeParams& params);

RoundShapeMask RasterizeRoundShape(const RoundShapeParams& params, qreal ratio);

// Paints the outline in pen and, when given, the inside in brush into an RGB32
// picture; the mask's coordinates are the picture's device pixels.
void PaintRoundShape(QImage& target, const RoundShapeMask& mask, QRgb pen,
                     std::optional<QRgb> brush);

// The masks a painter has needed so far at one ratio: the table asks for the
// same few shapes over and over.
class RoundShapeCache {
public:
    const RoundShapeMask& Mask(const RoundShapeParams& params, qreal ratio);

private:
    qreal ratio_ = 0;
    std::map<decltype(RoundShapeParams{}.Key()), RoundShapeMask> masks_;
};

}  // namespace tryngo
