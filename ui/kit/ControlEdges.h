// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Edges of controls and lines of graphics that stand out at 3:1 on a dark palette. Fusion takes a
// box's edge from the window colour made a little darker, which on a dark window cannot stand out
// whatever the palette holds, so the dark windows redraw those edges in colours that do.

#include <QColor>
#include <QPalette>
#include <QProxyStyle>
#include <initializer_list>

namespace tryngo {

// What the edges of controls and the lines of graphics reach against what they lie on.
inline constexpr double kGraphicContrast = 3.0;

// wanted where it stands out at kGraphicContrast on every one of grounds, otherwise wanted moved
// towards the palette's text colour only as far as that needs.
QColor StandingOut(const QColor& wanted, const QPalette& palette,
                   std::initializer_list<QColor> grounds);

// The edge of a box, ring, field or frame, on every ground a control lies on (window, fields,
// menus, button faces).
QColor EdgeColor(const QPalette& palette);
// A focus mark, on the same grounds.
QColor AccentColor(const QPalette& palette);
// A graphic's line in the highlight colour, on the base colour.
QColor LineColor(const QPalette& palette);

// Draws as its base style does and, while the dark palette is in force, draws the edges of check
// boxes, radio buttons (menu ticks among them), fields, frames, buttons and focus marks over
// again in EdgeColor, or AccentColor where the keyboard focus is.
class ControlEdgesStyle : public QProxyStyle {
    Q_OBJECT

public:
    // Without a base, the application's desktop style.
    explicit ControlEdgesStyle(QStyle* base = nullptr);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace tryngo
