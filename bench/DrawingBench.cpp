// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How long the card painter takes: one slot of each shape and filling, and
// the whole table of fifteen cards at 1x and on high-density screens.

#include <benchmark/benchmark.h>

#include <QGuiApplication>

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
