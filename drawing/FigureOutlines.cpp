// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FigureOutlines.h"

#include <QPointF>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "FigureGeometry.h"

namespace tryngo {
namespace {

// The mask is blurred by a Gaussian of this width (in figure pixels) and cut
// at half height: the outline follows the pixels' edges with the steps of the
// pixel grid smoothed away, and a 4-pixel band keeps its width.
constexpr double kBlur = 1.6;
// The blurred mask is traced on a grid this fine.
constexpr double kStep = 0.5;
constexpr double kBorder = 3;  // room around the figure for the blur

using Loop = std::vector<QPointF>;

double Coverage(double x, double y) {
    static const std::vector<QPointF> pixels = [] {
        std::vector<QPointF> centres;
        for (int py = 0; py < kWaveHeight; ++py)
            for (int px = 0; px < kWaveWidth; ++px)
                if (InWaveMask(px, py)) centres.emplace_back(px + 0.5, py + 0.5);
        return centres;
    }();
    const double norm = 1 / (2 * M_PI * kBlur * kBlur);
    const double reach = 4 * kBlur;
    double sum = 0;
    for (const QPointF& c : pixels) {
        const double dx = x - c.x(), dy = y - c.y();
        if (std::abs(dx) > reach || std::abs(dy) > reach) continue;
        sum += std::exp(-(dx * dx + dy * dy) / (2 * kBlur * kBlur));
    }
    return sum * norm - 0.5;
}

// Marching squares over the blurred mask: the closed loops where it is one half.
std::vector<Loop> TraceLoops() {
    const int columns = static_cast<int>((kWaveWidth + 2 * kBorder) / kStep) + 1;
    const int rows = static_cast<int>((kWaveHeight + 2 * kBorder) / kStep) + 1;
    auto px = [](int i) { return -kBorder + i * kStep; };
    std::vector<double> value(static_cast<std::size_t>(columns) * rows);
    auto at = [&](int i, int j) -> double& {
        return value[static_cast<std::size_t>(j) * columns + i];
    };
    // The Gaussian is separable: blurred across the rows first, then down.
    const auto gauss = [](double d) {
        return std::exp(-d * d / (2 * kBlur * kBlur)) / (std::sqrt(2 * M_PI) * kBlur);
    };
    std::vector<double> across(static_cast<std::size_t>(kWaveHeight) * columns, 0);
    for (int i = 0; i < columns; ++i)
        for (int x = 0; x < kWaveWidth; ++x) {
            const double g = gauss(px(i) - (x + 0.5));
            for (int y = 0; y < kWaveHeight; ++y)
                if (InWaveMask(x, y)) across[static_cast<std::size_t>(y) * columns + i] += g;
        }
    for (int j = 0; j < rows; ++j)
        for (int y = 0; y < kWaveHeight; ++y) {
            const double g = gauss(px(j) - (y + 0.5));
            for (int i = 0; i < columns; ++i)
                at(i, j) += g * across[static_cast<std::size_t>(y) * columns + i];
        }
    for (double& v : value) v -= 0.5;

    // Edges are numbered: horizontal (i, j)-(i + 1, j) as 2 * (j * columns + i),
    // vertical (i, j)-(i, j + 1) as that plus one.
    auto horizontal = [&](int i, int j) { return 2 * (j * columns + i); };
    auto vertical = [&](int i, int j) { return 2 * (j * columns + i) + 1; };
    auto crossing = [&](int edge) {
        const int node = edge / 2;
        const int i = node % columns, j = node / columns;
        const int i2 = edge % 2 ? i : i + 1, j2 = edge % 2 ? j + 1 : j;
        const double a = at(i, j), b = at(i2, j2);
        const double t = a / (a - b);
        return QPointF(px(i) + t * (px(i2) - px(i)), px(j) + t * (px(j2) - px(j)));
    };
    std::map<int, std::vector<int>> links;  // edge -> the other edges of its segments
    auto segment = [&](int e1, int e2) {
        links[e1].push_back(e2);
        links[e2].push_back(e1);
    };
    for (int j = 0; j + 1 < rows; ++j)
        for (int i = 0; i + 1 < columns; ++i) {
            const bool a = at(i, j) > 0, b = at(i + 1, j) > 0;
            const bool c = at(i + 1, j + 1) > 0, d = at(i, j + 1) > 0;
            const int top = horizontal(i, j), bottom = horizontal(i, j + 1);
            const int left = vertical(i, j), right = vertical(i + 1, j);
            std::vector<int> crossed;
            if (a != b) crossed.push_back(top);
            if (b != c) crossed.push_back(right);
            if (c != d) crossed.push_back(bottom);
            if (d != a) crossed.push_back(left);
            if (crossed.size() == 2) {
                segment(crossed[0], crossed[1]);
            } else if (crossed.size() == 4) {
                const bool middle = Coverage(px(i) + kStep / 2, px(j) + kStep / 2) > 0;
                // Cut off the two corners that the middle does not join.
                if (a == middle) {
                    segment(top, right);
                    segment(bottom, left);
                } else {
                    segment(left, top);
                    segment(right, bottom);
                }
            }
        }

    std::vector<Loop> loops;
    std::set<int> visited;
    for (const auto& [start, unused] : links) {
        if (visited.count(start)) continue;
        Loop loop;
        int previous = -1, edge = start;
        for (;;) {
            visited.insert(edge);
            loop.push_back(crossing(edge));
            const std::vector<int>& link = links.at(edge);
            if (link.size() != 2) break;
            const int next = link[0] != previous ? link[0] : link[1];
            previous = edge;
            edge = next;
            if (edge == start || visited.count(edge)) break;
        }
        if (loop.size() > 2) loops.push_back(std::move(loop));
    }
    return loops;
}

double Area(const Loop& loop) {
    double area = 0;
    for (std::size_t k = 0; k < loop.size(); ++k) {
        const QPointF& p = loop[k];
        const QPointF& q = loop[(k + 1) % loop.size()];
        area += p.x() * q.y() - q.x() * p.y();
    }
    return std::abs(area) / 2;
}

struct Outlines {
    QPolygonF outer;
    QPolygonF inner;
};

// Straight pieces between traced points half a pixel apart are smooth at any
// size the table takes, and cheaper to fill than curves.
const Outlines& WaveOutlines() {
    static const Outlines outlines = [] {
        std::vector<Loop> loops = TraceLoops();
        // The outer outline encloses the most, the inner one the next most.
        std::sort(loops.begin(), loops.end(),
                  [](const Loop& a, const Loop& b) { return Area(a) > Area(b); });
        Outlines made;
        if (loops.size() >= 2) {
            made.outer = QPolygonF(QList<QPointF>(loops[0].begin(), loops[0].end()));
            made.inner = QPolygonF(QList<QPointF>(loops[1].begin(), loops[1].end()));
        }
        return made;
    }();
    return outlines;
}

}  // namespace

const QPolygonF& WaveOuter() { return WaveOutlines().outer; }

const QPolygonF& WaveInner() { return WaveOutlines().inner; }

}  // namespace tryngo
