// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QImage>
#include <QSet>
#include <algorithm>
#include <string>
#include <vector>

#include "Colors.h"
#include "FigureBitmaps.h"
#include "GameState.h"
#include "PainterFixture.h"
#include "PixelRatio.h"
#include "SettingsRecord.h"
#include "TableColorSets.h"
#include "TablePainter.h"

using namespace tryngo;

namespace {

class TablePainterTest : public PainterFixture {
protected:
    void Rebuild() { RebuildFigureBitmaps(figures, settings); }
};

bool AllOf(const QImage& image, const QRect& area, QRgb color) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != color) return false;
    return true;
}

// Pixels where the two pictures differ.
QSet<std::pair<int, int>> Difference(const QImage& a, const QImage& b) {
    QSet<std::pair<int, int>> points;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) points.insert({x, y});
    return points;
}

using PixelSet = QSet<std::pair<int, int>>;

// The pixels of one colour within an area.
PixelSet PixelsOf(const QImage& image, QRgb color, const QRect& area) {
    PixelSet points;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) == color) points.insert({x, y});
    return points;
}

// The pixels that differ from their mirror image about the middle of area,
// left to right or top to bottom.
PixelSet Asymmetric(const PixelSet& shape, const QRect& area) {
    PixelSet odd;
    for (const auto& [x, y] : shape) {
        const int mirrorX = area.left() + area.right() - x;
        const int mirrorY = area.top() + area.bottom() - y;
        if (!shape.contains({mirrorX, y}) || !shape.contains({x, mirrorY})) odd.insert({x, y});
    }
    return odd;
}

std::string Listed(const PixelSet& points) {
    std::string text;
    for (const auto& [x, y] : points) text += " " + std::to_string(x) + "," + std::to_string(y);
    return text;
}

}  // namespace

TEST_F(TablePainterTest, SlotsLieDownTheColumns) {
    const int xs[] = {20, 150, 280, 410, 540};
    const int ys[] = {20, 180, 340};
    for (int slot = 1; slot <= 15; ++slot) {
        EXPECT_EQ(TableLayout().CardOrigin(slot), QPoint(xs[(slot - 1) / 3], ys[(slot - 1) % 3]))
            << slot;
        const QRect area = TableLayout().SlotRect(slot);
        EXPECT_EQ(area, QRect(TableLayout().CardOrigin(slot) - QPoint(6, 6), QSize(112, 152)));
        EXPECT_TRUE(QRect(14, 14, 632, 472).contains(area)) << slot;
        for (int other = slot + 1; other <= 15; ++other)
            EXPECT_FALSE(area.intersects(TableLayout().SlotRect(other))) << slot << " " << other;
    }
}

TEST_F(TablePainterTest, SlotAtPointHitsOnlyStrictlyInsideACardThatLies) {
    const struct {
        int dx, dy;  // from the slot origin
        bool hit;
    } points[] = {
        {0, 0, false},    {1, 1, true},     {99, 139, true},  {100, 140, false}, {50, 0, false},
        {50, 1, true},    {0, 70, false},   {1, 70, true},    {99, 70, true},    {100, 70, false},
        {50, 139, true},  {50, 140, false}, {115, 70, false}, {50, 150, false},  {-5, -5, false},
        {129, 70, false}, {50, 159, false},
    };
    state.Table = kFifteenCards.mid(0, 12);
    for (int slot = 1; slot <= 15; ++slot) {
        const QPoint o = TableLayout().CardOrigin(slot);
        for (const auto& p : points) {
            const int expected = p.hit && slot <= 12 ? slot : 0;
            EXPECT_EQ(SlotAtPoint(o.x() + p.dx, o.y() + p.dy), expected)
                << "slot " << slot << " at +" << p.dx << ",+" << p.dy;
        }
    }
    state.Table = kFifteenCards;
    EXPECT_EQ(SlotAtPoint(541, 21), 13);
    EXPECT_EQ(SlotAtPoint(639, 479), 15);

    state.Table.clear();
    for (int y = 0; y < kTableHeight; y += 7)
        for (int x = 0; x < kTableWidth; x += 7) ASSERT_EQ(SlotAtPoint(x, y), 0);
}

TEST_F(TablePainterTest, AnEmptySlotIsAPlainBlockOfBackgroundEvenWhenSelected) {
    state.Table = kFifteenCards;
    state.Selection = QStringList{"13"};
    painter.PaintTable();
    const QImage before = painter.BackBuffer();

    state.Table = kFifteenCards.mid(0, 12);
    changes.clear();
    painter.PaintSlot(13);
    EXPECT_TRUE(AllOf(Slot(13), QRect(0, 0, 112, 152), Rgb(settings.BackgroundColor)));
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], TableLayout().SlotRect(13));
    // Nothing outside the slot changed.
    for (const auto& [x, y] : Difference(before, painter.BackBuffer()))
        ASSERT_TRUE(TableLayout().SlotRect(13).contains(x, y)) << x << "," << y;
}

TEST_F(TablePainterTest, FillingsPaintTheInsideOfEveryShape) {
    const int expectedInside[] = {0, 44 * 14, 472, 488};  // rectangle, oval, wave
    for (const QString shape : {"1", "2", "3"}) {
        SCOPED_TRACE(shape.toStdString());
        const QImage open = CardPicture(QStringLiteral("211") + shape, 5);
        const QImage solid = CardPicture(QStringLiteral("212") + shape, 5);
        const QImage dotted = CardPicture(QStringLiteral("213") + shape, 5);
        const QRgb figure = Rgb(settings.FigureColors[2]);
        const QRgb card = Rgb(settings.CardColor);

        // The solid filling paints exactly the inside: card face inside the
        // figure in the open picture, bounded all round by the figure colour.
        const auto inside = Difference(open, solid);
        ASSERT_FALSE(inside.isEmpty());
        EXPECT_TRUE(inside.contains({56, 76})) << "the fill's start point";
        EXPECT_EQ(inside.size(), expectedInside[shape.toInt()]);
        for (const auto& [x, y] : inside) {
            EXPECT_EQ(open.pixel(x, y), card);
            EXPECT_EQ(solid.pixel(x, y), figure);
            EXPECT_TRUE(QRect(31, 66, 50, 25).contains(x, y));
            for (QPoint n :
                 {QPoint(x + 1, y), QPoint(x - 1, y), QPoint(x, y + 1), QPoint(x, y - 1)})
                EXPECT_TRUE(inside.contains({n.x(), n.y()}) || open.pixel(n) == figure)
                    << "leaves the outline at " << n.x() << "," << n.y();
        }

        // The dotted filling paints the same pixels with the dot brush, aligned
        // with the slot bitmap's corner, white included.
        const auto dottedDiff = Difference(open, dotted);
        for (const auto& point : dottedDiff) EXPECT_TRUE(inside.contains(point));
        for (const auto& [x, y] : inside)
            ASSERT_EQ(dotted.pixel(x, y), figures.DotBrushes[2].pixel(x % 8, y % 8))
                << x << "," << y;

        // The same card looks the same in a slot at another distance from the
        // back buffer's corner.
        EXPECT_EQ(CardPicture(QStringLiteral("213") + shape, 11), dotted);
    }
}

TEST_F(TablePainterTest, FiguresSitInTheirBoxes) {
    // Rectangles with a 5-pixel outline centred on the box's outline.
    const struct {
        const char* code;
        std::vector<int> tops;
    } cases[] = {{"1121", {66}}, {"1221", {46, 81}}, {"1321", {31, 66, 101}}};
    const QRgb figure = Rgb(settings.FigureColors[1]);
    for (const auto& c : cases) {
        const QImage picture = CardPicture(c.code);
        int figurePixels = 0;
        for (int y = 0; y < 152; ++y)
            for (int x = 0; x < 112; ++x)
                if (picture.pixel(x, y) == figure) ++figurePixels;
        EXPECT_EQ(figurePixels, 54 * 24 * static_cast<int>(c.tops.size())) << c.code;
        for (int top : c.tops)
            EXPECT_TRUE(AllOf(picture, QRect(29, top - 2, 54, 24), figure)) << c.code << " " << top;
    }

    // Ovals and waves of every amount: the figure colour on the card is
    // exactly one figure, as a lone figure shows it, at each of the tops.
    const QRect slot(0, 0, 112, 152);
    for (const QChar shape : {u'2', u'3'}) {
        const PixelSet lone = PixelsOf(CardPicture(QStringLiteral("111") + shape), figure, slot);
        ASSERT_FALSE(lone.isEmpty());
        for (const auto& c : cases) {
            QString code = QLatin1String(c.code);
            code[2] = u'1';  // open: the outline alone
            code[3] = shape;
            SCOPED_TRACE(code.toStdString());
            PixelSet expected;
            for (const int top : c.tops)
                for (const auto& [x, y] : lone) expected.insert({x, y - 66 + top});
            EXPECT_EQ(PixelsOf(CardPicture(code), figure, slot), expected);
        }
    }
    // A lone wave is its figure bitmap at the figure column, 66 down.
    const QImage wave = CardPicture("1113");
    for (int y = 0; y < 152; ++y)
        for (int x = 0; x < 112; ++x) {
            const QPoint inBitmap(x - 31, y - 66);
            const bool drawn = figures.WaveFigures[1].rect().contains(inBitmap) &&
                               figures.WaveFigures[1].pixel(inBitmap) != qRgb(255, 255, 255);
            ASSERT_EQ(wave.pixel(x, y) == figure, drawn) << x << "," << y;
        }
    // A lone oval fills the 54 x 24 box that a rectangle's outline covers and
    // touches each of its four sides.
    const PixelSet oval = PixelsOf(CardPicture("1112"), figure, slot);
    QRect bounds;
    for (const auto& [x, y] : oval) bounds |= QRect(x, y, 1, 1);
    EXPECT_EQ(bounds, QRect(29, 64, 54, 24));
}

TEST_F(TablePainterTest, EveryRoundShapeIsItsOwnMirrorImage) {
    // The ovals of every amount, open and solid; the card face, with figures
    // in the card colour so that it shows alone; and the selection frame in a
    // colour of its own. Each is compared with its mirror image about its own
    // middle: ovals about their box, face and frame about the slot's middle.
    // At 1x exactly; at other ratios the edges are smoothed, and a pixel of an
    // edge may come out a shade off its mirror image, but no more than that.
    settings.SelectedColor = 0x00FFFF;
    settings.FigureColors[3] = settings.CardColor;
    Rebuild();
    const int tops[4][3] = {{}, {66}, {46, 81}, {31, 66, 101}};
    for (const qreal ratio : {1.0, 2.0, 3.0}) {
        painter.SetDevicePixelRatio(ratio);
        const auto device = [ratio](const QRect& logical) { return DeviceRect(logical, ratio); };
        const auto symmetric = [ratio](const PixelSet& shape, const QRect& area) {
            const PixelSet odd = Asymmetric(shape, area);
            return ratio == 1 ? odd.isEmpty() : odd.size() <= shape.size() / 100;
        };
        for (const int amount : {1, 2, 3})
            for (const char filling : {'1', '2'}) {
                const QString code = QStringLiteral("1%1%2%3").arg(amount).arg(filling).arg(2);
                const QImage picture = CardPicture(code);
                for (int i = 0; i < amount; ++i) {
                    SCOPED_TRACE(code.toStdString() + " figure " + std::to_string(i) + " at " +
                                 std::to_string(ratio));
                    const QRect area = device(QRect(29, tops[amount][i] - 2, 54, 24));
                    const PixelSet shape = PixelsOf(picture, Rgb(settings.FigureColors[1]), area);
                    EXPECT_GT(shape.size(), 100 * ratio * ratio);
                    EXPECT_TRUE(symmetric(shape, area)) << Listed(Asymmetric(shape, area));
                }
            }
        SCOPED_TRACE(ratio);
        const QRect slot = device(QRect(0, 0, 112, 152));
        const PixelSet face = PixelsOf(CardPicture("3111", 1, true), Rgb(settings.CardColor), slot);
        // The face covers its box and its outline, less the rounded corners.
        EXPECT_GT(face.size(), 100 * 140 * ratio * ratio);
        EXPECT_LT(face.size(), 104 * 144 * ratio * ratio);
        EXPECT_TRUE(symmetric(face, slot)) << Listed(Asymmetric(face, slot));
        const PixelSet frame =
            PixelsOf(CardPicture("3111", 1, true), Rgb(settings.SelectedColor), slot);
        EXPECT_GT(frame.size(), 4 * (112 + 152) * ratio * ratio);
        EXPECT_TRUE(symmetric(frame, slot)) << Listed(Asymmetric(frame, slot));
    }
}

TEST_F(TablePainterTest, AFigureInTheCardColourVanishes) {
    settings.FigureColors[3] = settings.CardColor;
    Rebuild();
    for (const char* code :
         {"3311", "3321", "3331", "3312", "3322", "3332", "3313", "3323", "3333"}) {
        const QImage picture = CardPicture(code);
        EXPECT_TRUE(AllOf(picture, QRect(9, 9, 94, 134), Rgb(settings.CardColor))) << code;
    }
}

TEST_F(TablePainterTest, AWhiteFigureFillsNoMoreThanItsBox) {
    settings.FigureColors[1] = 0xFFFFFF;
    Rebuild();
    const QRgb white = qRgb(255, 255, 255);
    const QRgb card = Rgb(settings.CardColor);
    for (const char* code : {"1223", "1233"}) {
        SCOPED_TRACE(code);
        const QImage picture = CardPicture(code);
        // The wave leaves no outline, so its whole box is filled; all else is face.
        for (const QRect box : {QRect(31, 46, 50, 25), QRect(31, 81, 50, 25)})
            EXPECT_TRUE(AllOf(picture, box, white));
        int whitePixels = 0;
        for (int y = 0; y < 152; ++y)
            for (int x = 0; x < 112; ++x)
                if (picture.pixel(x, y) == white) ++whitePixels;
        EXPECT_EQ(whitePixels, 2 * 50 * 25);
        EXPECT_TRUE(AllOf(picture, QRect(9, 9, 94, 36), card));
        EXPECT_TRUE(AllOf(picture, QRect(9, 107, 94, 36), card));
    }
    // The open wave in white is not there at all.
    EXPECT_TRUE(AllOf(CardPicture("1213"), QRect(9, 9, 94, 134), card));
    // A white rectangle is drawn and filled like any other colour.
    EXPECT_TRUE(AllOf(CardPicture("1121"), QRect(29, 64, 54, 24), white));
}

TEST_F(TablePainterTest, ASelectedCardHasAFrameInTheSelectedColour) {
    const QImage plain = CardPicture("2222", 8);
    const QImage selected = CardPicture("2222", 8, true);
    const QRgb background = Rgb(settings.BackgroundColor);
    const QRgb frame = Rgb(settings.SelectedColor);
    for (const QPoint p : {QPoint(0, 76), QPoint(2, 76), QPoint(111, 76), QPoint(56, 0),
                           QPoint(56, 151), QPoint(109, 76), QPoint(56, 149)}) {
        EXPECT_EQ(plain.pixel(p), background) << p.x() << "," << p.y();
        EXPECT_EQ(selected.pixel(p), frame) << p.x() << "," << p.y();
    }
    // Only the margin changes: the face and its figures are the same.
    for (const auto& [x, y] : Difference(plain, selected))
        EXPECT_FALSE(QRect(9, 9, 94, 134).contains(x, y)) << x << "," << y;
    // The corners outside the rounded frame stay background.
    EXPECT_EQ(selected.pixel(0, 0), background);
    EXPECT_EQ(selected.pixel(111, 151), background);
}

TEST_F(TablePainterTest, DrawingAndErasingAFrameMatchesPaintSlotExactly) {
    TableColors designed = TableColorsIn(settings);
    designed.selected = 0x00FFFF;  // stands out from every other colour
    // High contrast lines its frame on the card's side.
    for (const TableColors& colors : {designed, TableColorsOf(ColorSet::HighContrast)}) {
        PutTableColors(settings, colors);
        Rebuild();
        for (const int slot : {1, 8, 15}) {
            for (const char* code : {"1111", "2232", "3323"}) {
                SCOPED_TRACE(std::to_string(slot) + " " + code + " card " +
                             std::to_string(colors.card));
                state.Table = kFifteenCards;
                state.Table[slot - 1] = code;
                state.Selection = QStringList{QString::number(slot)};
                painter.PaintTable();
                const QImage selected = painter.BackBuffer();
                state.Selection.clear();
                painter.PaintTable();
                const QImage unselected = painter.BackBuffer();

                changes.clear();
                painter.PaintSelectionFrame(slot, false);
                EXPECT_EQ(painter.BackBuffer(), selected);
                painter.PaintSelectionFrame(slot, true);
                EXPECT_EQ(painter.BackBuffer(), unselected);
                ASSERT_EQ(changes.size(), 2u);
                EXPECT_EQ(changes[0], TableLayout().SlotRect(slot));
                EXPECT_EQ(changes[1], TableLayout().SlotRect(slot));
            }
        }
    }
}

// In high contrast the frame stands out at 7:1 wherever one colour meets another on the way
// from the table across the frame to the card; no one colour could do that from both.
TEST_F(TablePainterTest, HighContrastFrameStandsOutFromTableAndCard) {
    const TableColors colors = TableColorsOf(ColorSet::HighContrast);
    PutTableColors(settings, colors);
    Rebuild();
    const QImage selected = CardPicture("2222", 8, true);
    const struct {
        QPoint from, step;
    } ways[] = {
        {QPoint(0, 76), QPoint(1, 0)}, {QPoint(111, 76), QPoint(-1, 0)},
        {QPoint(56, 0), QPoint(0, 1)}, {QPoint(56, 151), QPoint(0, -1)},
        {QPoint(2, 2), QPoint(1, 1)},  // across a corner
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(std::to_string(way.from.x()) + "," + std::to_string(way.from.y()));
        std::vector<QRgb> met{Rgb(colors.background)};
        QPoint p = way.from;
        for (int i = 0; i < 12 && met.back() != Rgb(colors.card); ++i, p += way.step)
            if (selected.pixel(p) != met.back()) met.push_back(selected.pixel(p));
        ASSERT_EQ(met.back(), Rgb(colors.card)) << "the card is reached";
        EXPECT_NE(std::find(met.begin(), met.end(), Rgb(colors.selected)), met.end())
            << "the frame is there";
        for (std::size_t i = 1; i < met.size(); ++i)
            EXPECT_GE(ContrastRatio(FromQColor(QColor(met[i - 1])), FromQColor(QColor(met[i]))),
                      kFrameContrast)
                << std::hex << met[i - 1] << " against " << met[i];
    }
}

// Between the dots of a dotted filling lies white, as designed, except on the dark table's
// cards, where the dots lie on the card's own colour: nothing there outshines the figures.
TEST_F(TablePainterTest, DotsLieOnWhiteExceptOnTheDarkTable) {
    const struct {
        ColorSet set;
        bool onCard;
    } sets[] = {
        {ColorSet::Classic, false},
        {ColorSet::DarkTable, true},
        {ColorSet::HighContrast, false},
    };
    for (const qreal ratio : {1.0, 2.0}) {
        painter.SetDevicePixelRatio(ratio);
        for (const auto& set : sets) {
            SCOPED_TRACE("set " + std::to_string(static_cast<int>(set.set)) + " at " +
                         std::to_string(ratio));
            const TableColors colors = TableColorsOf(set.set);
            PutTableColors(settings, colors);
            Rebuild();
            // A dotted rectangle in colour 2: the inside of its outline.
            const QImage slot = CardPicture("2131");
            const QRect inside(QPointF(37 * ratio, 72 * ratio).toPoint(),
                               QSizeF(38 * ratio, 8 * ratio).toSize());
            QSet<QRgb> seen;
            for (int y = inside.top(); y <= inside.bottom(); ++y)
                for (int x = inside.left(); x <= inside.right(); ++x) seen.insert(slot.pixel(x, y));
            const QRgb gap = set.onCard ? Rgb(colors.card) : qRgb(255, 255, 255);
            EXPECT_EQ(seen, (QSet<QRgb>{Rgb(colors.figures[2]), gap}));
        }
    }
}

TEST_F(TablePainterTest, PaintTableRepaintsBackgroundAndEverySlot) {
    state.Table = kFifteenCards;
    painter.PaintTable();
    settings.BackgroundColor = 0x00FF00;
    state.Table = kFifteenCards.mid(0, 12);
    state.Selection = QStringList{"2", "12"};
    changes.clear();
    painter.PaintTable();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], QRect(0, 0, kTableWidth, kTableHeight));

    const QImage table = painter.BackBuffer();
    EXPECT_EQ(table.size(), QSize(kTableWidth, kTableHeight));
    EXPECT_EQ(table.format(), QImage::Format_RGB32);
    // Every slot looks as PaintSlot paints it on its own.
    for (int slot = 1; slot <= 15; ++slot) {
        const QImage fromTable = table.copy(TableLayout().SlotRect(slot));
        painter.PaintSlot(slot);
        EXPECT_EQ(Slot(slot), fromTable) << slot;
    }
    // Outside the slots there is only background.
    for (int y = 0; y < kTableHeight; ++y) {
        for (int x = 0; x < kTableWidth; ++x) {
            bool inSlot = false;
            for (int slot = 1; slot <= 15 && !inSlot; ++slot)
                inSlot = TableLayout().SlotRect(slot).contains(x, y);
            if (!inSlot) {
                ASSERT_EQ(table.pixel(x, y), Rgb(settings.BackgroundColor)) << x << "," << y;
            }
        }
    }
    EXPECT_TRUE(AllOf(table.copy(TableLayout().SlotRect(14)), QRect(0, 0, 112, 152),
                      Rgb(settings.BackgroundColor)));
}

// A paused table shows the paused text and nothing of the cards, at every scale of the layout
// and every pixel ratio of the screen: two different tables give the same picture, and no
// slot or frame painted meanwhile gets through.
TEST(PausedTable, ShowsTheTextAndNoCardAtEveryScaleAndRatio) {
    const QSet<QRgb> kFigureAndFrameColours = [] {
        SettingsRecord defaults;
        DefaultColors(defaults);
        QSet<QRgb> colours{Rgb(defaults.SelectedColor)};
        for (int c = 1; c <= 3; ++c) colours << Rgb(defaults.FigureColors[c]);
        return colours;
    }();
    // The rows the text covers, at scale 1 and ratio 1.
    int textRowsAtOne = 0;
    for (const qreal scale : {1.0, 2.0}) {
        for (const qreal ratio : {1.0, 2.0}) {
            SCOPED_TRACE(::testing::Message() << "scale " << scale << ", ratio " << ratio);
            SettingsRecord settings;
            DefaultColors(settings);
            FigureBitmaps figures;
            RebuildFigureBitmaps(figures, settings);
            GameState state;
            const TableLayout layout(scale);
            TablePainter painter(settings, figures, state, layout);
            painter.SetDevicePixelRatio(ratio);
            painter.SetPausedText(QStringLiteral("Paused"));

            state.Table = kFifteenCards;
            state.Selection = QStringList{"1", "5"};
            painter.PaintTable();
            QSet<QRgb> playing;
            const QImage cards = painter.BackBuffer();
            for (int y = 0; y < cards.height(); y += 2)
                for (int x = 0; x < cards.width(); x += 2) playing << cards.pixel(x, y);
            ASSERT_TRUE(playing.intersects(kFigureAndFrameColours)) << "the cards show unpaused";

            state.Paused = true;
            painter.PaintTable();
            const QImage paused = painter.BackBuffer();
            EXPECT_EQ(paused.size(), (layout.TableSize() * ratio));
            EXPECT_EQ(paused.devicePixelRatio(), ratio);
            // Other cards, another selection, and paints of single slots and frames.
            state.Table = kFifteenCards.mid(3, 12);
            state.Selection = QStringList{"2"};
            painter.PaintTable();
            painter.PaintSlot(4);
            painter.PaintSelectionFrame(7, false);
            EXPECT_EQ(painter.BackBuffer(), paused);

            QSet<QRgb> colours;
            int top = paused.height();
            int bottom = -1;
            const QRgb background = Rgb(settings.BackgroundColor);
            for (int y = 0; y < paused.height(); ++y) {
                for (int x = 0; x < paused.width(); ++x) {
                    const QRgb pixel = paused.pixel(x, y);
                    colours << pixel;
                    if (pixel == background) continue;
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
            EXPECT_FALSE(colours.intersects(kFigureAndFrameColours));
            EXPECT_TRUE(colours.contains(Rgb(settings.CardColor))) << "the text shows";
            // Centred, and as large as the scale and ratio make it.
            ASSERT_GE(bottom, top);
            EXPECT_NEAR((top + bottom) / 2.0, paused.height() / 2.0, 10 * scale * ratio);
            const int rows = bottom - top + 1;
            if (scale == 1 && ratio == 1)
                textRowsAtOne = rows;
            else
                EXPECT_NEAR(rows, textRowsAtOne * scale * ratio, 3 * scale * ratio);
        }
    }
}
