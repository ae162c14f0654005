// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QImage>
#include <vector>

#include "Colors.h"
#include "FigureBitmaps.h"
#include "FloodFill.h"

using namespace tryngo;

namespace {

// Checks the colour conversion, the dot brush, the wave figure and the flood fill pixel by pixel.
// The builders' pictures are compared with exact patterns, counts and column runs, so a single
// misplaced pixel tends to show in at least one test. CountPixels, Runs and EnclosedWhite do the
// measuring, and Rgb turns a ColorValue into the form QImage returns. The tests share no state;
// each builds its own images.
constexpr ColorValue kRed = 0x0000FF;
constexpr ColorValue kGreen = 0x008000;
constexpr ColorValue kPurple = 0x800080;
const QRgb kWhite = qRgb(255, 255, 255);

QRgb Rgb(ColorValue value) { return ToQColor(value).rgb(); }

// Compares whole QRgb values, alpha included. An RGB32 image reports its pixels as opaque, as qRgb
// builds them, so the two can be equal.
int CountPixels(const QImage& image, QRgb color) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == color) ++count;
    return count;
}

// Columns of row y that hold the colour, as "a-b" runs.
std::string Runs(const QImage& image, int y, QRgb color) {
    std::string runs;
    for (int x = 0; x < image.width(); ++x) {
        // A run begins only where the left neighbour has another colour; x > 0 keeps that look
        // inside the row.
        if (image.pixel(x, y) != color || (x > 0 && image.pixel(x - 1, y) == color)) continue;
        int end = x;
        while (end + 1 < image.width() && image.pixel(end + 1, y) == color) ++end;
        // The separator goes before every run but the first, so the text has no trailing space and
        // can be compared as it is.
        if (!runs.empty()) runs += ' ';
        runs += std::to_string(x) + '-' + std::to_string(end);
    }
    return runs;
}

// The white pixels reachable from start through side-by-side neighbours; -1
// when the area touches the picture's edge, that is, when it is not enclosed.
int EnclosedWhite(const QImage& image, QPoint start) {
    // One flag per pixel, row after row: the pixel (x, y) has index y * width + x. The start is
    // counted without a look at its colour, so it has to be a white pixel inside the picture.
    std::vector<bool> seen(image.width() * image.height());
    std::vector<QPoint> pending{start};
    seen[start.y() * image.width() + start.x()] = true;
    int count = 0;
    bool open = false;
    while (!pending.empty()) {
        const QPoint p = pending.back();
        pending.pop_back();
        ++count;
        for (QPoint n : {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)}) {
            if (!image.rect().contains(n)) {
                // Reaching the edge only sets the flag. The walk goes on until no pixel is
                // pending, and the count is dropped at the end.
                open = true;
                continue;
            }
            const int index = n.y() * image.width() + n.x();
            if (seen[index] || image.pixel(n) != kWhite) continue;
            // Marked when it is queued rather than when it is taken out, or a pixel with two
            // visited neighbours would be queued and counted twice.
            seen[index] = true;
            pending.push_back(n);
        }
    }
    return open ? -1 : count;
}

}  // namespace

// Goes both ways and round again. Most of the values would also catch swapped channels: 0x123456
// must give red 0x56, green 0x34 and blue 0x12.
TEST(Colors, ColorValueHoldsRedInTheLowByte) {
    const struct {
        ColorValue value;
        int r, g, b;
    } cases[] = {
        {0x000000, 0, 0, 0},       {0xFFFFFF, 255, 255, 255},    {0x0000FF, 255, 0, 0},
        {0x008000, 0, 128, 0},     {0x800080, 128, 0, 128},      {0x808000, 0, 128, 128},
        {0xE1FFFF, 255, 255, 225}, {0x123456, 0x56, 0x34, 0x12},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToQColor(c.value), QColor(c.r, c.g, c.b)) << std::hex << c.value;
        EXPECT_EQ(FromQColor(QColor(c.r, c.g, c.b)), c.value) << std::hex << c.value;
        EXPECT_EQ(FromQColor(ToQColor(c.value)), c.value) << std::hex << c.value;
    }
}

TEST(DotBrush, IsTheEightByEightDotPatternRowByRow) {
    const char* rows[8] = {"#.....#.", "...##..#", ".#..#...", "..#....#",
                           "#...#..#", "..#..#..", ".#......", "...#.#.#"};
    QImage brush;
    BuildDotBrush(brush, kGreen);
    ASSERT_EQ(brush.size(), QSize(8, 8));
    EXPECT_EQ(brush.format(), QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y) {
        std::string row;
        for (int x = 0; x < 8; ++x) {
            const QRgb pixel = brush.pixel(x, y);
            // A question mark stands for a third colour, so a blend or a leftover shows up in the
            // failure text instead of passing for a gap.
            row += pixel == Rgb(kGreen) ? '#' : pixel == kWhite ? '.' : '?';
        }
        EXPECT_EQ(row, rows[y]) << "row " << y;
    }
    // The sum of the rows above: 2 + 3 + 2 + 2 + 3 + 2 + 1 + 3 = 18.
    EXPECT_EQ(CountPixels(brush, Rgb(kGreen)), 18);
}

TEST(WaveFigure, IsAClosedOutlineOf474PixelsAround488) {
    QImage wave;
    BuildWaveFigure(wave, kRed);
    ASSERT_EQ(wave.size(), QSize(50, 25));
    EXPECT_EQ(wave.format(), QImage::Format_RGB32);
    EXPECT_EQ(CountPixels(wave, Rgb(kRed)), 474);
    EXPECT_EQ(CountPixels(wave, kWhite), 50 * 25 - 474);
    // The start lies inside the outline, and a gap in it would give -1. Of the 776 white pixels
    // 488 are inside, which leaves 288 around the figure.
    EXPECT_EQ(EnclosedWhite(wave, QPoint(25, 10)), 488);
}

// A half turn takes (x, y) to (49 - x, 24 - y), so the run 9-14 in row 0 has to come back as 35-40
// in row 24.
TEST(WaveFigure, IsSymmetricUnderAHalfTurn) {
    QImage wave;
    BuildWaveFigure(wave, kPurple);
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 50; ++x)
            ASSERT_EQ(wave.pixel(x, y), wave.pixel(49 - x, 24 - y)) << x << "," << y;
}

// Catches what the counts and the half turn cannot: a mask read from right to left has the same
// number of pixels and the same symmetry, but its row 0 would start with 4-7.
TEST(WaveFigure, ReadsTheMaskWithXAsTheColumn) {
    QImage wave;
    BuildWaveFigure(wave, kRed);
    EXPECT_EQ(Runs(wave, 0, Rgb(kRed)), "9-14 42-45");
    EXPECT_EQ(Runs(wave, 12, Rgb(kRed)), "0-3 46-49");
    EXPECT_EQ(Runs(wave, 24, Rgb(kRed)), "4-7 35-40");
}

TEST(FigureBitmaps, ARebuildLooksLikeASingleBuild) {
    QImage freshBrush, freshWave;
    BuildDotBrush(freshBrush, kGreen);
    BuildWaveFigure(freshWave, kGreen);

    // Built in red first and then in green in the same images, so any red pixel left behind makes
    // them differ from the fresh ones.
    QImage brush, wave;
    BuildDotBrush(brush, kRed);
    BuildWaveFigure(wave, kRed);
    BuildDotBrush(brush, kGreen);
    BuildWaveFigure(wave, kGreen);
    EXPECT_EQ(brush, freshBrush);
    EXPECT_EQ(wave, freshWave);

    // A bitmap of another size or content is made over just the same.
    QImage odd(3, 5, QImage::Format_ARGB32);
    odd.fill(Qt::black);
    BuildWaveFigure(odd, kGreen);
    EXPECT_EQ(odd, freshWave);
}

TEST(FigureBitmaps, RebuildFollowsTheFigureColours) {
    SettingsRecord settings;
    // Numbers 1 and 3 share red on purpose, for the comparison of equal colours below; entry 0
    // belongs to no figure.
    settings.FigureColors = {0, kRed, kGreen, kRed};
    FigureBitmaps figures;
    RebuildFigureBitmaps(figures, settings);
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(CountPixels(figures.DotBrushes[n], Rgb(settings.FigureColors[n])), 18) << n;
        EXPECT_EQ(CountPixels(figures.WaveFigures[n], Rgb(settings.FigureColors[n])), 474) << n;
    }
    // Two colour numbers with the same colour get identical bitmaps.
    EXPECT_EQ(figures.DotBrushes[1], figures.DotBrushes[3]);
    EXPECT_EQ(figures.WaveFigures[1], figures.WaveFigures[3]);
    EXPECT_NE(figures.WaveFigures[1], figures.WaveFigures[2]);
    // No brush is made for the unused number 0, so its image stays null.
    EXPECT_TRUE(figures.DotBrushes[0].isNull());

    // White figures are all white: nothing shows of them.
    settings.FigureColors[2] = 0xFFFFFF;
    RebuildFigureBitmaps(figures, settings);
    // Dots and gaps now have the same colour, so all 8 x 8 = 64 pixels count as white, not just
    // the 18 dots.
    EXPECT_EQ(CountPixels(figures.DotBrushes[2], kWhite), 64);
    EXPECT_EQ(CountPixels(figures.WaveFigures[2], kWhite), 50 * 25);
}

TEST(FloodFill, FillsTheInsideOfABorderJudgedBeforeTheFill) {
    // A 1-pixel ring whose wall has a diagonal gap at (5, 2)-(6, 3); the pattern is all
    // border colour, so a fill that judged its own paint would stop at once.
    const char* rows[] = {
        "..........",  //
        ".#####....",  //
        ".#...#....",  //
        ".#....#...",  //
        ".#....#...",  //
        ".######...",  //
        "..........",  //
    };
    const QRgb border = qRgb(0, 0, 255);
    const QRgb face = qRgb(200, 200, 200);
    QImage image(10, 7, QImage::Format_RGB32);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 10; ++x) image.setPixel(x, y, rows[y][x] == '#' ? border : face);
    const QImage before = image;
    // Smaller than the inside of the ring, which is 4 wide and 3 high, so the pattern has to
    // repeat to cover it.
    QImage pattern(3, 2, QImage::Format_RGB32);
    pattern.fill(border);

    FloodFillBorder(image, QPoint(3, 3), image.rect(), border, FillPaint::Pattern(pattern));
    int changed = 0;
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 10; ++x)
            if (image.pixel(x, y) != before.pixel(x, y)) ++changed;
    // Rows 2, 3 and 4 have 3, 4 and 4 pixels inside the wall. A fill that also stepped diagonally
    // would get from (5, 3) to (6, 2) and paint the outside too.
    EXPECT_EQ(changed, 3 + 4 + 4);  // the inside, nothing through the diagonal gap

    // On the border colour, outside the bound or with an empty pattern: nothing.
    image = before;
    // The paint in each of these calls differs from the pixels at risk: face on the border here,
    // border on the face next. A wrong fill would therefore show in the comparison.
    FloodFillBorder(image, QPoint(1, 1), image.rect(), border, FillPaint::Solid(face));
    FloodFillBorder(image, QPoint(3, 3), QRect(5, 0, 5, 7), border, FillPaint::Solid(border));
    const QImage empty;
    FloodFillBorder(image, QPoint(3, 3), image.rect(), border, FillPaint::Pattern(empty));
    EXPECT_EQ(image, before);

    // The bound cuts the area off: outside the ring only the bound is painted.
    FloodFillBorder(image, QPoint(8, 0), QRect(7, 0, 3, 2), border, FillPaint::Solid(border));
    // Columns 7 to 9 of rows 0 and 1 hold no border pixel beforehand, so the fill adds exactly 3 *
    // 2 = 6.
    EXPECT_EQ(CountPixels(image, border), CountPixels(before, border) + 6);
}
