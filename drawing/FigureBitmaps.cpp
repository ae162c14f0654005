// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FigureBitmaps.h"

#include "Colors.h"

namespace tryngo {
namespace {

constexpr int kDotBrushSize = 8;
constexpr int kWaveWidth = 50;
constexpr int kWaveHeight = 25;
constexpr int kMaskSize = 25;

// The dots of the dotted filling, painted in this order.
constexpr int kDots[][2] = {
    {0, 0}, {6, 0}, {3, 1}, {4, 1}, {7, 1}, {1, 2}, {4, 2}, {2, 3}, {7, 3},
    {0, 4}, {4, 4}, {7, 4}, {2, 5}, {5, 5}, {1, 6}, {3, 7}, {5, 7}, {7, 7},
};

// The left half of the wave; the right half is this turned by half a turn.
// Row y is a string, column x a character in it; '#' is on.
constexpr const char* kHalfWave[kMaskSize] = {
    ".........######..........",  // 0
    ".......##########........",  // 1
    "......##############.....",  // 2
    ".....###################.",  // 3
    "....######.....##########",  // 4
    "...#####.........########",  // 5
    "..#####.............#####",  // 6
    "..####..................#",  // 7
    ".####....................",  // 8
    "#####....................",  // 9
    "####.....................",  // 10
    "####.....................",  // 11
    "####.....................",  // 12
    "####.....................",  // 13
    "####.....................",  // 14
    "####.....................",  // 15
    "####.........#########...",  // 16
    "####.......##############",  // 17
    "####......###############",  // 18
    "####.....################",  // 19
    "#####...#####.........###",  // 20
    ".##########..............",  // 21
    "..########...............",  // 22
    "...######................",  // 23
    "....####.................",  // 24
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

bool InWaveMask(int x, int y) {
    if (x < 0 || x >= kWaveWidth || y < 0 || y >= kWaveHeight) return false;
    // The right half is the left half turned by half a turn.
    if (x >= kMaskSize) return kHalfWave[kWaveHeight - 1 - y][kWaveWidth - 1 - x] == '#';
    return kHalfWave[y][x] == '#';
}

void BuildDotBrush(QImage& bitmap, ColorValue color) {
    MakeWhite(bitmap, kDotBrushSize, kDotBrushSize);
    const QRgb pixel = ToQColor(color).rgb();
    for (const auto& dot : kDots) bitmap.setPixel(dot[0], dot[1], pixel);
}

void BuildWaveFigure(QImage& bitmap, ColorValue color) {
    MakeWhite(bitmap, kWaveWidth, kWaveHeight);
    const QRgb pixel = ToQColor(color).rgb();
    for (int x = 0; x < kMaskSize; ++x) {
        for (int y = 0; y < kMaskSize; ++y) {
            if (kHalfWave[y][x] != '#') continue;
            bitmap.setPixel(x, y, pixel);
            bitmap.setPixel(kWaveWidth - 1 - x, kWaveHeight - 1 - y, pixel);
        }
    }
}

void RebuildFigureBitmaps(FigureBitmaps& figures, const SettingsRecord& settings) {
    for (int n = 1; n <= 3; ++n) BuildDotBrush(figures.DotBrushes[n], settings.FigureColors[n]);
    for (int n = 1; n <= 3; ++n) BuildWaveFigure(figures.WaveFigures[n], settings.FigureColors[n]);
}

}  // namespace tryngo
