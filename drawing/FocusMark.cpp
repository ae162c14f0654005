// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FocusMark.h"

#include <QColor>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "PixelRatio.h"

namespace tryngo {
namespace {

constexpr int kDash = 4;

// Fills the device pixels that show a logical rectangle, whatever the ratio.
// Left to itself, QPainter rounds a fractional edge outwards and may reach a
// pixel further.
void FillLogical(QPainter& painter, const QRect& logical, const QColor& color, qreal ratio) {
    const QRect device = DeviceRect(logical, ratio);
    painter.fillRect(QRectF(device.left() / ratio, device.top() / ratio, device.width() / ratio,
                            device.height() / ratio),
                     color);
}

// Dashes in two colours stand out on any background colour the player picks.
// Dashes grow with the table, as the line's width does.
void DashedRun(QPainter& painter, const QRect& run, bool across, qreal ratio, int dashLength) {
    const int length = across ? run.width() : run.height();
    for (int at = 0, dash = 0; at < length; at += dashLength, ++dash) {
        const int size = std::min(dashLength, length - at);
        const QRect piece = across ? QRect(run.left() + at, run.top(), size, run.height())
                                   : QRect(run.left(), run.top() + at, run.width(), size);
        FillLogical(painter, piece, dash % 2 ? Qt::white : Qt::black, ratio);
    }
}

}  // namespace

QRegion FocusMarkRegion(const TableLayout& layout, int slot) {
    const QRect outer = layout.FocusMarkRect(slot);
    const int w = layout.FocusMarkWidth();
    return QRegion(outer).subtracted(QRegion(outer.adjusted(w, w, -w, -w)));
}

void DrawFocusMark(QPainter& painter, const TableLayout& layout, int slot) {
    const QRect outer = layout.FocusMarkRect(slot);
    const int w = layout.FocusMarkWidth();
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
    const int dash = std::max(1, qRound(kDash * layout.Scale()));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    DashedRun(painter, QRect(outer.left(), outer.top(), outer.width(), w), true, ratio, dash);
    DashedRun(painter, QRect(outer.left(), outer.bottom() - w + 1, outer.width(), w), true, ratio,
              dash);
    DashedRun(painter, QRect(outer.left(), outer.top() + w, w, outer.height() - 2 * w), false,
              ratio, dash);
    DashedRun(painter, QRect(outer.right() - w + 1, outer.top() + w, w, outer.height() - 2 * w),
              false, ratio, dash);
    painter.restore();
}

}  // namespace tryngo
