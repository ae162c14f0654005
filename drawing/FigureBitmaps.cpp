// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FigureBitmaps.h"

#include "Colors.h"
#include "FigureGeometry.h"
#include "TableColorSets.h"

namespace tryngo {
namespace {

constexpr int kDotBrushSize = 8;
// The dots of the dotted filling, painted in this order.
constexpr int kDots[][2] = {
    {0, 0}, {6, 0}, {3, 1}, {4, 1}, {7, 1}, {1, 2}, {4, 2}, {2, 3}, {7, 3},
    {0, 4}, {4, 4}, {7, 4}, {2, 5}, {5, 5}, {1, 6}, {3, 7}, {5, 7}, {7, 7},
};

// Gives the bitmap its size as a white RGB32 picture. White is the colour
// that the painter leaves out when it draws a figure bitmap as an image.
void MakeWhite(QImage& bitmap, int width, int height) {
    if (bitmap.width() != width || bitmap.height() != height ||
        bitmap.format() != QImage::Format_RGB32) {
        bitmap = QImage(width, height, QImage::Format_RGB32);
    }
    bitmap.fill(Qt::white);
}

}  // namespace

void BuildDotBrush(QImage& bitmap, ColorValue color, ColorValue gap) {
    MakeWhite(bitmap, kDotBrushSize, kDotBrushSize);
    if (gap != 0xFFFFFF) bitmap.fill(ToQColor(gap));
    const QRgb pixel = ToQColor(color).rgb();
    for (const auto& dot : kDots) bitmap.setPixel(dot[0], dot[1], pixel);
}

void BuildWaveFigure(QImage& bitmap, ColorValue color) {
    MakeWhite(bitmap, kWaveWidth, kWaveHeight);
    const QRgb pixel = ToQColor(color).rgb();
    for (int y = 0; y < kWaveHeight; ++y)
        for (int x = 0; x < kWaveWidth; ++x)
            if (InWaveMask(x, y)) bitmap.setPixel(x, y, pixel);
}

void RebuildFigureBitmaps(FigureBitmaps& figures, const SettingsRecord& settings) {
    const ColorValue gap = DotGapColor(TableColorsIn(settings));
    for (int n = 1; n <= 3; ++n)
        BuildDotBrush(figures.DotBrushes[n], settings.FigureColors[n], gap);
    for (int n = 1; n <= 3; ++n) BuildWaveFigure(figures.WaveFigures[n], settings.FigureColors[n]);
}

}  // namespace tryngo
