// SPDX-FileCopyrightText: 2026 The Tryngo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Centring a top-level window on the screen, its frame included where the
// platform reports one.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace tryngo {

// The top-left corner of a frame of frameSize centred on area (a half pixel
// goes to the left and up).
QPoint CentredTopLeft(const QRect& area, const QSize& frameSize);

// What the window manager adds around the window's client area; none before
// the window has been framed, or where the platform frames nothing.
QMargins FrameMargins(const QWidget& window);

// Moves window so that its frame is centred on the available area of the
// screen its parent (or, without one, the window itself) lies on. A window not
// framed yet is taken to get the frame of a shown window of the program.
void CentreOnScreen(QWidget& window);

// For a dialog's setVisible: centres it on the screen the first time it shows
// (placed remembers that), not on the main window as Qt would. The move marks
// the window as placed, so later showings keep wherever the player left it.
void CentreOnFirstShow(QWidget& window, bool visible, bool& placed);

}  // namespace tryngo
