// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FigureGeometry.h"

#include <QtGlobal>

namespace tryngo {
namespace {

constexpr int kFigureLeft = 31;
constexpr int kFigureStep = 35;
constexpr int kFirstFigureTop[4] = {0, 66, 46, 31};  // by amount 1..3

constexpr int kHalfWaveSize = 25;

// The left half of the wave; the right half is this turned by half a turn.
// Row y is a string, column x a character in it; '#' is on.
constexpr const char* kHalfWave[kHalfWaveSize] = {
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
static_assert(2 * kHalfWaveSize == kWaveWidth && kHalfWaveSize == kWaveHeight);

}  // namespace

QPoint FigureOrigin(int amount, int index) {
    Q_ASSERT(amount >= 1 && amount <= 3 && index >= 0 && index < amount);
    return QPoint(kFigureLeft, kFirstFigureTop[amount] + index * kFigureStep);
}

QRect FigureBox(int amount, int index) {
    return QRect(FigureOrigin(amount, index), QSize(kFigureWidth, kFigureHeight));
}

QRect FigureArea(int amount, int index) {
    return QRect(FigureOrigin(amount, index), QSize(kWaveWidth, kWaveHeight));
}

bool InWaveMask(int x, int y) {
    if (x < 0 || x >= kWaveWidth || y < 0 || y >= kWaveHeight) return false;
    // The right half is the left half turned by half a turn.
    if (x >= kHalfWaveSize) return kHalfWave[kWaveHeight - 1 - y][kWaveWidth - 1 - x] == '#';
    return kHalfWave[y][x] == '#';
}

}  // namespace tryngo
