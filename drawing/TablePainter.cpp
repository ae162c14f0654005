// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TablePainter.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <cstring>
#include <vector>

#include "Cards.h"
#include "Colors.h"
#include "FigureGeometry.h"
#include "FigureOutlines.h"
#include "FloodFill.h"
#include "PixelRatio.h"
#include "RoundShapes.h"
#include "TableColorSets.h"

namespace tryngo {
namespace {

// A box covers its pixels with the outline running through the outermost
// ones, the pen centred on it. With antialiasing off, Qt strokes a path
// coordinate c on pixel c, so the path runs from the box's first pixels to
// its last ones; this keeps every outline centred in its slot.
QRectF PenPath(const QRect& box) {
    return QRectF(box.left(), box.top(), box.width() - 1, box.height() - 1);
}

// That rule puts a pen's centre half a device pixel right of and below the
// path. At ratio r the outline through logical pixel c should be centred on
// c + 0.5 logical, that is r * (c + 0.5) device; shifting every path by
// 0.5 - 0.5 / r logical does that, so a 5-pixel outline covers the device
// pixels that show its five logical pixels (PixelRatio.h). At 1x it is no shift.
void AlignPens(QPainter& painter, qreal ratio) {
    if (ratio == 1) return;
    const qreal shift = 0.5 - 0.5 / ratio;
    painter.translate(shift, shift);
}

QRgb Rgb(ColorValue color) { return ToQColor(color).rgb(); }

QPen WidePen(ColorValue color, int width) {
    QPen pen(ToQColor(color), width);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

// Frame and card outline in slot-bitmap coordinates; PaintSlot and
// PaintSelectionFrame share them so that a drawn or erased frame lands on
// exactly the pixels of a freshly painted slot.
void DrawFrame(QImage& image, RoundShapeCache& shapes, const TableLayout& layout,
               ColorValue color) {
    const RoundShapeParams frame{RoundShape::RoundedRect, layout.FrameBox(), layout.FramePen(),
                                 layout.CornerSize()};
    PaintRoundShape(image, shapes.Mask(frame, image.devicePixelRatio()), Rgb(color), std::nullopt);
}

// The frame's innermost pixels around the card face, where FrameLining lines it.
RoundShapeParams LiningOf(const TableLayout& layout) {
    constexpr int kLiningPen = 3;
    return {RoundShape::RoundedRect, layout.CardBox().adjusted(-2, -2, 2, 2), kLiningPen,
            layout.CornerSize()};
}

void DrawLining(QImage& image, RoundShapeCache& shapes, const TableLayout& layout,
                const SettingsRecord& settings) {
    if (const std::optional<ColorValue> lining = FrameLining(TableColorsIn(settings)))
        PaintRoundShape(image, shapes.Mask(LiningOf(layout), image.devicePixelRatio()),
                        Rgb(*lining), std::nullopt);
}

void DrawCardFace(QImage& image, RoundShapeCache& shapes, const TableLayout& layout,
                  ColorValue color, bool filled) {
    const RoundShapeParams face{RoundShape::RoundedRect, layout.CardBox(), layout.CardPen(),
                                layout.CornerSize()};
    PaintRoundShape(image, shapes.Mask(face, image.devicePixelRatio()), Rgb(color),
                    filled ? std::optional<QRgb>(Rgb(color)) : std::nullopt);
}

// Draws a figure bitmap (in logical pixels) with its white pixels left out at
// a logical position of the target: every device pixel gets the bitmap pixel
// it shows (PixelRatio.h), so the figure is magnified by whole pixels, never
// blended.
void DrawWithoutWhite(QImage& target, QPoint topLeft, const QImage& figure) {
    if (figure.isNull()) return;
    const QImage source =
        figure.depth() == 32 ? figure : figure.convertToFormat(QImage::Format_RGB32);
    const qreal ratio = target.devicePixelRatio();
    const QRect area = DeviceRect(QRect(topLeft, source.size()), ratio).intersected(target.rect());
    if (area.isEmpty()) return;
    std::vector<int> column(static_cast<std::size_t>(area.width()));
    for (int tx = area.left(); tx <= area.right(); ++tx)
        column[tx - area.left()] = LogicalPixel(tx, ratio) - topLeft.x();
    const QRgb white = qRgb(255, 255, 255);
    for (int ty = area.top(); ty <= area.bottom(); ++ty) {
        auto* to = reinterpret_cast<QRgb*>(target.scanLine(ty)) + area.left();
        const auto* from = reinterpret_cast<const QRgb*>(
            source.constScanLine(LogicalPixel(ty, ratio) - topLeft.y()));
        for (const int fx : column) {
            const QRgb pixel = from[fx] | 0xFF000000u;
            if (pixel != white) *to = pixel;
            ++to;
        }
    }
}

// Copies every pixel of source into target at a device position.
void CopyInto(QImage& target, const QImage& source, QPoint at) {
    const QRect area = QRect(at, source.size()).intersected(target.rect());
    if (area.isEmpty()) return;
    const auto bytes = static_cast<std::size_t>(area.width()) * sizeof(QRgb);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(y - at.y()));
        auto* to = reinterpret_cast<QRgb*>(target.scanLine(y));
        std::memcpy(to + area.left(), from + (area.left() - at.x()), bytes);
    }
}

// The device pixel that shows a logical one.
QPoint DevicePoint(QPoint logical, qreal ratio) {
    return QPoint(FirstDevicePixel(logical.x(), ratio), FirstDevicePixel(logical.y(), ratio));
}

// A designed shape's outer edge in slot-bitmap pixels, where pixel c spans c
// to c + 1: exactly the pixels the designed shape covers.
QRectF OuterEdge(const RoundShapeParams& params) { return QRectF(RoundShapeExtent(params)); }

}  // namespace

TablePainter::TablePainter(const SettingsRecord& settings, const FigureBitmaps& figures,
                           const GameState& state, const TableLayout& layout)
    : settings_(settings), figures_(figures), state_(state), layout_(layout) {
    MakeBuffer(1);
}

void TablePainter::MakeBuffer(qreal ratio) {
    const QSize size = layout_.TableSize();
    buffer_ =
        QImage(qCeil(size.width() * ratio), qCeil(size.height() * ratio), QImage::Format_RGB32);
    buffer_.setDevicePixelRatio(ratio);
    buffer_.fill(ToQColor(settings_.BackgroundColor));
}

bool TablePainter::SetDevicePixelRatio(qreal screenRatio) {
    const qreal ratio = UsablePixelRatio(screenRatio);
    if (ratio == buffer_.devicePixelRatio()) return false;
    MakeBuffer(ratio);
    return true;
}

bool TablePainter::SetLayout(const TableLayout& layout) {
    const bool changed = layout.Scale() != layout_.Scale();
    layout_ = layout;
    MakeBuffer(buffer_.devicePixelRatio());
    return changed;
}

QRect TablePainter::SlotDeviceRect(int slot, qreal ratio) const {
    // Every slot gets the same size, whatever the rounding of its position.
    const QRect slotRect = layout_.SlotRect(slot);
    return QRect(DevicePoint(slotRect.topLeft(), ratio),
                 QSize(qCeil(slotRect.width() * ratio), qCeil(slotRect.height() * ratio)));
}

void TablePainter::SetChangedCallback(std::function<void(const QRect&)> changed) {
    changed_ = std::move(changed);
}

void TablePainter::PaintSlot(int slot) {
    if (slot < 1 || slot > layout_.Slots() || state_.Paused) return;
    if (DrawingScale() != 1)
        ComposeScaledSlot(slot, true);
    else
        ComposeSlot(slot);
    Changed(layout_.SlotRect(slot));
}

void TablePainter::PaintSelectionFrame(int slot, bool erase) {
    if (slot < 1 || slot > layout_.Slots() || state_.Paused) return;
    if (DrawingScale() != 1) {
        // Smooth edges cannot be painted over and back exactly, so the slot
        // is drawn anew with or without its frame.
        ComposeScaledSlot(slot, true, !erase);
        Changed(layout_.SlotRect(slot));
        return;
    }
    const qreal ratio = buffer_.devicePixelRatio();
    const QRect device = SlotDeviceRect(slot, ratio).intersected(buffer_.rect());
    // Drawn through a picture over the slot's own pixels of the back buffer:
    // the frame lands on exactly the device pixels a composed slot bitmap
    // gives it at any ratio, and cannot reach beyond the slot, where an empty
    // slot painted later would leave part of it standing.
    QImage slotPixels(buffer_.scanLine(device.top()) + device.left() * sizeof(QRgb), device.width(),
                      device.height(), buffer_.bytesPerLine(), QImage::Format_RGB32);
    slotPixels.setDevicePixelRatio(ratio);
    DrawFrame(slotPixels, shapes_, layout_,
              erase ? settings_.BackgroundColor : settings_.SelectedColor);
    if (!erase) DrawLining(slotPixels, shapes_, layout_, settings_);
    DrawCardFace(slotPixels, shapes_, layout_, settings_.CardColor, false);
    Changed(layout_.SlotRect(slot));
}

void TablePainter::PaintTable() {
    buffer_.fill(ToQColor(settings_.BackgroundColor));
    const bool scaled = DrawingScale() != 1;
    if (state_.Paused) {
        PaintPausedText();
    } else {
        for (int n = 1; n <= layout_.Slots(); ++n) {
            if (scaled)
                ComposeScaledSlot(n, false);
            else
                ComposeSlot(n);
        }
    }
    Changed(QRect(QPoint(0, 0), layout_.TableSize()));
}

void TablePainter::PaintPausedText() {
    // In logical pixels: the buffer's ratio makes the letters as fine as the screen.
    QPainter painter(&buffer_);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font = painter.font();
    font.setPixelSize(layout_.PausedTextPixels());
    font.setBold(true);
    painter.setFont(font);
    // The card colour stands out on the background the player chose for the
    // cards; where it is too faint to read, black or white.
    painter.setPen(ToQColor(ReadableTextColor(settings_.CardColor, settings_.BackgroundColor)));
    painter.drawText(QRect(QPoint(0, 0), layout_.TableSize()), Qt::AlignCenter, pausedText_);
}

void TablePainter::Changed(const QRect& area) {
    if (changed_) changed_(area);
}

void TablePainter::ComposeSlot(int slot) {
    const qreal ratio = buffer_.devicePixelRatio();
    const QRect device = SlotDeviceRect(slot, ratio);
    // The slot is composed off-screen and copied in one step, so the window
    // never shows it half drawn. It is composed at the buffer's ratio, so the
    // copy is pixel for pixel.
    QImage image(device.size(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(ToQColor(settings_.BackgroundColor));
    if (slot <= state_.Table.size()) PaintCard(image, slot);
    CopyInto(buffer_, image, device.topLeft());
}

void TablePainter::PaintCard(QImage& image, int slot) const {
    const CardCode& code = state_.Table.at(slot - 1);
    const int amount = FigureCount(code);
    const int colorNumber = ColorNumber(code);
    const ColorValue figureColor = FigureColor(code, settings_);
    const QChar shape = code.at(3);
    const BrushStyle fill = FillStyle(code);

    const qreal ratio = image.devicePixelRatio();
    if (state_.Selection.contains(QString::number(slot))) {
        DrawFrame(image, shapes_, layout_, settings_.SelectedColor);
        DrawLining(image, shapes_, layout_, settings_);
    }
    DrawCardFace(image, shapes_, layout_, settings_.CardColor, true);
    if (shape == u'1') {
        QPainter painter(&image);
        AlignPens(painter, ratio);
        painter.setPen(WidePen(figureColor, kFigurePen));
        painter.setBrush(ToQColor(settings_.CardColor));
        for (int i = 0; i < amount; ++i) painter.drawRect(PenPath(FigureBox(amount, i)));
    } else if (shape == u'2') {
        for (int i = 0; i < amount; ++i) {
            const RoundShapeParams oval{RoundShape::Ellipse, FigureBox(amount, i), kFigurePen};
            PaintRoundShape(image, shapes_.Mask(oval, ratio), Rgb(figureColor),
                            Rgb(settings_.CardColor));
        }
    }

    // The figures' boxes lie apart, so drawing every outline first and then
    // the waves and fillings gives the same picture as going figure by figure.
    const QImage& wave = figures_.WaveFigures[colorNumber];
    for (int i = 0; i < amount; ++i) {
        const QRect area = FigureArea(amount, i);
        if (shape != u'1' && shape != u'2') DrawWithoutWhite(image, area.topLeft(), wave);
        if (fill == BrushStyle::Clear) continue;
        // The fill stays inside the figure's box: a figure in white leaves no
        // outline behind a wave, and the fill would otherwise run over the
        // whole slot. Every outline in another colour lies around the box's
        // inside, so for them the box changes nothing.
        const QPoint start = area.topLeft() + kFillStart;
        const FillPaint paint = fill == BrushStyle::Solid
                                    ? FillPaint::Solid(ToQColor(figureColor).rgb())
                                    : FillPaint::Pattern(figures_.DotBrushes[colorNumber], ratio);
        FloodFillBorder(image, DevicePoint(start, ratio), DeviceRect(area, ratio),
                        ToQColor(figureColor).rgb(), paint);
    }
}

const QImage& TablePainter::DotTexture(int colorNumber) {
    const QImage& brush = figures_.DotBrushes[colorNumber];
    const qreal scale = DrawingScale();
    const auto key = std::make_pair(brush.cacheKey(), scale);
    auto found = dotTextures_.find(key);
    if (found != dotTextures_.end()) return found->second;
    if (!dotTextures_.empty() && dotTextures_.begin()->first.second != scale) dotTextures_.clear();
    // The 8 x 8 brush repeated from the slot's corner over the whole slot,
    // every dot a block of its scaled size: each device pixel shows the
    // designed pixel under its centre, so dots side by side meet without a
    // seam and none is blended.
    const QRect slot = TableLayout().SlotRect(1);
    QImage texture(qCeil(slot.width() * scale), qCeil(slot.height() * scale), QImage::Format_RGB32);
    texture.fill(Qt::white);
    if (!brush.isNull()) {
        const QImage pattern = brush.convertToFormat(QImage::Format_RGB32);
        std::vector<int> columns(static_cast<std::size_t>(texture.width()));
        for (int x = 0; x < texture.width(); ++x)
            columns[x] = LogicalPixel(x, scale) % pattern.width();
        for (int y = 0; y < texture.height(); ++y) {
            const auto* from = reinterpret_cast<const QRgb*>(
                pattern.constScanLine(LogicalPixel(y, scale) % pattern.height()));
            auto* to = reinterpret_cast<QRgb*>(texture.scanLine(y));
            for (int x = 0; x < texture.width(); ++x) to[x] = from[columns[x]] | 0xFF000000u;
        }
    }
    return dotTextures_.emplace(key, std::move(texture)).first->second;
}

void TablePainter::ComposeScaledSlot(int slot, bool clear, std::optional<bool> selected) {
    const qreal ratio = buffer_.devicePixelRatio();
    const qreal scale = DrawingScale();
    const QRect device = SlotDeviceRect(slot, ratio).intersected(buffer_.rect());
    if (device.isEmpty()) return;
    // Drawn straight into the slot's own pixels of the back buffer, which
    // the window shows only when the slot is done.
    QImage pixels(buffer_.scanLine(device.top()) + device.left() * sizeof(QRgb), device.width(),
                  device.height(), buffer_.bytesPerLine(), QImage::Format_RGB32);
    if (clear) pixels.fill(ToQColor(settings_.BackgroundColor));
    if (slot > state_.Table.size()) return;

    const CardCode& code = state_.Table.at(slot - 1);
    const int amount = FigureCount(code);
    const int colorNumber = ColorNumber(code);
    const QColor figureColor = ToQColor(FigureColor(code, settings_));
    const QColor cardColor = ToQColor(settings_.CardColor);
    const QChar shape = code.at(3);
    const BrushStyle fill = FillStyle(code);
    const TableLayout designed;

    // Designed slot-bitmap pixels to the view's pixels, placed where the
    // designed slot lies at this scale. Every shape is filled, outlines
    // included (an outline is its outer shape with the inner one on top), so
    // each edge is smoothed once, against what lies below it.
    const QRect designedSlot = designed.SlotRect(slot);
    const QPointF origin(designedSlot.left() * scale - device.left(),
                         designedSlot.top() * scale - device.top());
    const QTransform toView =
        QTransform::fromScale(scale, scale) * QTransform::fromTranslate(origin.x(), origin.y());
    QPainter painter(&pixels);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    auto roundedRect = [&](const QRectF& box, qreal radius, const QBrush& brush) {
        painter.setBrush(brush);
        painter.drawRoundedRect(toView.mapRect(box), radius * scale, radius * scale);
    };

    if (selected.value_or(state_.Selection.contains(QString::number(slot)))) {
        const RoundShapeParams frame{RoundShape::RoundedRect, designed.FrameBox(),
                                     designed.FramePen(), designed.CornerSize()};
        // The inside of the frame lies under the card face.
        roundedRect(OuterEdge(frame), (frame.cornerSize + frame.penWidth) / 2.0,
                    ToQColor(settings_.SelectedColor));
        if (const std::optional<ColorValue> lining = FrameLining(TableColorsIn(settings_))) {
            const RoundShapeParams inner = LiningOf(designed);
            roundedRect(OuterEdge(inner), (inner.cornerSize + inner.penWidth) / 2.0,
                        ToQColor(*lining));
        }
    }
    const RoundShapeParams face{RoundShape::RoundedRect, designed.CardBox(), designed.CardPen(),
                                designed.CornerSize()};
    roundedRect(OuterEdge(face), (face.cornerSize + face.penWidth) / 2.0, cardColor);

    // The inside of a figure: the card face, or its filling. A figure in the
    // card's colour vanishes, filling and all, as on the designed table where
    // its fill finds no inside.
    QBrush inside(cardColor);
    if (figureColor != cardColor && fill == BrushStyle::Solid) {
        inside = QBrush(figureColor);
    } else if (figureColor != cardColor && fill != BrushStyle::Clear) {
        // The texture's pixels are the view's, from the slot's corner.
        inside = QBrush(DotTexture(colorNumber));
        painter.setBrushOrigin(origin.toPoint());
    }

    for (int i = 0; i < amount; ++i) {
        if (shape == u'1' || shape == u'2') {
            const RoundShapeParams box{RoundShape::Ellipse, FigureBox(amount, i), kFigurePen};
            const QRectF edge = OuterEdge(box);
            const QRectF outer = toView.mapRect(edge);
            const QRectF inner =
                toView.mapRect(edge.adjusted(kFigurePen, kFigurePen, -kFigurePen, -kFigurePen));
            if (shape == u'1') {
                painter.fillRect(outer, figureColor);
                painter.fillRect(inner, inside);
            } else {
                painter.setBrush(figureColor);
                painter.drawEllipse(outer);
                painter.setBrush(inside);
                painter.drawEllipse(inner);
            }
            continue;
        }
        const QPoint at = FigureOrigin(amount, i);
        const QTransform figure = QTransform::fromTranslate(at.x(), at.y()) * toView;
        painter.setBrush(figureColor);
        painter.drawPolygon(figure.map(WaveOuter()));
        painter.setBrush(inside);
        painter.drawPolygon(figure.map(WaveInner()));
    }
}

}  // namespace tryngo
