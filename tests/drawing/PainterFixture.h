// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A painter over its own settings, figure bitmaps and game state, with the
// default colours, that records every rectangle it reports as changed.

#include <gtest/gtest.h>

#include <QImage>
#include <QStringList>
#include <vector>

#include "Colors.h"
#include "FigureBitmaps.h"
#include "GameState.h"
#include "SettingsRecord.h"
#include "TablePainter.h"

// Fifteen different cards, every shape, filling, amount and colour among them.
inline const QStringList kFifteenCards = {"1111", "2222", "3333", "1232", "2313",
                                          "3121", "1333", "2112", "3223", "1213",
                                          "2331", "3132", "1321", "2123", "3311"};

inline QRgb Rgb(tryngo::ColorValue value) { return tryngo::ToQColor(value).rgb(); }

class PainterFixture : public ::testing::Test {
protected:
    PainterFixture() : painter(settings, figures, state) {
        tryngo::DefaultColors(settings);
        tryngo::RebuildFigureBitmaps(figures, settings);
        painter.SetChangedCallback([this](const QRect& r) { changes.push_back(r); });
    }

    // The slot's own pixels of the back buffer (112 x 152 at 1x).
    QImage Slot(int slot) const {
        return painter.BackBuffer().copy(painter.SlotDeviceRect(slot, painter.DevicePixelRatio()));
    }

    // The hit test the window makes on the painter's layout.
    int SlotAtPoint(int x, int y) const {
        return painter.Layout().SlotAt(QPoint(x, y), static_cast<int>(state.Table.size()));
    }

    // The slot as PaintSlot paints the given card there.
    QImage CardPicture(const QString& code, int slot = 1, bool selected = false) {
        state.Table = QStringList(slot, QStringLiteral("1111"));
        state.Table[slot - 1] = code;
        state.Selection.clear();
        if (selected) state.Selection << QString::number(slot);
        painter.PaintSlot(slot);
        return Slot(slot);
    }

    tryngo::SettingsRecord settings;
    tryngo::FigureBitmaps figures;
    tryngo::GameState state;
    tryngo::TablePainter painter;
    std::vector<QRect> changes;
};
