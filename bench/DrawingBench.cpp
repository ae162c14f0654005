// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How long the card painter takes: one slot of each shape and filling, the
// whole table of fifteen cards at 1x and on high-density screens, zoomed, full
// screen on a 4K monitor, and a step of the zoom.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <algorithm>

#include "FigureBitmaps.h"
#include "GameState.h"
#include "SettingsRecord.h"
#include "TablePainter.h"

using namespace tryngo;

namespace {

struct Table {
    SettingsRecord settings;
    FigureBitmaps figures;
    GameState state;
    TablePainter painter{settings, figures, state};

    explicit Table(QStringList cards) {
        DefaultColors(settings);
        RebuildFigureBitmaps(figures, settings);
        state.Table = std::move(cards);
    }
};

// Argument: filling (1 open, 2 solid, 3 dotted) * 10 + shape (1, 2, 3); three figures.
void BM_PaintSlot(benchmark::State& bench) {
    const int filling = static_cast<int>(bench.range(0)) / 10;
    const int shape = static_cast<int>(bench.range(0)) % 10;
    Table table({QStringLiteral("13%1%2").arg(filling).arg(shape)});
    table.state.Selection << QStringLiteral("1");
    for (auto _ : bench) {
        table.painter.PaintSlot(1);
        benchmark::DoNotOptimize(table.painter.BackBuffer().constBits());
    }
}
BENCHMARK(BM_PaintSlot)
    ->ArgNames({"filling_shape"})
    ->Args({11})
    ->Args({12})
    ->Args({13})
    ->Args({21})
    ->Args({22})
    ->Args({23})
    ->Args({31})
    ->Args({32})
    ->Args({33})
    ->Unit(benchmark::kMicrosecond);

void BM_PaintSelectionFrame(benchmark::State& bench) {
    Table table({QStringLiteral("1333")});
    bool erase = false;
    for (auto _ : bench) {
        table.painter.PaintSelectionFrame(1, erase);
        erase = !erase;
        benchmark::DoNotOptimize(table.painter.BackBuffer().constBits());
    }
}
BENCHMARK(BM_PaintSelectionFrame)->Unit(benchmark::kMicrosecond);

// Argument: the device pixel ratio in percent.
void BM_PaintTable(benchmark::State& bench) {
    // Mostly three figures, every shape and filling, two cards selected.
    Table table({"1333", "2323", "3313", "1332", "2322", "3312", "1331", "2321", "3311", "1233",
                 "2222", "3211", "1133", "2132", "3121"});
    table.state.Selection << QStringLiteral("2") << QStringLiteral("9");
    table.painter.SetDevicePixelRatio(static_cast<qreal>(bench.range(0)) / 100);
    for (auto _ : bench) {
        table.painter.PaintTable();
        benchmark::DoNotOptimize(table.painter.BackBuffer().constBits());
    }
}
BENCHMARK(BM_PaintTable)
    ->ArgNames({"ratio_percent"})
    ->Args({100})
    ->Args({150})
    ->Args({200})
    ->Unit(benchmark::kMillisecond);

const QStringList kFullTable = {"1333", "2323", "3313", "1332", "2322", "3312", "1331", "2321",
                                "3311", "1233", "2222", "3211", "1133", "2132", "3121"};

// Argument: the zoom in percent, on a 1x screen.
void BM_PaintZoomedTable(benchmark::State& bench) {
    Table table(kFullTable);
    table.state.Selection << QStringLiteral("2") << QStringLiteral("9");
    table.painter.SetLayout(TableLayout(static_cast<qreal>(bench.range(0)) / 100));
    for (auto _ : bench) {
        table.painter.PaintTable();
        benchmark::DoNotOptimize(table.painter.BackBuffer().constBits());
    }
}
BENCHMARK(BM_PaintZoomedTable)
    ->ArgNames({"zoom_percent"})
    ->Args({125})
    ->Args({200})
    ->Args({400})
    ->Unit(benchmark::kMillisecond);

// Full screen on a 3840 x 2160 monitor at 1x: the largest table that fits
// below the menu bar and above the status bar.
void BM_PaintFullScreen4K(benchmark::State& bench) {
    Table table(kFullTable);
    table.state.Selection << QStringLiteral("2") << QStringLiteral("9");
    const qreal scale = std::min(3840.0 / kTableWidth, (2160.0 - 18 - 22) / kTableHeight);
    table.painter.SetLayout(TableLayout(scale));
    for (auto _ : bench) {
        table.painter.PaintTable();
        benchmark::DoNotOptimize(table.painter.BackBuffer().constBits());
    }
    bench.counters["width"] = table.painter.BackBuffer().width();
    bench.counters["height"] = table.painter.BackBuffer().height();
}
BENCHMARK(BM_PaintFullScreen4K)->Unit(benchmark::kMillisecond);

// A zoom step: the next layout, a new back buffer and the whole table drawn
// at the new size, going up and down through every step.
void BM_ZoomStep(benchmark::State& bench) {
    Table table(kFullTable);
    const int steps[] = {100, 125, 150, 175, 200, 250, 300, 400, 300, 250, 200, 175, 150, 125};
    std::size_t next = 0;
    for (auto _ : bench) {
        table.painter.SetLayout(TableLayout(steps[next] / 100.0));
        table.painter.PaintTable();
        next = (next + 1) % std::size(steps);
        benchmark::DoNotOptimize(table.painter.BackBuffer().constBits());
    }
}
BENCHMARK(BM_ZoomStep)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
