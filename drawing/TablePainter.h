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
#include <map>
#include <optional>
#include <utility>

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
    // Takes on a layout of another scale: the back buffer is made anew, all in
    // BackgroundColor, at the same pixel ratio. Returns whether the scale
    // changed; the caller then repaints the table.
    bool SetLayout(const TableLayout& layout);
    // Designed pixels to device pixels: the layout's scale times the pixel
    // ratio. At 1 every pixel is the designed one; at any other scale the
    // figures are drawn afresh from their outlines.
    qreal DrawingScale() const { return layout_.Scale() * buffer_.devicePixelRatio(); }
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
    void MakeBuffer(qreal ratio);
    void Changed(const QRect& area);
    void ComposeSlot(int slot);
    void PaintCard(QImage& image, int slot) const;
    // The slot drawn from outlines into its own pixels of the back buffer;
    // selected overrides the selection (a frame drawn or erased).
    void ComposeScaledSlot(int slot, bool clear, std::optional<bool> selected = std::nullopt);
    // The dotted filling of a whole slot at the drawing scale, in a dot colour.
    const QImage& DotTexture(int colorNumber);
    void PaintPausedText();

    const SettingsRecord& settings_;
    const FigureBitmaps& figures_;
    const GameState& state_;
    TableLayout layout_;
    QImage buffer_;
    // Dotted fillings at the drawing scale, by the dot brush they were made of.
    std::map<std::pair<qint64, qreal>, QImage> dotTextures_;
    // Ovals, card faces and frames, worked out once per ratio.
    mutable RoundShapeCache shapes_;
    std::function<void(const QRect&)> changed_;
    QString pausedText_ = QStringLiteral("Paused");
};

}  // namespace tryngo
