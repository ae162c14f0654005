// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later
// The table's geometry: at scale 1 every rectangle is the designed one, and at
// other scales the designed one with each edge scaled.

#include <gtest/gtest.h>

#include <QRegion>
#include <cmath>
#include <vector>

#include "FigureGeometry.h"
#include "TableLayout.h"

using namespace tryngo;

namespace {

// The table as designed, written out by hand.
struct Designed {
    const char* what;
    // The lambdas in the tables capture nothing, so they convert to these plain function pointers.
    // Slots count from 1, while the column and row below count from 0.
    QRect (*rect)(const TableLayout&, int slot);
    QRect (*designed)(int column, int row);
};

// Columns are 130 apart and rows 160. The slot bitmap reaches 6 beyond the card on each side: 20 -
// 6 = 14 and 100 + 2 * 6 = 112. The focus mark reaches a further 4 to the left and right and 3
// above and below, which still ends short of the next slot: the first mark ends at x = 130, and
// the second column's bitmap starts at 144.
const Designed kPerSlot[] = {
    {"card", [](const TableLayout& l, int s) { return l.CardRect(s); },
     [](int c, int r) { return QRect(20 + 130 * c, 20 + 160 * r, 100, 140); }},
    {"slot bitmap", [](const TableLayout& l, int s) { return l.SlotRect(s); },
     [](int c, int r) { return QRect(14 + 130 * c, 14 + 160 * r, 112, 152); }},
    {"focus mark", [](const TableLayout& l, int s) { return l.FocusMarkRect(s); },
     [](int c, int r) { return QRect(10 + 130 * c, 11 + 160 * r, 120, 158); }},
};

struct Whole {
    const char* what;
    QRect (*rect)(const TableLayout&);
    QRect designed;
};

// The table and the button are in table coordinates, the last two in coordinates of the slot
// bitmap. That is why the card outline starts at 6, 6, the bitmap's margin around the card.
const Whole kWhole[] = {
    {"table", [](const TableLayout& l) { return QRect(QPoint(0, 0), l.TableSize()); },
     QRect(0, 0, 659, 499)},
    {"Add cards", [](const TableLayout& l) { return l.AddCardsRect(); }, QRect(553, 232, 75, 25)},
    {"frame in its slot", [](const TableLayout& l) { return l.FrameBox(); }, QRect(3, 3, 107, 147)},
    {"card outline in its slot", [](const TableLayout& l) { return l.CardBox(); },
     QRect(6, 6, 100, 140)},
};

// A designed rectangle at a scale: every edge scaled, halves rounded up.
QRect ScaledEdges(const QRect& r, double scale) {
    // Edges are rounded, not widths, so rectangles that share an edge still share it after
    // scaling. A width can therefore differ from its own rounded value: at 1.5 the button's edges
    // 553 and 628 become 830 and 942, a width of 112, though 75 * 1.5 = 112.5 would round up to
    // 113.
    const auto edge = [scale](int v) { return static_cast<int>(std::floor(v * scale + 0.5)); };
    const int left = edge(r.left());
    const int top = edge(r.top());
    // The far edges are computed as left plus width because QRect::right() and bottom() lie one
    // pixel short of them.
    return QRect(left, top, edge(r.left() + r.width()) - left, edge(r.top() + r.height()) - top);
}

}  // namespace

TEST(TableLayout, EveryRectangleIsTheDesignedOneScaled) {
    for (const double scale : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(::testing::Message() << "scale " << scale);
        const TableLayout layout(scale);
        EXPECT_EQ(layout.Scale(), scale);
        for (const Whole& w : kWhole) {
            // At scale 1 the handwritten rectangle is compared directly, so that case does not
            // depend on ScaledEdges.
            const QRect expected = scale == 1 ? w.designed : ScaledEdges(w.designed, scale);
            EXPECT_EQ(w.rect(layout), expected) << w.what;
        }
        for (const Designed& d : kPerSlot)
            for (int slot = 1; slot <= kSlotCount; ++slot) {
                // Slots run down the columns, three to each: slot 5 gives column 4 / 3 = 1 and row
                // 4 % 3 = 1, so its card starts at 150, 180.
                const QRect designed = d.designed((slot - 1) / 3, (slot - 1) % 3);
                const QRect expected = scale == 1 ? designed : ScaledEdges(designed, scale);
                EXPECT_EQ(d.rect(layout, slot), expected) << d.what << " of slot " << slot;
            }
    }
}

TEST(TableLayout, SomeScaledRectanglesWorkedOutByHand) {
    const TableLayout half(1.5);
    EXPECT_EQ(half.CardRect(1), QRect(30, 30, 150, 210));
    EXPECT_EQ(half.CardRect(5), QRect(225, 270, 150, 210));
    EXPECT_EQ(half.SlotRect(1), QRect(21, 21, 168, 228));
    EXPECT_EQ(half.AddCardsRect(), QRect(830, 348, 112, 38));
    // 659 * 1.5 = 988.5 and 499 * 1.5 = 748.5, both halves rounded up.
    EXPECT_EQ(half.TableSize(), QSize(989, 749));
    const TableLayout twice(2);
    EXPECT_EQ(twice.CardRect(15), QRect(1080, 680, 200, 280));
    EXPECT_EQ(twice.TableSize(), QSize(1318, 998));
    const struct {
        double scale;
        // The card pen shows the rounding of pen widths: 5 * 1.5 = 7.5 becomes 8.
        int framePen, cardPen, corner, markWidth;
    } pens[] = {{1, 6, 5, 10, 2}, {1.5, 9, 8, 15, 3}, {2, 12, 10, 20, 4}};
    for (const auto& p : pens) {
        const TableLayout layout(p.scale);
        EXPECT_EQ(layout.FramePen(), p.framePen) << p.scale;
        EXPECT_EQ(layout.CardPen(), p.cardPen) << p.scale;
        EXPECT_EQ(layout.CornerSize(), p.corner) << p.scale;
        EXPECT_EQ(layout.FocusMarkWidth(), p.markWidth) << p.scale;
    }
}

TEST(TableLayout, SlotsStayApartAndMarksStayInTheGapsAtEveryScale) {
    for (const double scale : {1.0, 1.25, 1.5, 2.0, 3.0}) {
        const TableLayout layout(scale);
        const QRect table(QPoint(0, 0), layout.TableSize());
        for (int slot = 1; slot <= kSlotCount; ++slot) {
            const QRect area = layout.SlotRect(slot);
            EXPECT_TRUE(table.contains(layout.FocusMarkRect(slot))) << scale << " " << slot;
            EXPECT_TRUE(area.contains(layout.CardRect(slot))) << scale << " " << slot;
            const QRect mark = layout.FocusMarkRect(slot);
            const int w = layout.FocusMarkWidth();
            // Only the ring that is drawn counts. The full rectangle encloses its own slot's
            // bitmap and would always intersect it.
            const QRegion outline = QRegion(mark).subtracted(mark.adjusted(w, w, -w, -w));
            // The slot itself is included on purpose: the ring must stay clear of its own bitmap
            // as well as of the others. Only the comparison of two bitmaps has to leave it out.
            for (int other = 1; other <= kSlotCount; ++other) {
                EXPECT_FALSE(outline.intersects(layout.SlotRect(other)))
                    << scale << ": mark of " << slot << " over slot " << other;
                if (other != slot) {
                    EXPECT_FALSE(area.intersects(layout.SlotRect(other)))
                        << scale << ": " << slot << " and " << other;
                }
            }
        }
    }
}

TEST(TableLayout, TheHitTestFindsOnlyTheInsideOfACardThatLies) {
    for (const double scale : {1.0, 2.0}) {
        const TableLayout layout(scale);
        for (int slot = 1; slot <= kSlotCount; ++slot) {
            const QRect card = layout.CardRect(slot);
            // With twelve cards, slots 13 to 15 are empty and must give 0 even at their centre.
            const int cards = 12;
            const int hit = slot <= cards ? slot : 0;
            EXPECT_EQ(layout.SlotAt(card.center(), cards), hit);
            EXPECT_EQ(layout.SlotAt(card.topLeft() + QPoint(1, 1), cards), hit);
            EXPECT_EQ(layout.SlotAt(card.topLeft(), cards), 0) << "the edge is outside";
            // A QRect's last column is left + width - 1, so this point is the first one past the
            // right edge. Its y lies inside the card, so only the x can make it a miss.
            EXPECT_EQ(layout.SlotAt(card.topLeft() + QPoint(card.width(), 1), cards), 0);
            EXPECT_EQ(layout.SlotAt(card.center(), 0), 0) << "an empty table";
        }
    }
}

// The painter draws every figure's outline before any filling: that gives the
// picture of going figure by figure only while the figures lie apart, and the
// flood fill stays inside the card only while each figure lies on its face.
// A table that needs more than fifteen slots grows by columns of the designed step, and the
// button moves to the last one, at its designed place within the column.
TEST(TableLayout, AWiderTableAddsColumnsAndTakesTheButtonAlong) {
    // The count goes up in whole columns of three and never falls below 15: 17 cards take 18
    // slots. When more cards are needed, room for three more is added, so 12 stay within 15 and 15
    // go to 18. At 21 it stops growing, even if more are needed.
    const struct {
        int cards;
        bool moreNeeded;
        int slotCount;
    } inUse[] = {{0, false, 15},  {9, false, 15},  {12, false, 15}, {12, true, 15},
                 {15, false, 15}, {15, true, 18},  {17, false, 18}, {18, false, 18},
                 {18, true, 21},  {21, false, 21}, {21, true, 21}};
    for (const auto& c : inUse)
        EXPECT_EQ(SlotsInUse(c.cards, c.moreNeeded), c.slotCount) << c.cards << " " << c.moreNeeded;

    // Each added column moves the table's width, the button and the last card by 130: 659 becomes
    // 789, 553 becomes 683 and 540 becomes 670. Heights stay the same, and scale 2 doubles
    // everything.
    const struct {
        qreal scale;
        int slotCount;
        QSize table;
        QRect addCards;
        QRect lastCard;
    } layouts[] = {
        {1, 15, {659, 499}, {553, 232, 75, 25}, {540, 340, 100, 140}},
        {1, 18, {789, 499}, {683, 232, 75, 25}, {670, 340, 100, 140}},
        {1, 21, {919, 499}, {813, 232, 75, 25}, {800, 340, 100, 140}},
        {2, 18, {1578, 998}, {1366, 464, 150, 50}, {1340, 680, 200, 280}},
    };
    for (const auto& c : layouts) {
        SCOPED_TRACE(::testing::Message() << c.slotCount << " slots at " << c.scale);
        const TableLayout layout(c.scale, c.slotCount);
        EXPECT_EQ(layout.Slots(), c.slotCount);
        EXPECT_EQ(layout.TableSize(), c.table);
        EXPECT_EQ(layout.AddCardsRect(), c.addCards);
        EXPECT_EQ(layout.CardRect(c.slotCount), c.lastCard);
        EXPECT_TRUE(QRect(QPoint(0, 0), c.table).contains(layout.SlotRect(c.slotCount)));
        const QPoint inside = layout.CardRect(c.slotCount).center();
        EXPECT_EQ(layout.SlotAt(inside, c.slotCount), c.slotCount);
        // The same point with one card fewer: the slot is still part of the layout, but a hit
        // needs a card in it.
        EXPECT_EQ(layout.SlotAt(inside, c.slotCount - 1), 0) << "no card lies there";
    }
}

TEST(FigureGeometry, FiguresLieApartOnTheCardFaceAtEveryAmount) {
    const QRect face = TableLayout().CardBox();
    // Moving every side in by a pen's width leaves a strip of bare face between the figures and
    // the card's outline.
    const QRect inside = face.adjusted(kFigurePen, kFigurePen, -kFigurePen, -kFigurePen);
    for (int amount = 1; amount <= 3; ++amount) {
        for (int i = 0; i < amount; ++i) {
            const QRect area = FigureArea(amount, i);
            EXPECT_TRUE(inside.contains(area)) << amount << " figures, figure " << i;
            EXPECT_TRUE(area.contains(FigureBox(amount, i))) << amount << ", " << i;
            // The fill's start is an offset from the area's corner, so one constant has to land
            // inside the area for every amount and figure.
            EXPECT_TRUE(area.contains(area.topLeft() + kFillStart)) << amount << ", " << i;
            // One below the other, down the card's middle.
            EXPECT_EQ(area.center().x(), face.center().x()) << amount << ", " << i;
            // Each figure is compared with the one before it, so the first has nothing to compare
            // with.
            if (i > 0) {
                EXPECT_FALSE(area.intersects(FigureArea(amount, i - 1))) << amount << ", " << i;
            }
        }
    }
}
