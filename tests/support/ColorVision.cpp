// SPDX-FileCopyrightText: 2026 The Tryngo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ColorVision.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tryngo::vision {
namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Normal vision takes the same route as the deficiencies: multiplied by this matrix, a colour
// reaches the clamp in Simulate unchanged.
constexpr Matrix kIdentity = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
// Each row mixes linear red, green and blue into one seen channel. In all three deficiency
// matrices the rows sum to 1 within rounding, so a grey stays the same grey.
constexpr Matrix kProtanopia = {{{0.152286, 1.052583, -0.204868},
                                 {0.114503, 0.786281, 0.099216},
                                 {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix kDeuteranopia = {{{0.367322, 0.860646, -0.227968},
                                   {0.280085, 0.672501, 0.047413},
                                   {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kTritanopia = {{{1.255528, -0.076749, -0.178779},
                                 {-0.078411, 0.930809, 0.147602},
                                 {0.004733, 0.691367, 0.303900}}};
// Linear sRGB to XYZ, and the D65 white (IEC 61966-2-1).
constexpr Matrix kToXyz = {{{0.4124564, 0.3575761, 0.1804375},
                            {0.2126729, 0.7151522, 0.0721750},
                            {0.0193339, 0.1191920, 0.9503041}}};
// These are the row sums of kToXyz, so linear white {1, 1, 1} gives three ratios of 1 in ToLab and
// comes out as L 100, a 0, b 0. Change the two together.
constexpr std::array<double, 3> kWhite = {0.95047, 1.0, 1.08883};

std::array<double, 3> Apply(const Matrix& m, const std::array<double, 3>& v) {
    std::array<double, 3> out{};
    for (int i = 0; i < 3; ++i) out[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
    return out;
}

// Expects a channel of 0 to 255. The curve has a straight foot: 10 (0.0392) is still divided by
// 12.92, while 11 (0.0431) takes the power.
double ToLinear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }
double Degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

// Hue angle in degrees, 0..360; 0 for a grey.
double Hue(double b, double a) {
    if (a == 0 && b == 0) return 0;
    // atan2 gives -180 to 180, so a hue below the axis is turned up by a full circle: -90 becomes
    // 270.
    const double h = Degrees(std::atan2(b, a));
    return h < 0 ? h + 360 : h;
}

}  // namespace

const char* VisionName(Vision vision) {
    switch (vision) {
        case Vision::Protanopia:
            return "protanopia";
        case Vision::Deuteranopia:
            return "deuteranopia";
        case Vision::Tritanopia:
            return "tritanopia";
        case Vision::Normal:
            break;
    }
    return "normal vision";
}

Rgb Linear(ColorValue color) {
    // Red sits in the lowest byte: 0x0000FF gives {1, 0, 0}. Bits above the third byte are masked
    // away.
    return {ToLinear(color & 0xFF), ToLinear((color >> 8) & 0xFF), ToLinear((color >> 16) & 0xFF)};
}

Rgb Simulate(const Rgb& linear, Vision vision) {
    const Matrix& m = vision == Vision::Protanopia     ? kProtanopia
                      : vision == Vision::Deuteranopia ? kDeuteranopia
                      : vision == Vision::Tritanopia   ? kTritanopia
                                                       : kIdentity;
    Rgb seen = Apply(m, linear);
    // The matrices reach outside the gamut: pure green under protanopia gives red 1.052583,
    // clipped to 1, and blue -0.048116, clipped to 0.
    for (double& c : seen) c = std::clamp(c, 0.0, 1.0);
    return seen;
}

Lab ToLab(const Rgb& linear) {
    const std::array<double, 3> xyz = Apply(kToXyz, linear);
    // Cube root with a straight line near black. The two meet at kEpsilon, where both give 24/116,
    // and t = 0 gives 16/116, which makes the lightness of black exactly 0.
    const auto f = [](double t) {
        constexpr double kEpsilon = 216.0 / 24389.0;
        constexpr double kKappa = 24389.0 / 27.0;
        return t > kEpsilon ? std::cbrt(t) : (kKappa * t + 16) / 116;
    };
    const double fx = f(xyz[0] / kWhite[0]);
    const double fy = f(xyz[1] / kWhite[1]);
    const double fz = f(xyz[2] / kWhite[2]);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double DeltaE2000(const Lab& first, const Lab& second) {
    const auto [l1, a1, b1] = first;
    const auto [l2, a2, b2] = second;
    const double pow25to7 = std::pow(25.0, 7);
    const double cMean = (std::hypot(a1, b1) + std::hypot(a2, b2)) / 2;
    // Stretches the a axis for dull colours: g is 0.5 for two greys and falls towards 0 as the
    // mean chroma grows well past 25.
    const double g = 0.5 * (1 - std::sqrt(std::pow(cMean, 7) / (std::pow(cMean, 7) + pow25to7)));
    const double a1p = (1 + g) * a1;
    const double a2p = (1 + g) * a2;
    const double c1p = std::hypot(a1p, b1);
    const double c2p = std::hypot(a2p, b2);
    const double h1p = Hue(b1, a1p);
    const double h2p = Hue(b2, a2p);

    const double dL = l2 - l1;
    const double dC = c2p - c1p;
    double dh = 0;
    // A grey has no hue, so with one grey in the pair the hue difference stays 0 and the colours
    // differ in lightness and chroma alone.
    if (c1p * c2p != 0) {
        dh = h2p - h1p;
        // Takes the short way round the circle: from hue 350 to 10 the plain difference is -340,
        // which becomes 20.
        if (dh > 180) dh -= 360;
        if (dh < -180) dh += 360;
    }
    const double dH = 2 * std::sqrt(c1p * c2p) * std::sin(Radians(dh / 2));

    const double lMean = (l1 + l2) / 2;
    const double cpMean = (c1p + c2p) / 2;
    // The undivided sum stands when one colour is grey: its hue counts as 0, so the sum is the
    // other colour's hue.
    double hMean = h1p + h2p;
    if (c1p * c2p != 0) {
        // Hues more than 180 apart are averaged across 0: 10 and 340 give (350 + 360) / 2 = 355,
        // where the plain mean would be 175, on the opposite side.
        if (std::abs(h1p - h2p) <= 180)
            hMean = (h1p + h2p) / 2;
        else
            hMean = (h1p + h2p + (h1p + h2p < 360 ? 360 : -360)) / 2;
    }
    const double t = 1 - 0.17 * std::cos(Radians(hMean - 30)) +
                     0.24 * std::cos(Radians(2 * hMean)) + 0.32 * std::cos(Radians(3 * hMean + 6)) -
                     0.20 * std::cos(Radians(4 * hMean - 63));
    // Peaks at 30 degrees for a mean hue of 275 and fades quickly on both sides, so the rT term
    // below, which couples chroma and hue, matters mainly among blues.
    const double dTheta = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
    const double rC = 2 * std::sqrt(std::pow(cpMean, 7) / (std::pow(cpMean, 7) + pow25to7));
    const double sL = 1 + 0.015 * std::pow(lMean - 50, 2) / std::sqrt(20 + std::pow(lMean - 50, 2));
    const double sC = 1 + 0.045 * cpMean;
    const double sH = 1 + 0.015 * cpMean * t;
    const double rT = -std::sin(Radians(2 * dTheta)) * rC;
    return std::sqrt(std::pow(dL / sL, 2) + std::pow(dC / sC, 2) + std::pow(dH / sH, 2) +
                     rT * (dC / sC) * (dH / sH));
}

double RelativeLuminance(ColorValue color) {
    const Rgb rgb = Linear(color);
    return 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
}

double ContrastRatio(ColorValue first, ColorValue second) {
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    // The lighter colour goes on top, so the order of the arguments does not matter. The 0.05
    // keeps the divisor above zero: white and black give 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

double SeenDifference(ColorValue first, ColorValue second, Vision vision) {
    return DeltaE2000(ToLab(Simulate(Linear(first), vision)),
                      ToLab(Simulate(Linear(second), vision)));
}

}  // namespace tryngo::vision
