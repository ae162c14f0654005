// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FocusMark.h"

#include <QColor>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "TablePainter.h"

namespace tryngo {
namespace {

// A slot bitmap starts 6 pixels before its card; the mark keeps 2 pixels from
// it at the sides and 1 pixel at the top and bottom, and so stays within the
// half of each gap that belongs to this slot (9 pixels across, 4 down).
constexpr int kLeftReach = 10;    // from the card's x0 to the mark's left edge
constexpr int kTopReach = 9;      // from the card's y0 to the mark's top edge
constexpr int kMarkWidth = 120;   // x0 - 10 .. x0 + 109
constexpr int kMarkHeight = 158;  // y0 - 9 .. y0 + 148
constexpr int kDash = 4;

// The first device pixel that shows logical pixel l at ratio r, a device
// pixel showing the logical pixel under its centre. Left to itself, QPainter
// rounds a fractional edge outwards and may reach a pixel further.
int FirstDevicePixel(int logical, qreal ratio) {
    const auto shows = [ratio](int device) {
        return static_cast<int>(std::floor((device + 0.5) / ratio));
    };
    int device = static_cast<int>(std::ceil(logical * ratio - 0.5));
    while (shows(device - 1) >= logical) --device;
    while (shows(device) < logical) ++device;
    return device;
}

// Fills the device pixels that show a logical rectangle, whatever the ratio.
void FillLogical(QPainter& painter, const QRect& logical, const QColor& color, qreal ratio) {
    const int left = FirstDevicePixel(logical.left(), ratio);
    const int top = FirstDevicePixel(logical.top(), ratio);
    const int right = FirstDevicePixel(logical.left() + logical.width(), ratio);
    const int bottom = FirstDevicePixel(logical.top() + logical.height(), ratio);
    painter.fillRect(
        QRectF(left / ratio, top / ratio, (right - left) / ratio, (bottom - top) / ratio), color);
}

// Dashes in two colours stand out on any background colour the player picks.
void DashedRun(QPainter& painter, const QRect& run, bool across, qreal ratio) {
    const int length = across ? run.width() : run.height();
    for (int at = 0, dash = 0; at < length; at += kDash, ++dash) {
        const int size = std::min(kDash, length - at);
        const QRect piece = across ? QRect(run.left() + at, run.top(), size, run.height())
                                   : QRect(run.left(), run.top() + at, run.width(), size);
        FillLogical(painter, piece, dash % 2 ? Qt::white : Qt::black, ratio);
    }
}

}  // namespace

QRect FocusMarkRect(int slot) {
    const QPoint origin = TablePainter::SlotOrigin(slot);
    return QRect(origin.x() - kLeftReach, origin.y() - kTopReach, kMarkWidth, kMarkHeight);
}

QRegion FocusMarkRegion(int slot) {
    const QRect outer = FocusMarkRect(slot);
    const QRect inner =
        outer.adjusted(kFocusMarkWidth, kFocusMarkWidth, -kFocusMarkWidth, -kFocusMarkWidth);
    return QRegion(outer).subtracted(QRegion(inner));
}

void DrawFocusMark(QPainter& painter, int slot) {
    const QRect outer = FocusMarkRect(slot);
    const int w = kFocusMarkWidth;
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    DashedRun(painter, QRect(outer.left(), outer.top(), outer.width(), w), true, ratio);
    DashedRun(painter, QRect(outer.left(), outer.bottom() - w + 1, outer.width(), w), true, ratio);
    DashedRun(painter, QRect(outer.left(), outer.top() + w, w, outer.height() - 2 * w), false,
              ratio);
    DashedRun(painter, QRect(outer.right() - w + 1, outer.top() + w, w, outer.height() - 2 * w),
              false, ratio);
    painter.restore();
}

}  // namespace tryngo
