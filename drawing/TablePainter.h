// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How a slot looks. Everything is drawn, where the table layout puts it, into a
// back buffer of the table area in the main window's client coordinates; the window copies changed
// rectangles to the screen. The buffer holds the screen's own pixels (its device pixel ratio), so
// on a high-density screen the cards are drawn finer rather than magnified.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <functional>

#include "FigureBitmaps.h"
#include "GameState.h"
#include "RoundShapes.h"
#include "SettingsRecord.h"
#include "TableLayout.h"

namespace tryngo {

class TablePainter {
public:
    TablePainter(const SettingsRecord& settings, const FigureBitmaps& figures,
                 const GameState& state, const TableLayout& layout = TableLayout());

    const TableLayout& Layout() const { return layout_; }
    // While the game is paused no card shows: slots and frames are left
    // alone, and the table is the background with the paused text in the
    // middle, sized by the layout's scale.
    void PaintSlot(int slot);
    void PaintSelectionFrame(int slot, bool erase);
    void PaintTable();
    // The text on a paused table, in the player's language.
    void SetPausedText(const QString& text) { pausedText_ = text; }

    // Re-creates the back buffer at a screen's device pixel ratio (made usable by
    // UsablePixelRatio), all in BackgroundColor. Returns whether the ratio
    // changed; the caller then repaints the table.
    bool SetDevicePixelRatio(qreal screenRatio);
    qreal DevicePixelRatio() const { return buffer_.devicePixelRatio(); }
    // The back buffer's device pixels that a slot's bitmap covers at a ratio.
    QRect SlotDeviceRect(int slot, qreal ratio) const;

    // The layout's table size times the ratio, rounded up, in device pixels,
    // marked with the ratio; logical coordinates are those of the client area.
    const QImage& BackBuffer() const { return buffer_; }
    // Called with every rectangle of the back buffer that a paint changed.
    void SetChangedCallback(std::function<void(const QRect&)> changed);

private:
    void Changed(const QRect& area);
    void ComposeSlot(int slot);
    void PaintCard(QImage& image, int slot) const;
    void PaintPausedText();

    const SettingsRecord& settings_;
    const FigureBitmaps& figures_;
    const GameState& state_;
    const TableLayout layout_;
    QImage buffer_;
    // Ovals, card faces and frames, worked out once per ratio.
    mutable RoundShapeCache shapes_;
    std::function<void(const QRect&)> changed_;
    QString pausedText_ = QStringLiteral("Paused");
};

}  // namespace tryngo
