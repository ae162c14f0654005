// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where everything on the table lies: the fifteen slots with their cards, the
// selection frames and card outlines within a slot, the keyboard's focus mark,
// the "&Add cards" button and the paused text, in pixels of the table area (the main window's
// client area above the status bar). One scale factor sizes all of it; at
// scale 1 every position and size is the designed one. The painter, the hit
// test, keyboard play, the screen readers' boxes and the window all read it
// from here. The figures within a card are in FigureGeometry.h, at scale 1:
// the painter scales a slot as a whole.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QtGlobal>

namespace tryngo {

inline constexpr int kSlotCount = 15;
// The table area at scale 1.
inline constexpr int kTableWidth = 659;
inline constexpr int kTableHeight = 499;

class TableLayout {
public:
    explicit TableLayout(qreal scale = 1);

    qreal Scale() const { return scale_; }
    QSize TableSize() const;

    // Slot n lies in column (n - 1) / 3 and row (n - 1) % 3, whatever the scale.
    static int Column(int slot) { return (slot - 1) / 3; }
    static int Row(int slot) { return (slot - 1) % 3; }

    // The card box of slot 1 to 15; its top-left corner is the slot's origin.
    QRect CardRect(int slot) const;
    QPoint CardOrigin(int slot) const { return CardRect(slot).topLeft(); }
    // The area a slot's bitmap covers: the card box with a margin on every side,
    // room for the selection frame. Neighbouring slots never overlap.
    QRect SlotRect(int slot) const;

    // Within a slot's bitmap: the box of the selection frame and of the card's
    // outline (as RoundShapeParams takes them), their pens and the corners'
    // rounding.
    QRect FrameBox() const;
    QRect CardBox() const;
    int FramePen() const;
    int CardPen() const;
    int CornerSize() const;

    // The keyboard's focus mark: its outer bounds in the gaps around a slot's
    // bitmap, and the thickness of its outline.
    QRect FocusMarkRect(int slot) const;
    int FocusMarkWidth() const;

    QRect AddCardsRect() const;
    // The height of the text on a paused table.
    int PausedTextPixels() const;

    // The slot whose card box strictly contains p, among slots 1 to cards (the
    // slots that hold a card); 0 when there is none.
    int SlotAt(QPoint p, int cards) const;

private:
    // A designed rectangle at this scale: each edge scaled and rounded, so
    // rectangles that meet at scale 1 still meet.
    QRect Scaled(const QRect& designed) const;
    int Scaled(int designed) const;

    qreal scale_;
};

}  // namespace tryngo
