// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The table at any zoom: pixel for pixel as designed at 100 % on a 1x screen,
// drawn afresh from outlines at every other scale.

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QImage>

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

class ZoomTest : public PainterFixture {};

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
