// SPDX-FileCopyrightText: 2026 The Tryngo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The progress chart of a long history: 10,000 finished games of one deck turned into the
// chart's points, and drawn at the statistics window's size, on a normal and a 2x screen.
// Goal: the whole drawing within one frame, 16 ms, in Release.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "Progress.h"
#include "ProgressChart.h"

using namespace tryngo;

namespace {

constexpr int kGames = 10000;

std::vector<GameRecord> History() {
    std::vector<GameRecord> records;
    QDateTime when(QDate(2020, 1, 1), QTime(8, 0));
    for (int i = 0; i < kGames; ++i) {
        GameRecord r;
        when = when.addSecs(3 * 3600 + 17 * 60 + i % 59);
        r.endedDate = when.date();
        r.endedTime = when.time();
        r.finished = true;
        // Slowly faster, with a spread from game to game.
        r.playingTimeMs = (600 - i / 40 + (i * 37) % 180) * 1000LL;
        r.finds = 27;
        r.misses = i % 6;
        r.deal = static_cast<std::uint32_t>(1 + i * 7919);
        records.push_back(r);
    }
    return records;
}

void BM_ChartOfProgress(benchmark::State& state) {
    const std::vector<GameRecord> records = History();
    for (auto _ : state) {
        ProgressSeries chart = ChartOfProgress(records, false);
        benchmark::DoNotOptimize(chart);
    }
}
BENCHMARK(BM_ChartOfProgress)->Unit(benchmark::kMillisecond);

// As the widget paints: its 356 x 170 pixels, at the screen's pixel ratio (1 or 2).
void BM_PaintChart(benchmark::State& state) {
    const ProgressSeries chart = ChartOfProgress(History(), false);
    const int ratio = static_cast<int>(state.range(0));
    QImage image(356 * ratio, 170 * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    const QPalette palette = QApplication::palette();
    const QLocale locale(QLocale::English, QLocale::UnitedStates);
    for (auto _ : state) {
        QPainter painter(&image);
        ProgressChart::Paint(painter, QRect(0, 0, 356, 170), chart, palette, locale, kGames - 1);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PaintChart)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Everything opening the window does for one chart: the points, then the picture.
void BM_ChartFromRecords(benchmark::State& state) {
    const std::vector<GameRecord> records = History();
    QImage image(356, 170, QImage::Format_ARGB32_Premultiplied);
    const QPalette palette = QApplication::palette();
    const QLocale locale(QLocale::English, QLocale::UnitedStates);
    for (auto _ : state) {
        const ProgressSeries chart = ChartOfProgress(records, false);
        QPainter painter(&image);
        ProgressChart::Paint(painter, image.rect(), chart, palette, locale, -1);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_ChartFromRecords)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Fonts need a platform; no window is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
