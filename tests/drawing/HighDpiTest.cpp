// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The table at a device pixel ratio above 1: the same table drawn with more
// pixels, every figure bitmap magnified by whole pixels, no blended colours,
// and every filling kept inside its outline.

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

const int kFigureTops[4][3] = {{}, {66}, {46, 81}, {31, 66, 101}};

using PixelSet = QSet<std::pair<int, int>>;

PixelSet Difference(const QImage& a, const QImage& b) {
    PixelSet points;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) points.insert({x, y});
    return points;
}

// The device pixels whose logical pixel lies in a set of logical pixels: what
// nearest-neighbour magnification of that set gives.
PixelSet Magnified(const PixelSet& logical, QSize deviceSize, qreal ratio) {
    PixelSet device;
    for (int y = 0; y < deviceSize.height(); ++y)
        for (int x = 0; x < deviceSize.width(); ++x)
            if (logical.contains({LogicalPixel(x, ratio), LogicalPixel(y, ratio)}))
                device.insert({x, y});
    return device;
}

class HighDpiTest : public PainterFixture {
protected:
    // The slot as PaintSlot paints the given card there at a ratio.
    QImage CardPicture(const QString& code, qreal ratio, int slot = 1, bool selected = false) {
        painter.SetDevicePixelRatio(ratio);
        return PainterFixture::CardPicture(code, slot, selected);
    }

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
    const int atOneAndAHalf[] = {0, 1, 1, 2, 3, 3, 4};
    for (int d = 0; d < 7; ++d) EXPECT_EQ(LogicalPixel(d, 1.5), atOneAndAHalf[d]) << d;
    for (const qreal ratio : {1.0, 1.1, 1.25, 4.0 / 3.0, 1.5, 1.75, 2.0, 2.5, 3.0}) {
        SCOPED_TRACE(ratio);
        int previous = 0;
        for (int d = 0; d < 2000; ++d) {
            const int l = LogicalPixel(d, ratio);
            ASSERT_TRUE(l == previous || l == previous + 1)
                << "device " << d;  // no logical pixel left out
            previous = l;
        }
        for (int l = 0; l < 700; ++l) {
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
    EXPECT_EQ(UsablePixelRatio(100), kLargestPixelRatio);
}

TEST_F(HighDpiTest, TheBackBufferHoldsTheScreensPixelsAndTheGeometryStaysLogical) {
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
            EXPECT_EQ(SlotAtPoint(o.x(), o.y()), 0);
            EXPECT_EQ(SlotAtPoint(o.x() + 1, o.y() + 1), slot <= 12 ? slot : 0);
            EXPECT_EQ(SlotAtPoint(o.x() + 99, o.y() + 139), slot <= 12 ? slot : 0);
            EXPECT_EQ(SlotAtPoint(o.x() + 100, o.y() + 140), 0);
        }
    }
    // Only a change of ratio re-creates the buffer.
    EXPECT_FALSE(painter.SetDevicePixelRatio(4));
    EXPECT_TRUE(painter.SetDevicePixelRatio(1.5));
    EXPECT_FALSE(painter.SetDevicePixelRatio(1.5));
}

TEST_F(HighDpiTest, TheTableAtTwoScaledDownIsTheTableAtOneExceptAlongCurves) {
    const QImage one = Table(1);
    const QImage two = Table(2);
    // Scaled down by two: a pixel agrees when all four pixels of its 2 x 2
    // block have its 1x colour, so an edge half a block out of place counts.
    PixelSet differ;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x)
            for (const QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
                if (two.pixel(2 * x + d.x(), 2 * y + d.y()) != one.pixel(x, y))
                    differ.insert({x, y});

    // Straight edges, figure bitmaps and fillings come out the same. The rounded
    // corners and the ovals are drawn finer and so may differ (about 0.6 % of
    // the table does), but on no more than 1 % of it and only within 2 pixels
    // of a change of colour in the 1x table.
    EXPECT_LE(differ.size(), one.width() * one.height() / 100);
    auto nearAnEdge = [&one](int x, int y) {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const QPoint n(x + dx, y + dy);
                if (one.rect().contains(n) && one.pixel(n) != one.pixel(x, y)) return true;
            }
        return false;
    };
    for (const auto& [x, y] : differ) ASSERT_TRUE(nearAnEdge(x, y)) << x << "," << y;
    // Rectangles, waves and their fillings have no curve at all.
    for (const int slot : {1, 3, 5, 6, 7, 9, 10, 11, 13, 14, 15}) {
        const QPoint o = TableLayout().CardOrigin(slot);
        for (const auto& [x, y] : differ)
            ASSERT_FALSE(QRect(o + QPoint(9, 9), QSize(82, 122)).contains(x, y))
                << "slot " << slot << " at " << x << "," << y;
    }
}

TEST_F(HighDpiTest, NoColourIsBlendedAtAnyRatio) {
    settings.SelectedColor = 0x00FFFF;  // stands out from every other colour
    const QSet<QRgb> palette = {Rgb(settings.BackgroundColor),
                                Rgb(settings.CardColor),
                                Rgb(settings.SelectedColor),
                                Rgb(settings.FigureColors[1]),
                                Rgb(settings.FigureColors[2]),
                                Rgb(settings.FigureColors[3]),
                                qRgb(255, 255, 255)};
    for (const qreal ratio : {1.25, 1.5, 2.0, 3.0}) {
        const QImage table = Table(ratio);
        for (int y = 0; y < table.height(); ++y)
            for (int x = 0; x < table.width(); ++x)
                ASSERT_TRUE(palette.contains(table.pixel(x, y)))
                    << "ratio " << ratio << " at " << x << "," << y;
    }
}

TEST_F(HighDpiTest, FiguresAndFillingsAreTheOneTimePixelsMagnified) {
    // At any ratio a wave is its bitmap magnified, and the filling of a wave or
    // a rectangle covers exactly the device pixels of the 1x filling. The
    // rectangle's pens are placed by QPainter, which at 1.25 rounds some
    // edges a pixel the other way; that ratio is left to the next test.
    const struct {
        const char* shape;
        std::vector<qreal> ratios;
    } cases[] = {{"3", {1.25, 1.5, 2, 3}}, {"1", {1.5, 2, 3}}};
    for (const auto& c : cases) {
        for (const int amount : {1, 2, 3}) {
            const auto code = [&](int filling) {
                return QStringLiteral("2%1%2%3").arg(amount).arg(filling).arg(c.shape);
            };
            const QImage open1 = CardPicture(code(1), 1);
            const PixelSet inside1 = Difference(open1, CardPicture(code(2), 1));
            for (const qreal ratio : c.ratios) {
                SCOPED_TRACE(code(1).toStdString() + " and solid at " + std::to_string(ratio));
                const QImage open = CardPicture(code(1), ratio);
                const QImage solid = CardPicture(code(2), ratio);
                EXPECT_EQ(Difference(open, solid), Magnified(inside1, open.size(), ratio));
                // The figures themselves: every device pixel in a figure's
                // box shows the 1x pixel it stands for.
                for (const int top : kFigureTops[amount]) {
                    const QRect box = DeviceRect(QRect(31, top, 50, 25), ratio);
                    for (int y = box.top(); y <= box.bottom(); ++y)
                        for (int x = box.left(); x <= box.right(); ++x)
                            ASSERT_EQ(open.pixel(x, y),
                                      open1.pixel(LogicalPixel(x, ratio), LogicalPixel(y, ratio)))
                                << x << "," << y;
                }
            }
        }
    }
}

TEST_F(HighDpiTest, EveryFillingStaysInsideItsOutline) {
    // Every shape and amount, solid and dotted, in two colours, at three ratios:
    // 54 pictures per ratio, each checked against the same card left open.
    const QRgb card = Rgb(settings.CardColor);
    auto inAny = [](const std::vector<QRect>& rects, int x, int y) {
        return std::any_of(rects.begin(), rects.end(),
                           [x, y](const QRect& r) { return r.contains(x, y); });
    };
    for (const qreal ratio : {1.25, 1.5, 2.0}) {
        const QRect face = DeviceRect(QRect(9, 9, 94, 134), ratio);
        for (const QString code :
             {"1121", "1221", "1321", "3122", "3222", "3322", "1123", "1223", "1323", "3121",
              "3221", "3321", "1122", "1222", "1322", "3123", "3223", "3323"}) {
            const int color = code.left(1).toInt();
            const int amount = code.mid(1, 1).toInt();
            const QRgb figure = Rgb(settings.FigureColors[color]);
            std::vector<QRect> boxes, outlines;
            for (const int top : kFigureTops[amount]) {
                boxes.push_back(DeviceRect(QRect(31, top, 50, 25), ratio));
                outlines.push_back(DeviceRect(QRect(27, top - 4, 58, 33), ratio));
            }
            QString open = code;
            open[2] = u'1';
            const QImage openPicture = CardPicture(open, ratio);
            for (const QChar filling : {u'2', u'3'}) {
                QString filled = code;
                filled[2] = filling;
                SCOPED_TRACE(filled.toStdString() + " at " + std::to_string(ratio));
                const QImage picture = CardPicture(filled, ratio);
                const PixelSet painted = Difference(openPicture, picture);
                ASSERT_GT(painted.size(), 100 * amount * ratio * ratio);
                for (const auto& [x, y] : painted) {
                    // Only the card face inside a figure's box is painted...
                    ASSERT_EQ(openPicture.pixel(x, y), card) << x << "," << y;
                    ASSERT_TRUE(inAny(boxes, x, y)) << x << "," << y;
                    // ... and the painted area is closed all round by the
                    // outline, so the fill did not run out through a gap.
                    for (const QPoint n :
                         {QPoint(x + 1, y), QPoint(x - 1, y), QPoint(x, y + 1), QPoint(x, y - 1)})
                        ASSERT_TRUE(painted.contains({n.x(), n.y()}) ||
                                    openPicture.pixel(n) == figure)
                            << "leaves the outline at " << n.x() << "," << n.y();
                    // The dots are the 1x brush's pixels, aligned with the slot.
                    const QRgb expected = filling == u'2' ? figure
                                                          : figures.DotBrushes[color].pixel(
                                                                LogicalPixel(x, ratio) % 8,
                                                                LogicalPixel(y, ratio) % 8);
                    ASSERT_EQ(picture.pixel(x, y), expected) << x << "," << y;
                }
                // Away from the figures the face keeps its colour.
                for (int y = face.top(); y <= face.bottom(); ++y)
                    for (int x = face.left(); x <= face.right(); ++x)
                        if (!inAny(outlines, x, y)) {
                            ASSERT_EQ(picture.pixel(x, y), card) << x << "," << y;
                        }
            }
        }
    }
}

TEST_F(HighDpiTest, TheDotBrushAtTwoIsTheOneTimeBrushWithEveryPixelDoubled) {
    const QImage one = CardPicture("3133", 1);
    const QImage two = CardPicture("3133", 2);
    const PixelSet inside1 = Difference(CardPicture("3113", 1), one);
    ASSERT_EQ(inside1.size(), 488);
    for (const auto& [x, y] : inside1)
        for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx)
                ASSERT_EQ(two.pixel(2 * x + dx, 2 * y + dy), one.pixel(x, y)) << x << "," << y;
    // So the pattern repeats every 16 device pixels, from the slot's corner.
    for (const auto& [x, y] : inside1) {
        const int X = 2 * x, Y = 2 * y;
        ASSERT_EQ(two.pixel(X, Y), figures.DotBrushes[3].pixel((X / 2) % 8, (Y / 2) % 8));
    }
    // And the same card shows the same dots in a slot at another place.
    EXPECT_EQ(CardPicture("3133", 2, 11), two);
}

TEST_F(HighDpiTest, DrawingAndErasingAFrameMatchesPaintSlotAtEveryRatio) {
    settings.SelectedColor = 0x00FFFF;
    for (const qreal ratio : {1.25, 1.5, 2.0}) {
        for (const int slot : {1, 8, 15}) {
            SCOPED_TRACE(std::to_string(ratio) + " slot " + std::to_string(slot));
            painter.SetDevicePixelRatio(ratio);
            state.Table = kFifteenCards;
            state.Selection = QStringList{QString::number(slot)};
            painter.PaintTable();
            const QImage selected = painter.BackBuffer();
            state.Selection.clear();
            painter.PaintTable();
            const QImage unselected = painter.BackBuffer();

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
        state.Table = kFifteenCards.mid(0, 12);
        painter.PaintSlot(13);
        const QImage& after = painter.BackBuffer();
        // Every device pixel showing the slot's logical area is background now,
        // and nothing outside it changed.
        const QRect area = DeviceRect(TableLayout().SlotRect(13), ratio);
        for (const auto& [x, y] : Difference(full, after))
            ASSERT_TRUE(painter.SlotDeviceRect(13, ratio).contains(x, y)) << x << "," << y;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                ASSERT_EQ(after.pixel(x, y), Rgb(settings.BackgroundColor)) << x << "," << y;
    }
}
