// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where everything on the table lies: the slots with their cards, the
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

#include "GameState.h"

namespace tryngo {

// The designed table: fifteen slots in five columns of three.
inline constexpr int kSlotCount = 15;
inline constexpr int kSlotsPerColumn = 3;
// A table that holds more cards without a KWINK grows by a column at a time.
inline constexpr int kMostSlots = kMostCardsOnTable;
// The designed table area at scale 1.
inline constexpr int kTableWidth = 659;
inline constexpr int kTableHeight = 499;

// The slots the table shows for cards on it: the designed fifteen, or a
// column more than the cards fill when three more are to be dealt.
int SlotsInUse(int cards, bool moreCardsNeeded);

class TableLayout {
public:
    // slotCount: kSlotCount, or up to kMostSlots in whole columns.
    explicit TableLayout(qreal scale = 1, int slotCount = kSlotCount);

    qreal Scale() const { return scale_; }
    int Slots() const { return slots_; }
    int Columns() const { return slots_ / kSlotsPerColumn; }
    QSize TableSize() const;
    // The table area at scale 1 for a number of slots.
    static QSize DesignedTableSize(int slotCount);

    // Slot n lies in column (n - 1) / 3 and row (n - 1) % 3, whatever the scale.
    static int Column(int slot) { return (slot - 1) / kSlotsPerColumn; }
    static int Row(int slot) { return (slot - 1) % kSlotsPerColumn; }

    // The card box of slot 1 to Slots(); its top-left corner is the slot's origin.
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

    // In the last column, where the designed table has it in the fifth.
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
    int slots_;
};

}  // namespace tryngo
