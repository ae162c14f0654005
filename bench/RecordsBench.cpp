// SPDX-FileCopyrightText: 2026 The Tryngo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a long history: a records file of 10,000 games, read from disk and parsed, then
// turned into the statistics window's figures. It happens when that window opens and when a
// game ends, so it must stay well below what a player notices (goal: under 5 ms in Release).

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "AtomicFile.h"
#include "BenchData.h"
#include "GameRecord.h"
#include "RecordsStore.h"
#include "Statistics.h"

using namespace tryngo;

namespace {

constexpr int kGames = 10000;

QByteArray History() { return bench::HistoryBytes(kGames); }

class HistoryFile {
public:
    HistoryFile() : path_(dir_.filePath(QStringLiteral("Tryngo.records"))) {
        if (!WriteFileAtomically(path_, History())) path_.clear();
    }
    const QString& Path() const { return path_; }

private:
    QTemporaryDir dir_;
    QString path_;
};

void BM_ReadRecordsFile(benchmark::State& state) {
    const HistoryFile file;
    for (auto _ : state) {
        RecordsContent content = ReadRecordsFile(file.Path());
        if (content.records.size() != kGames) state.SkipWithError("not all games read");
        benchmark::DoNotOptimize(content);
    }
}
BENCHMARK(BM_ReadRecordsFile)->Unit(benchmark::kMillisecond);

// What opening the statistics window costs: the read through the store and the figures.
void BM_OpenStatistics(benchmark::State& state) {
    const HistoryFile file;
    const QString path = file.Path();
    RecordsStore store([path] { return SettingsLocation{path, path, false}; });
    for (auto _ : state) {
        store.Refresh();
        Statistics stats = ComputeStatistics(store.Records(), store.JustMade());
        benchmark::DoNotOptimize(stats);
    }
}
BENCHMARK(BM_OpenStatistics)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
