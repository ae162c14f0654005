// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The table at a device pixel ratio above 1: the same table drawn with more
// pixels, in the client area's coordinates. How the figures look at such a
// scale is ZoomTest's matter.

#include <gtest/gtest.h>

#include <QImage>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "Colors.h"
#include "FigureBitmaps.h"
#include "GameState.h"
#include "PainterFixture.h"
#include "PixelRatio.h"
#include "SettingsRecord.h"
#include "TablePainter.h"

using namespace tryngo;

namespace {

using PixelSet = QSet<std::pair<int, int>>;

// Checks that a higher device pixel ratio adds pixels to the back buffer while slots, change
// rectangles and hit tests stay in logical coordinates. The first test covers the mapping
// functions alone; the others drive the fixture's painter through its ratio, layout and table
// state and compare the resulting pictures. A new state shows in the buffer only after a paint
// call, so each test sets the state first, then paints, then reads.
PixelSet Difference(const QImage& a, const QImage& b) {
    PixelSet points;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) points.insert({x, y});
    return points;
}

class HighDpiTest : public PainterFixture {
protected:
    // Returns the picture by value, so it keeps its pixels while the painter goes on drawing into
    // its buffer.
    QImage Table(qreal ratio) {
        painter.SetDevicePixelRatio(ratio);
        state.Table = kFifteenCards;
        state.Selection = QStringList{"2", "9", "13"};
        painter.PaintTable();
        return painter.BackBuffer();
    }
};

}  // namespace

TEST(PixelRatio, MapsDevicePixelsToLogicalOnesWithoutGaps) {
    // Whole ratios give n x n blocks; at 1.5 the blocks are 1 or 2 pixels.
    EXPECT_EQ(LogicalPixel(0, 2), 0);
    EXPECT_EQ(LogicalPixel(1, 2), 0);
    EXPECT_EQ(LogicalPixel(2, 2), 1);
    // These are the pixel centres divided by the ratio and rounded down: (1 + 0.5) / 1.5 = 1 and
    // (3 + 0.5) / 1.5 = 2.33, which gives 2.
    const int atOneAndAHalf[] = {0, 1, 1, 2, 3, 3, 4};
    for (int d = 0; d < 7; ++d) EXPECT_EQ(LogicalPixel(d, 1.5), atOneAndAHalf[d]) << d;
    for (const qreal ratio : {1.0, 1.1, 1.25, 4.0 / 3.0, 1.5, 1.75, 2.0, 2.5, 3.0}) {
        SCOPED_TRACE(ratio);
        // Moving one device pixel on may stay on the same logical pixel or reach the next. With a
        // ratio of at least 1 a larger step would mean a logical pixel that is never drawn.
        int previous = 0;
        for (int d = 0; d < 2000; ++d) {
            const int l = LogicalPixel(d, ratio);
            ASSERT_TRUE(l == previous || l == previous + 1)
                << "device " << d;  // no logical pixel left out
            previous = l;
        }
        for (int l = 0; l < 700; ++l) {
            // Tested from both sides: the pixel itself belongs to l and the one before it to l -
            // 1. For l = 0 this asks that device pixel -1 gives -1, so the mapping must round down
            // and not towards zero.
            const int first = FirstDevicePixel(l, ratio);
            ASSERT_EQ(LogicalPixel(first, ratio), l) << l;
            ASSERT_EQ(LogicalPixel(first - 1, ratio), l - 1) << l;
        }
        EXPECT_EQ(DeviceRect(QRect(0, 0, 659, 499), ratio).topLeft(), QPoint(0, 0));
    }
    // Whole ratios come out exact; unusable ones fall back.
    EXPECT_EQ(UsablePixelRatio(2.0000000001), 2);
    EXPECT_EQ(UsablePixelRatio(1.5), 1.5);
    EXPECT_EQ(UsablePixelRatio(0.5), 1);
    EXPECT_EQ(UsablePixelRatio(0), 1);
    EXPECT_EQ(UsablePixelRatio(std::numeric_limits<qreal>::quiet_NaN()), 1);
    EXPECT_EQ(UsablePixelRatio(std::numeric_limits<qreal>::infinity()), 1);
    // Too large a ratio is cut to the limit, unlike the infinite one, which falls back to 1.
    EXPECT_EQ(UsablePixelRatio(100), kLargestPixelRatio);
}

TEST_F(HighDpiTest, TheBackBufferHoldsTheScreensPixelsAndTheGeometryStaysLogical) {
    // screen is the ratio asked for and ratio the one in force: 0.75 is raised to 1 and 100 cut to
    // 4. Broken sizes become whole pixels, as 659 * 1.5 = 988.5 gives 989.
    const struct {
        qreal screen, ratio;
        QSize size;
    } cases[] = {{2, 2, {1318, 998}},   {1.5, 1.5, {989, 749}}, {1.25, 1.25, {824, 624}},
                 {3, 3, {1977, 1497}},  {1, 1, {659, 499}},     {0.75, 1, {659, 499}},
                 {100, 4, {2636, 1996}}};
    state.Table = kFifteenCards.mid(0, 12);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        painter.SetDevicePixelRatio(c.screen);
        // Emptied after the ratio is set, so that the count below covers PaintTable alone.
        changes.clear();
        painter.PaintTable();
        const QImage& buffer = painter.BackBuffer();
        EXPECT_EQ(buffer.devicePixelRatio(), c.ratio);
        EXPECT_EQ(buffer.size(), c.size);
        EXPECT_EQ(buffer.format(), QImage::Format_RGB32);
        // Changes are told in client coordinates, whatever the ratio.
        ASSERT_EQ(changes.size(), 1u);
        EXPECT_EQ(changes[0], QRect(0, 0, kTableWidth, kTableHeight));
        changes.clear();
        painter.PaintSelectionFrame(4, false);
        painter.PaintSlot(7);
        ASSERT_EQ(changes.size(), 2u);
        EXPECT_EQ(changes[0], TableLayout().SlotRect(4));
        EXPECT_EQ(changes[1], TableLayout().SlotRect(7));

        // The hit test does not know about device pixels.
        for (int slot = 1; slot <= 15; ++slot) {
            const QPoint o = TableLayout().CardOrigin(slot);
            // A card answers from one pixel inside its origin up to (99, 139); the origin itself
            // and (100, 140) belong to no slot. With twelve cards on the table, slots 13 to 15
            // give 0 throughout.
            EXPECT_EQ(SlotAtPoint(o.x(), o.y()), 0);
            EXPECT_EQ(SlotAtPoint(o.x() + 1, o.y() + 1), slot <= 12 ? slot : 0);
            EXPECT_EQ(SlotAtPoint(o.x() + 99, o.y() + 139), slot <= 12 ? slot : 0);
            EXPECT_EQ(SlotAtPoint(o.x() + 100, o.y() + 140), 0);
        }
    }
    // Only a change of ratio re-creates the buffer.
    EXPECT_FALSE(painter.SetDevicePixelRatio(4));
    // The last case asked for 100 and got 4, which is why 4 was no change just above, whereas 1.5
    // is one.
    EXPECT_TRUE(painter.SetDevicePixelRatio(1.5));
    EXPECT_FALSE(painter.SetDevicePixelRatio(1.5));
}

TEST_F(HighDpiTest, DrawingAndErasingAFrameMatchesPaintSlotAtEveryRatio) {
    settings.SelectedColor = 0x00FFFF;
    for (const auto& [zoom, ratio] : {std::pair{1.0, 1.25},
                                      {1.0, 1.5},
                                      {1.0, 2.0},
                                      {1.25, 1.0},
                                      {2.0, 1.0},
                                      {4.0, 1.0},
                                      {1.5, 2.0}}) {
        // The first, a middle and the last of the fifteen slots, as rounding at a broken ratio can
        // differ with the position.
        for (const int slot : {1, 8, 15}) {
            SCOPED_TRACE(std::to_string(zoom) + " x " + std::to_string(ratio) + " slot " +
                         std::to_string(slot));
            painter.SetLayout(TableLayout(zoom));
            painter.SetDevicePixelRatio(ratio);
            state.Table = kFifteenCards;
            state.Selection = QStringList{QString::number(slot)};
            painter.PaintTable();
            // A copy, needed because the next PaintTable draws over the buffer.
            const QImage selected = painter.BackBuffer();
            state.Selection.clear();
            painter.PaintTable();
            const QImage unselected = painter.BackBuffer();

            // The buffer shows the table without a selection at this point. Drawing the frame
            // alone must reproduce the fully painted selected table, and erasing it must bring
            // back every pixel of the other, with no trace at the frame's edges.
            painter.PaintSelectionFrame(slot, false);
            EXPECT_EQ(painter.BackBuffer(), selected);
            painter.PaintSelectionFrame(slot, true);
            EXPECT_EQ(painter.BackBuffer(), unselected);
        }
    }
}

TEST_F(HighDpiTest, AnEmptySlotWipesItsWholeAreaAtEveryRatio) {
    for (const qreal ratio : {1.25, 1.5, 2.0}) {
        SCOPED_TRACE(ratio);
        const QImage full = Table(ratio);
        // Only twelve cards remain, so slot 13 is empty, though the selection still lists 13. Just
        // that slot is painted again, and the other pixels are those of the full table.
        state.Table = kFifteenCards.mid(0, 12);
        painter.PaintSlot(13);
        const QImage& after = painter.BackBuffer();
        // Every device pixel showing the slot's logical area is background now,
        // and nothing outside it changed.
        const QRect area = DeviceRect(TableLayout().SlotRect(13), ratio);
        // Changes are held against the painter's own device rectangle for the slot, while the wipe
        // below is checked over the area DeviceRect gives.
        for (const auto& [x, y] : Difference(full, after))
            ASSERT_TRUE(painter.SlotDeviceRect(13, ratio).contains(x, y)) << x << "," << y;
        // QRect's bottom and right are the last row and column inside it, hence <= in both loops.
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                ASSERT_EQ(after.pixel(x, y), Rgb(settings.BackgroundColor)) << x << "," << y;
    }
}
