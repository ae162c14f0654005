// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The table at any zoom: pixel for pixel as designed at 100 % on a 1x screen,
// drawn afresh from outlines at every other scale.

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QImage>
#include <QSet>
#include <algorithm>
#include <cmath>

#include "PainterFixture.h"
#include "TablePainter.h"

using namespace tryngo;

namespace {

// Every one of the 81 cards, fifteen to a table, some of them selected.
QList<QStringList> AllCardsInTables() {
    QStringList all;
    for (int c = 1; c <= 3; ++c)
        for (int a = 1; a <= 3; ++a)
            for (int f = 1; f <= 3; ++f)
                for (int s = 1; s <= 3; ++s)
                    all << QStringLiteral("%1%2%3%4").arg(c).arg(a).arg(f).arg(s);
    QList<QStringList> tables;
    for (int i = 0; i < all.size(); i += kSlotCount) tables << all.mid(i, kSlotCount);
    return tables;
}

int Distance(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
           std::abs(qBlue(a) - qBlue(b));
}

QRgb Mix(QRgb a, QRgb b, double share) {
    auto mix = [share](int x, int y) { return static_cast<int>(x * (1 - share) + y * share); };
    return qRgb(mix(qRed(a), qRed(b)), mix(qGreen(a), qGreen(b)), mix(qBlue(a), qBlue(b)));
}

// Reads the card in a slot of a table picture at 1x, as a player would see
// it: the figure colour the face shows most, the figures counted down the
// face, the filling in the first figure's middle and the shape from its
// corners and its top edge.
QString ReadCard(const QImage& table, int slot, const tryngo::SettingsRecord& settings) {
    const QRect face = TableLayout().CardRect(slot).adjusted(5, 5, -5, -5);
    const QRgb card = Rgb(settings.CardColor);
    int best = 0, bestCount = 0;
    for (int n = 1; n <= 3; ++n) {
        int count = 0;
        for (int y = face.top(); y <= face.bottom(); ++y)
            for (int x = face.left(); x <= face.right(); ++x)
                if (Distance(table.pixel(x, y), Rgb(settings.FigureColors[n])) < 60) ++count;
        if (count > bestCount) best = n, bestCount = count;
    }
    const QRgb figure = Rgb(settings.FigureColors[best]);
    auto inked = [&](int x, int y) { return Distance(table.pixel(x, y), figure) < 200; };
    // Rows that show the figure colour, in runs: one run a figure.
    std::vector<std::pair<int, int>> bands;
    for (int y = face.top(); y <= face.bottom(); ++y) {
        bool any = false;
        for (int x = face.left(); x <= face.right() && !any; ++x) any = inked(x, y);
        if (!any) continue;
        if (!bands.empty() && bands.back().second == y - 1)
            bands.back().second = y;
        else
            bands.push_back({y, y});
    }
    const int amount = static_cast<int>(bands.size());
    if (amount < 1 || amount > 3) return QStringLiteral("?");
    const auto [top, bottom] = bands.front();
    int left = face.right(), right = face.left();
    for (int y = top; y <= bottom; ++y)
        for (int x = face.left(); x <= face.right(); ++x)
            if (inked(x, y)) left = std::min(left, x), right = std::max(right, x);
    // The filling: the middle's average against card, solid and dotted.
    const QPoint middle((left + right) / 2, (top + bottom) / 2);
    long r = 0, g = 0, b = 0, n = 0;
    for (int y = middle.y() - 3; y <= middle.y() + 3; ++y)
        for (int x = middle.x() - 8; x <= middle.x() + 8; ++x, ++n) {
            const QRgb p = table.pixel(x, y);
            r += qRed(p), g += qGreen(p), b += qBlue(p);
        }
    const QRgb average = qRgb(r / n, g / n, b / n);
    const QRgb dotted = Mix(qRgb(255, 255, 255), figure, 18.0 / 64);
    const int fillings[] = {Distance(average, card), Distance(average, figure),
                            Distance(average, dotted)};
    const int filling = static_cast<int>(std::min_element(fillings, fillings + 3) - fillings) + 1;
    // The shape: a rectangle's corners are inked.
    int shape = 0;
    if (inked(left + 1, top + 1) && inked(right - 1, bottom - 1) && inked(left + 1, bottom - 1)) {
        shape = 1;
    } else {
        // An oval is highest in the middle; a wave dips there between two humps.
        auto topAt = [&](int column) {
            for (int y = top; y <= bottom; ++y)
                for (int x = column - 1; x <= column + 1; ++x)
                    if (inked(x, y)) return y;
            return bottom;
        };
        shape = topAt((left + right) / 2) > topAt(left + (right - left) / 4) + 1 ? 3 : 2;
    }
    return QStringLiteral("%1%2%3%4").arg(best).arg(amount).arg(filling).arg(shape);
}

class ZoomTest : public PainterFixture {
protected:
    QImage Table(const QStringList& cards, qreal zoom, qreal ratio = 1) {
        painter.SetLayout(TableLayout(zoom));
        painter.SetDevicePixelRatio(ratio);
        state.Table = cards;
        state.Selection.clear();
        painter.PaintTable();
        return painter.BackBuffer();
    }
};

}  // namespace

TEST_F(ZoomTest, AtOneHundredPercentEveryPixelIsAsDesigned) {
    // The hash of the designed pictures, taken before the table could zoom.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QStringList& cards : AllCardsInTables()) {
        state.Table = cards;
        state.Selection = QStringList{"2", "6", "13"};
        painter.PaintTable();
        const QImage& buffer = painter.BackBuffer();
        ASSERT_EQ(buffer.size(), QSize(kTableWidth, kTableHeight));
        for (int y = 0; y < buffer.height(); ++y)
            hash.addData(QByteArrayView(buffer.constScanLine(y), buffer.width() * 4));
    }
    EXPECT_EQ(hash.result().toHex().toStdString(),
              "369a919e00a4495e383b3f59d316afa41de36d46457e6ca3ab85e290000dea59");
}

TEST_F(ZoomTest, EveryCardReadsBackTheSameFromTheTableAtAnyScale) {
    // The reader itself reads the designed table right.
    for (const QStringList& cards : AllCardsInTables()) {
        const QImage designed = Table(cards, 1);
        for (int slot = 1; slot <= cards.size(); ++slot)
            ASSERT_EQ(ReadCard(designed, slot, settings).toStdString(),
                      cards[slot - 1].toStdString())
                << "slot " << slot;
    }
    const struct {
        qreal zoom, ratio;
    } scales[] = {{1.25, 1}, {2, 1}, {4, 1}, {1, 2}, {1.5, 1.25}, {1.75, 1}, {0.8, 1}};
    for (const auto& s : scales) {
        for (const QStringList& cards : AllCardsInTables()) {
            const QImage scaled = Table(cards, s.zoom, s.ratio);
            const QImage down = scaled.scaled(QSize(kTableWidth, kTableHeight),
                                              Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            for (int slot = 1; slot <= cards.size(); ++slot)
                ASSERT_EQ(ReadCard(down, slot, settings).toStdString(),
                          cards[slot - 1].toStdString())
                    << "zoom " << s.zoom << " ratio " << s.ratio << " slot " << slot;
        }
    }
}

TEST_F(ZoomTest, AtTwoHundredPercentAWaveIsDrawnAfreshNotMagnified) {
    const QStringList cards{"1313"};
    const QImage one = Table(cards, 1).copy(TableLayout().SlotRect(1));
    const QImage two = Table(cards, 2).copy(TableLayout(2).SlotRect(1));
    ASSERT_EQ(two.size(), one.size() * 2);
    const QImage magnified = one.scaled(two.size());  // each pixel a 2 x 2 block
    int differ = 0, blended = 0;
    const QSet<QRgb> designedColours = {Rgb(settings.BackgroundColor), Rgb(settings.CardColor),
                                        Rgb(settings.FigureColors[1])};
    for (int y = 0; y < two.height(); ++y)
        for (int x = 0; x < two.width(); ++x) {
            if (two.pixel(x, y) != magnified.pixel(x, y)) ++differ;
            if (!designedColours.contains(two.pixel(x, y))) ++blended;
        }
    // The steps of the pixel figure are gone: the edges run smooth, shaded
    // where they cross a pixel.
    EXPECT_GT(differ, 1000);
    EXPECT_GT(blended, 300);
    // And it is the same wave: few pixels lie far from the magnified one's.
    EXPECT_LT(differ, two.width() * two.height() / 10);
}

TEST_F(ZoomTest, DotsAreDrawnAtTheirScaledSize) {
    // At 400 % a dot is a 4 x 4 square where the designed dot lay.
    const QImage table = Table({"1331"}, 4);
    const QRect slot = painter.SlotDeviceRect(1, 1);
    const QRgb red = Rgb(settings.FigureColors[1]);
    const QImage& brush = figures.DotBrushes[1];
    for (const int top : {31, 66, 101}) {
        // Inside the rectangle's outline, well away from it.
        for (int v = top + 4; v < top + 16; ++v)
            for (int u = 35; u < 77; ++u) {
                const QRgb expected = brush.pixel(u % 8, v % 8) == red ? red : qRgb(255, 255, 255);
                for (int dy = 0; dy < 4; ++dy)
                    for (int dx = 0; dx < 4; ++dx)
                        ASSERT_EQ(table.pixel(slot.left() + 4 * u + dx, slot.top() + 4 * v + dy),
                                  expected)
                            << u << "," << v;
            }
    }
}
