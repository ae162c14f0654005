// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FloodFill.h"

#include <vector>

#include "PixelRatio.h"

namespace tryngo {

// Fills a region in two passes. The first spreads out from start with an explicit stack, only
// reading the image and marking what it reaches in a map the size of the clipped bound. The second
// walks that map row by row and writes the solid colour or the matching pattern pixel.
void FloodFillBorder(QImage& image, QPoint start, QRect bound, QRgb border,
                     const FillPaint& paint) {
    Q_ASSERT(image.format() == QImage::Format_RGB32);
    bound = bound.intersected(image.rect());
    if (!bound.contains(start)) return;
    const QImage* pattern = paint.pattern;
    if (pattern && pattern->isNull()) return;  // an empty brush paints nothing
    // Declared out here so that it outlives the block below, since pattern may point to it until
    // the last row is painted.
    QImage converted;
    if (pattern && pattern->depth() != 32) {
        converted = pattern->convertToFormat(QImage::Format_RGB32);
        pattern = &converted;
    }

    // Raw rows: this runs for every filled figure of every painted slot.
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    auto row = [bits, stride](int y) { return reinterpret_cast<QRgb*>(bits + y * stride); };
    // The top byte is forced on both sides of the comparison, so only red, green and blue decide
    // what counts as border.
    border |= 0xFF000000u;
    auto isBorder = [&](int x, int y) { return (row(y)[x] | 0xFF000000u) == border; };
    if (isBorder(start.x(), start.y())) return;

    // First find the whole area on the untouched picture, then paint it.
    const int left = bound.left(), top = bound.top();
    const int width = bound.width(), height = bound.height();
    enum : unsigned char { Unseen, Outside, Inside };
    std::vector<unsigned char> state(static_cast<std::size_t>(width) * height, Unseen);
    std::vector<int> pending;  // indexes into state
    pending.reserve(256);
    auto visit = [&](int x, int y) {
        unsigned char& s = state[static_cast<std::size_t>(y) * width + x];
        if (s != Unseen) return;
        // Marking before pushing means a pixel enters pending at most once, however many
        // neighbours reach it.
        s = isBorder(left + x, top + y) ? Outside : Inside;
        if (s == Inside) pending.push_back(y * width + x);
    };
    visit(start.x() - left, start.y() - top);
    while (!pending.empty()) {
        const int index = pending.back();
        pending.pop_back();
        const int x = index % width, y = index / width;
        // Without these edge checks an index would wrap into the neighbouring row or leave state.
        if (x > 0) visit(x - 1, y);
        if (x + 1 < width) visit(x + 1, y);
        if (y > 0) visit(x, y - 1);
        if (y + 1 < height) visit(x, y + 1);
    }

    // The pattern column of every device column, worked out once.
    const qreal ratio = paint.ratio > 0 ? paint.ratio : 1;
    // At ratio 1.5, device columns 0 to 5 show logical columns 0, 1, 1, 2, 3, 3; a pattern 2 wide
    // then gives 0, 1, 1, 0, 1, 1.
    std::vector<int> patternColumn;
    if (pattern) {
        patternColumn.resize(static_cast<std::size_t>(width));
        for (int x = 0; x < width; ++x)
            patternColumn[x] = LogicalPixel(left + x, ratio) % pattern->width();
    }
    for (int y = 0; y < height; ++y) {
        QRgb* const line = row(top + y);
        const unsigned char* const marks = &state[static_cast<std::size_t>(y) * width];
        const QRgb* patternLine = nullptr;
        if (pattern) {
            patternLine = reinterpret_cast<const QRgb*>(
                pattern->constScanLine(LogicalPixel(top + y, ratio) % pattern->height()));
        }
        for (int x = 0; x < width; ++x) {
            // Border pixels and those never reached keep their colour.
            if (marks[x] != Inside) continue;
            line[left + x] =
                (patternLine ? patternLine[patternColumn[x]] : paint.color) | 0xFF000000u;
        }
    }
}

}  // namespace tryngo
