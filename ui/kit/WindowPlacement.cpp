// SPDX-FileCopyrightText: 2026 The Tryngo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowPlacement.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

namespace tryngo {

QPoint CentredTopLeft(const QRect& area, const QSize& frameSize) {
    // Rounded down also when the frame is larger than the area.
    const auto half = [](int room) { return room >= 0 ? room / 2 : -((1 - room) / 2); };
    // A room of 5 gives 2, and one of -5 gives -((1 + 5) / 2) = -3, where plain division would cut
    // to -2.
    return area.topLeft() +
           QPoint(half(area.width() - frameSize.width()), half(area.height() - frameSize.height()));
}

QMargins FrameMargins(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    // QRect's right() and bottom() lie one pixel inside the true edge, but in both rectangles
    // alike, so the differences come out exact.
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

void CentreOnScreen(QWidget& window) {
    const QWidget* parent = window.parentWidget();
    // The parent may be a widget inside a window, so its top-level window is asked.
    const QScreen* screen = parent ? parent->window()->screen() : window.screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    QMargins margins = FrameMargins(window);
    // If no visible window has a frame to lend, margins stays null and the client area alone is
    // centred.
    if (margins.isNull()) {
        for (const QWidget* other : QApplication::topLevelWidgets()) {
            if (other == &window || !other->isVisible()) continue;
            margins = FrameMargins(*other);
            if (!margins.isNull()) break;
        }
    }
    // Top-level positions are those of the frame's top-left corner.
    window.move(CentredTopLeft(screen->availableGeometry(), window.size().grownBy(margins)));
}

void CentreOnFirstShow(QWidget& window, bool visible, bool& placed) {
    // A call that hides the window leaves placed unset, so the first real showing still centres
    // it.
    if (!visible || placed) return;
    placed = true;
    CentreOnScreen(window);
}

}  // namespace tryngo
