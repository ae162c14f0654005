// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The dot brush (8 x 8) and the wave figure (50 x 25) for each colour number,
// rebuilt from the table colours whenever they may have changed.

#include <QImage>
#include <array>

#include "SettingsRecord.h"

namespace tryngo {

struct FigureBitmaps {
    std::array<QImage, 4> DotBrushes;   // indexed 1..3; entry 0 unused
    std::array<QImage, 4> WaveFigures;  // indexed 1..3; entry 0 unused
};

// The dots in color on gap, white as designed.
void BuildDotBrush(QImage& bitmap, ColorValue color, ColorValue gap = 0xFFFFFF);
void BuildWaveFigure(QImage& bitmap, ColorValue color);
void RebuildFigureBitmaps(FigureBitmaps& figures, const SettingsRecord& settings);

}  // namespace tryngo
