// SPDX-FileCopyrightText: 2026 The Tryngo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RoundShapes.h"

#include <algorithm>
#include <cmath>

#include "PixelRatio.h"

namespace tryngo {
namespace {

// The path the pen is centred on, in logical coordinates (pixel c spans c to
// c + 1). An odd pen is centred on the middle of the pixels x1 and x2 - 1, as
// on the original drawing surface; an even pen cannot be, and lies half a
// pixel further in on the left and top: a 6-pixel pen through pixel 3 covers
// pixels 0 to 5, through pixel 109 pixels 106 to 111.
struct CentreLine {
    double cx, cy;  // middle
    double hx, hy;  // half width and height
};

CentreLine CentreLineOf(const RoundShapeParams& params) {
    const QRect extent = RoundShapeExtent(params);
    const double half = params.penWidth / 2.0;
    const double left = extent.left() + half;
    const double right = extent.right() + 1 - half;
    const double top = extent.top() + half;
    const double bottom = extent.bottom() + 1 - half;
    return {(left + right) / 2, (top + bottom) / 2, (right - left) / 2, (bottom - top) / 2};
}

// Distance from (y0, y1) to the ellipse x0²/e0² + x1²/e1² = 1, with e0 >= e1 > 0
// and y0, y1 >= 0 (D. Eberly, "Distance from a point to an ellipse").
double EllipseDistance(double e0, double e1, double y0, double y1) {
    if (y1 > 0) {
        if (y0 > 0) {
            const double z0 = y0 / e0, z1 = y1 / e1;
            double g = z0 * z0 + z1 * z1 - 1;
            if (g == 0) return 0;
            const double r0 = (e0 / e1) * (e0 / e1);
            const double n0 = r0 * z0;
            double s0 = z1 - 1;
            double s1 = g < 0 ? 0 : std::hypot(n0, z1) - 1;
            double s = 0;
            for (int i = 0; i < 200; ++i) {
                s = (s0 + s1) / 2;
                if (s == s0 || s == s1) break;
                const double ratio0 = n0 / (s + r0), ratio1 = z1 / (s + 1);
                g = ratio0 * ratio0 + ratio1 * ratio1 - 1;
                if (g > 0)
                    s0 = s;
                else if (g < 0)
                    s1 = s;
                else
                    break;
            }
            const double x0 = r0 * y0 / (s + r0), x1 = y1 / (s + 1);
            return std::hypot(x0 - y0, x1 - y1);
        }
        return std::abs(y1 - e1);
    }
    const double numer0 = e0 * y0, denom0 = e0 * e0 - e1 * e1;
    if (numer0 < denom0) {
        const double xde0 = numer0 / denom0;
        const double x0 = e0 * xde0, x1 = e1 * std::sqrt(1 - xde0 * xde0);
        return std::hypot(x0 - y0, x1);
    }
    return std::abs(y0 - e0);
}

// Signed distance from a point (u, v), taken from the middle, to the centre
// line: negative inside. Depends only on |u| and |v|, hence the symmetry.
double SignedDistance(const RoundShapeParams& params, const CentreLine& line, double u, double v) {
    u = std::abs(u);
    v = std::abs(v);
    if (params.shape == RoundShape::Ellipse) {
        double a = line.hx, b = line.hy;
        if (a < b) {
            std::swap(a, b);
            std::swap(u, v);
        }
        const double distance = EllipseDistance(a, b, u, v);
        return (u / a) * (u / a) + (v / b) * (v / b) < 1 ? -distance : distance;
    }
    const double radius = std::min({params.cornerSize / 2.0, line.hx, line.hy});
    const double qx = u - (line.hx - radius), qy = v - (line.hy - radius);
    const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
    const double inside = std::min(std::max(qx, qy), 0.0);
    return outside + inside - radius;
}

}  // namespace

QRect RoundShapeExtent(const RoundShapeParams& params) {
    const int w = params.penWidth;
    const int x1 = params.box.left(), x2 = params.box.left() + params.box.width();
    const int y1 = params.box.top(), y2 = params.box.top() + params.box.height();
    return QRect(QPoint(x1 - w / 2, y1 - w / 2),
                 QPoint(x2 + (w - 1) / 2 - 1, y2 + (w - 1) / 2 - 1));
}

RoundShapeMask RasterizeRoundShape(const RoundShapeParams& params, qreal ratio) {
    const CentreLine line = CentreLineOf(params);
    const double halfPen = params.penWidth / 2.0;
    const QRect device = DeviceRect(RoundShapeExtent(params), ratio);
    // Measured in device units from the middle, so that a pixel and its mirror
    // image get exactly the same distance.
    const double middleX = line.cx * ratio, middleY = line.cy * ratio;
    RoundShapeMask mask;
    for (int y = device.top(); y <= device.bottom(); ++y) {
        const double v = (y + 0.5 - middleY) / ratio;
        std::optional<RoundShapeMask::Run> run;
        for (int x = device.left(); x <= device.right() + 1; ++x) {
            std::optional<RoundShapeMask::Part> part;
            if (x <= device.right()) {
                const double d = SignedDistance(params, line, (x + 0.5 - middleX) / ratio, v);
                if (std::abs(d) <= halfPen)
                    part = RoundShapeMask::Part::Outline;
                else if (d < 0)
                    part = RoundShapeMask::Part::Inside;
            }
            if (run && (!part || *part != run->part)) {
                mask.runs.push_back(*run);
                run.reset();
            }
            if (part && !run) run = RoundShapeMask::Run{y, x, x, *part};
            if (run) run->right = x;
        }
    }
    return mask;
}

void PaintRoundShape(QImage& target, const RoundShapeMask& mask, QRgb pen,
                     std::optional<QRgb> brush) {
    for (const RoundShapeMask::Run& run : mask.runs) {
        if (run.part == RoundShapeMask::Part::Inside && !brush) continue;
        if (run.y < 0 || run.y >= target.height()) continue;
        const int left = std::max(run.left, 0);
        const int right = std::min(run.right, target.width() - 1);
        if (left > right) continue;
        auto* line = reinterpret_cast<QRgb*>(target.scanLine(run.y));
        const QRgb color = (run.part == RoundShapeMask::Part::Outline ? pen : *brush) | 0xFF000000u;
        std::fill(line + left, line + right + 1, color);
    }
}

const RoundShapeMask& RoundShapeCache::Mask(const RoundShapeParams& params, qreal ratio) {
    if (ratio != ratio_) {
        masks_.clear();
        ratio_ = ratio;
    }
    auto found = masks_.find(params.Key());
    if (found == masks_.end())
        found = masks_.emplace(params.Key(), RasterizeRoundShape(params, ratio)).first;
    return found->second;
}

}  // namespace tryngo
