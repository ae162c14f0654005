// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TableLayout.h"

#include <algorithm>

namespace tryngo {
namespace {

// The designed table: cards of 100 x 140 pixels in five columns 130 pixels
// apart and three rows 160 pixels apart, from (20, 20).
constexpr int kFirstCardLeft = 20;
constexpr int kFirstCardTop = 20;
constexpr int kColumnStep = 130;
constexpr int kRowStep = 160;
constexpr int kCardWidth = 100;
constexpr int kCardHeight = 140;
// A slot bitmap is the card box with this margin on every side, room for the
// frame: 18 pixels stay between columns and 8 between rows.
constexpr int kMargin = 6;

constexpr QRect kFrameBox(3, 3, 107, 147);
constexpr int kFramePen = 6;
constexpr int kCardPen = 5;
constexpr int kCornerSize = 10;  // corners rounded by a 10 x 10 ellipse

// The mark keeps 2 pixels from the slot's bitmap at the sides and 1 pixel at
// the top and bottom, and so stays within the half of each gap that belongs to
// this slot (9 pixels across, 4 down).
constexpr int kMarkLeftReach = 10;  // from the card's x0 to the mark's left edge
constexpr int kMarkTopReach = 9;    // from the card's y0 to the mark's top edge
constexpr int kMarkWidth = 120;     // x0 - 10 .. x0 + 109
constexpr int kMarkHeight = 158;    // y0 - 9 .. y0 + 148
constexpr int kMarkLineWidth = 2;

// In the fifth column; on a wider table it moves to the last.
constexpr QRect kAddCards(553, 232, 75, 25);
// Large enough to tell from across the room.
constexpr int kPausedTextPixels = 48;

QRect DesignedCard(int slot) {
    return QRect(kFirstCardLeft + kColumnStep * TableLayout::Column(slot),
                 kFirstCardTop + kRowStep * TableLayout::Row(slot), kCardWidth, kCardHeight);
}

// Beyond the designed fifth column.
int ExtraColumns(int slotCount) {
    return slotCount / kSlotsPerColumn - kSlotCount / kSlotsPerColumn;
}

}  // namespace

int SlotsInUse(int cards, bool moreCardsNeeded) {
    const int filled = (std::clamp(cards, 0, kMostSlots) + kSlotsPerColumn - 1) / kSlotsPerColumn *
                       kSlotsPerColumn;
    return std::clamp(filled + (moreCardsNeeded ? kSlotsPerColumn : 0), kSlotCount, kMostSlots);
}

TableLayout::TableLayout(qreal scale, int slotCount)
    : scale_(scale > 0 ? scale : 1), slots_(SlotsInUse(slotCount, false)) {}

int TableLayout::Scaled(int designed) const { return qRound(designed * scale_); }

QRect TableLayout::Scaled(const QRect& designed) const {
    if (scale_ == 1) return designed;
    const int left = Scaled(designed.left());
    const int top = Scaled(designed.top());
    return QRect(left, top, Scaled(designed.left() + designed.width()) - left,
                 Scaled(designed.top() + designed.height()) - top);
}

QSize TableLayout::DesignedTableSize(int slotCount) {
    return QSize(kTableWidth + kColumnStep * ExtraColumns(SlotsInUse(slotCount, false)),
                 kTableHeight);
}

QSize TableLayout::TableSize() const {
    return Scaled(QRect(QPoint(0, 0), DesignedTableSize(slots_))).size();
}

QRect TableLayout::CardRect(int slot) const {
    Q_ASSERT(slot >= 1 && slot <= slots_);
    return Scaled(DesignedCard(slot));
}

QRect TableLayout::SlotRect(int slot) const {
    Q_ASSERT(slot >= 1 && slot <= slots_);
    return Scaled(DesignedCard(slot).adjusted(-kMargin, -kMargin, kMargin, kMargin));
}

QRect TableLayout::FrameBox() const { return Scaled(kFrameBox); }

QRect TableLayout::CardBox() const {
    return Scaled(QRect(kMargin, kMargin, kCardWidth, kCardHeight));
}

int TableLayout::FramePen() const { return Scaled(kFramePen); }

int TableLayout::CardPen() const { return Scaled(kCardPen); }

int TableLayout::CornerSize() const { return Scaled(kCornerSize); }

QRect TableLayout::FocusMarkRect(int slot) const {
    const QRect card = DesignedCard(slot);
    return Scaled(
        QRect(card.left() - kMarkLeftReach, card.top() - kMarkTopReach, kMarkWidth, kMarkHeight));
}

int TableLayout::FocusMarkWidth() const { return std::max(1, Scaled(kMarkLineWidth)); }

QRect TableLayout::AddCardsRect() const {
    return Scaled(kAddCards.translated(kColumnStep * ExtraColumns(slots_), 0));
}

int TableLayout::PausedTextPixels() const { return std::max(1, Scaled(kPausedTextPixels)); }

int TableLayout::SlotAt(QPoint p, int cards) const {
    cards = std::min(cards, slots_);
    for (int slot = 1; slot <= cards; ++slot) {
        const QRect card = CardRect(slot);
        if (card.left() < p.x() && p.x() < card.left() + card.width() && card.top() < p.y() &&
            p.y() < card.top() + card.height())
            return slot;
    }
    return 0;
}

}  // namespace tryngo
