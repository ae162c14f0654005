// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ControlEdges.h"

#include <QPainter>
#include <QStyleOption>
#include <algorithm>

#include "Colors.h"
#include "DesktopScheme.h"
#include "TableColorSets.h"

namespace tryngo {
namespace {

// Mixes each channel in a straight line: share 0 gives from, 1 gives to, and 0.2 towards 1.0 at
// share 0.25 gives 0.4. Alpha is not carried over, so the result is opaque.
QColor Mixed(const QColor& from, const QColor& to, double share) {
    return QColor::fromRgbF(static_cast<float>(from.redF() * (1 - share) + to.redF() * share),
                            static_cast<float>(from.greenF() * (1 - share) + to.greenF() * share),
                            static_cast<float>(from.blueF() * (1 - share) + to.blueF() * share));
}

double LeastContrast(const QColor& color, std::initializer_list<QColor> grounds) {
    // 21 is the contrast of black on white, the highest there is, so any real ground can only
    // lower it.
    double least = 21;
    for (const QColor& ground : grounds)
        least = std::min(least, ContrastRatio(FromQColor(color), FromQColor(ground)));
    return least;
}

}  // namespace

// Walks from wanted towards the window's text colour in steps of 2.5 % and takes the first colour
// with enough contrast on every ground. A wanted colour that already passes at step 0 comes back
// as it is, and the others change no more than they must.
QColor StandingOut(const QColor& wanted, const QPalette& palette,
                   std::initializer_list<QColor> grounds) {
    const QColor text = palette.color(QPalette::WindowText);
    constexpr int kSteps = 40;
    for (int step = 0; step <= kSteps; ++step) {
        const QColor color = Mixed(wanted, text, static_cast<double>(step) / kSteps);
        if (LeastContrast(color, grounds) >= kGraphicContrast) return color;
    }
    // Even the full text colour missed the mark on some ground. It is still the end of the walk,
    // so callers always get a colour, though not always the contrast.
    return text;
}

namespace {

QColor OnControlGrounds(const QColor& wanted, const QPalette& palette) {
    // Fusion lays menus on a lighter base and gives buttons a lighter face at the top.
    const QColor base = palette.color(QPalette::Base);
    // lighter(108) and lighter(124) raise the brightness by 8 % and 24 %: a value of 50 becomes 54
    // and 62. One colour has to pass on all four grounds, since the same edge is drawn on any of
    // them.
    return StandingOut(wanted, palette,
                       {palette.color(QPalette::Window), base, base.lighter(108),
                        palette.color(QPalette::Button).lighter(124)});
}

}  // namespace

QColor EdgeColor(const QPalette& palette) {
    // Fusion's own outline, brought out.
    return OnControlGrounds(palette.color(QPalette::Window).darker(140), palette);
}

QColor AccentColor(const QPalette& palette) {
    return OnControlGrounds(palette.color(QPalette::Highlight), palette);
}

// Tested against the base alone, so it can stay nearer to the highlight than AccentColor, which
// has more grounds to pass.
QColor LineColor(const QPalette& palette) {
    return StandingOut(palette.color(QPalette::Highlight), palette,
                       {palette.color(QPalette::Base)});
}

// QProxyStyle takes ownership of base.
ControlEdgesStyle::ControlEdgesStyle(QStyle* base) : QProxyStyle(base) {}

void ControlEdgesStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                      QPainter* painter, const QWidget* widget) const {
    // The base style draws the whole element first and the edge goes over it; with a light palette
    // its drawing stands unchanged.
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (!DarkPaletteInForce()) return;

    const bool focus = option->state.testFlag(State_HasFocus);
    // Check boxes, radio buttons and push buttons take the accent only when focus came by
    // keyboard; a line edit takes it with any focus.
    const bool keyboardFocus = focus && option->state.testFlag(State_KeyboardFocusChange);
    const QRect& rect = option->rect;
    // Every case below leaves by break, not return, so that the restore at the end is reached.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setBrush(Qt::NoBrush);
    const auto pen = [&](bool accent) {
        painter->setPen(
            QPen(accent ? AccentColor(option->palette) : EdgeColor(option->palette), 1));
    };
    // The shapes are Fusion's own, so the new edge covers the old one exactly.
    switch (element) {
        case PE_IndicatorCheckBox:
            pen(keyboardFocus);
            // A pen one pixel wide is centred on its path, so half a pixel of shift fills whole
            // pixels instead of blurring over two. With the size cut by one, a box 13 wide gets
            // its sides at 0.5 and 12.5, inside its rectangle.
            painter->translate(0.5, 0.5);
            painter->drawRect(rect.adjusted(0, 0, -1, -1));
            break;
        case PE_IndicatorRadioButton: {
            pen(keyboardFocus);
            // QRect::center rounds down to whole pixels. For a 14 pixel square at 0 it gives 6,
            // moved to 7; the radius is 15 / 2 - 1 = 6.5, so the circle runs from 0.5 to 13.5.
            const QPointF centre = rect.center() + QPoint(1, 1);
            const qreal radius = (rect.width() + (rect.width() + 1) % 2) / 2.0 - 1;
            painter->drawEllipse(centre, radius, radius);
            break;
        }
        case PE_FrameLineEdit:
            pen(focus);
            painter->translate(0.5, 0.5);
            painter->drawRoundedRect(rect.adjusted(0, 0, -1, -1), 2, 2);
            break;
        case PE_Frame:
        case PE_FrameMenu:
        case PE_PanelMenu:
            pen(false);
            // Without antialiasing whole coordinates already give a sharp line, so these frames
            // need no half pixel shift.
            painter->setRenderHint(QPainter::Antialiasing, false);
            painter->drawRect(rect.adjusted(0, 0, -1, -1));
            break;
        case PE_FrameGroupBox:
            pen(false);
            painter->translate(0.5, 0.5);
            painter->drawRoundedRect(rect.adjusted(0, 0, -1, -1), 2, 2);
            break;
        case PE_PanelButtonCommand: {
            const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
            const bool down = option->state.testAnyFlags(State_Sunken | State_On);
            // A flat button shows no edge until it is pressed or switched on.
            if (button && button->features.testFlag(QStyleOptionButton::Flat) && !down) break;
            pen(keyboardFocus);
            // The shift up and the top moved down by one cancel out to the same outline as above:
            // a button 24 high gets its edges at 0.5 and 23.5.
            painter->translate(0.5, -0.5);
            painter->drawRoundedRect(rect.adjusted(0, 1, -1, 0), 2, 2);
            break;
        }
        case PE_FrameFocusRect:
            if (!option->state.testFlag(State_KeyboardFocusChange)) break;
            pen(true);
            painter->translate(0.5, 0.5);
            painter->drawRoundedRect(rect.adjusted(0, 0, -1, -1), 1, 1);
            break;
        default:
            break;
    }
    painter->restore();
}

}  // namespace tryngo
