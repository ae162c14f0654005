#include "FloodFill.h"

#include <vector>

namespace tryngo {

void FloodFillBorder(QImage& image, QPoint start, QRect bound, QRgb border,
                     const FillPaint& paint) {
    Q_ASSERT(image.format() == QImage::Format_RGB32);
    bound = bound.intersected(image.rect());
    if (!bound.contains(start)) return;
    if (paint.pattern && paint.pattern->isNull()) return;  // an empty brush paints nothing
    border |= 0xFF000000u;
    auto at = [&image](int x, int y) -> QRgb& {
        return reinterpret_cast<QRgb*>(image.scanLine(y))[x];
    };
    if ((at(start.x(), start.y()) | 0xFF000000u) == border) return;

    // First find the whole area on the untouched picture, then paint it.
    const int width = bound.width();
    std::vector<unsigned char> inside(static_cast<std::size_t>(width) * bound.height(), 0);
    auto mark = [&](int x, int y) -> unsigned char& {
        return inside[static_cast<std::size_t>(y - bound.top()) * width + (x - bound.left())];
    };
    std::vector<QPoint> pending{start};
    mark(start.x(), start.y()) = 2;  // 2: in the area; 1: judged and left out
    while (!pending.empty()) {
        const QPoint p = pending.back();
        pending.pop_back();
        const QPoint neighbours[4] = {
            {p.x() - 1, p.y()}, {p.x() + 1, p.y()}, {p.x(), p.y() - 1}, {p.x(), p.y() + 1}};
        for (const QPoint& n : neighbours) {
            if (!bound.contains(n)) continue;
            unsigned char& seen = mark(n.x(), n.y());
            if (seen) continue;
            seen = 1;
            if ((at(n.x(), n.y()) | 0xFF000000u) != border) {
                seen = 2;
                pending.push_back(n);
            }
        }
    }

    for (int y = bound.top(); y <= bound.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = bound.left(); x <= bound.right(); ++x) {
            if (mark(x, y) != 2) continue;
            if (paint.pattern) {
                const QImage& pattern = *paint.pattern;
                row[x] = pattern.pixel(x % pattern.width(), y % pattern.height()) | 0xFF000000u;
            } else {
                row[x] = paint.color | 0xFF000000u;
            }
        }
    }
}

}  // namespace tryngo
