// SPDX-FileCopyrightText: 2026 The Tryngo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping the game in progress: what a write costs the window's thread (goal: at most 1 ms;
// the disk is written by a thread of its own), beside the write on disk itself, fsync and all;
// and the start of the main window with a kept game beside it and without (goal: no slower).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "AssembledWindow.h"
#include "AtomicFile.h"
#include "BenchData.h"
#include "GameKeeper.h"
#include "KeptGame.h"
#include "Prompts.h"

using namespace tryngo;

namespace {

using bench::GameInProgress;

class Folder {
public:
    QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
    SettingsLocation Records() const {
        const QString path = Path("Tryngo.records");
        return SettingsLocation{path, path, false};
    }

private:
    QTemporaryDir dir_;
};

// What the window's thread spends on each write: the game's text, handed to the writer.
void BM_KeepOnWindowThread(benchmark::State& state) {
    const Folder folder;
    RecordsStore records([&folder] { return folder.Records(); });
    GameKeeper keeper([&folder] { return folder.Records(); }, records);
    GameState game = GameInProgress();
    keeper.NewGame(KeptGameOf(game));
    for (auto _ : state) {
        game.PlayingTimeMs += 1000;
        KeptGame kept = KeptGameOf(game);
        kept.PlayingTimeMs += 250;
        keeper.Keep(kept);
    }
    // Outside the timed loop: the writer finishes before the folder goes.
    keeper.Flush();
}
BENCHMARK(BM_KeepOnWindowThread)->Unit(benchmark::kMicrosecond);

// The write itself, as the writer's thread does it: the lock, a new file synced to the disk
// and renamed over the old one.
void BM_WriteOnDisk(benchmark::State& state) {
    const Folder folder;
    const QString path = folder.Path("Tryngo.game");
    const GameState game = GameInProgress();
    const QByteArray bytes = FormatKeptGame(KeptGameOf(game));
    for (auto _ : state) {
        FileLock lock(path);
        if (!lock.Acquire() || !WriteFileAtomically(path, bytes))
            state.SkipWithError("not written");
    }
}
BENCHMARK(BM_WriteOnDisk)->Unit(benchmark::kMicrosecond);

class SilentPrompter : public Prompter {
public:
    void Information(const QString&) override {}
    bool Confirm(const QString&) override { return false; }
    void Error(const QString&) override {}
};

// The main window built, with its settings in folder; with a kept game (waiting
// behind "Continue last game", or continued at once) or without.
void StartWindow(benchmark::State& state, bool keptGame, bool continueAtOnce) {
    const Folder folder;
    SilentPrompter prompter;
    ScopedPrompter scoped(prompter);
    const QString ini = folder.Path("Tryngo.ini");
    if (continueAtOnce) {
        QFile file(ini);
        if (!file.open(QIODevice::WriteOnly) || file.write("[Options]\nKeepGame=1\n") < 0)
            state.SkipWithError("no settings");
    }
    if (keptGame) {
        const GameState game = GameInProgress();
        if (!WriteFileAtomically(folder.Path("Tryngo.game"), FormatKeptGame(KeptGameOf(game))))
            state.SkipWithError("no kept game");
    }
    for (auto _ : state) {
        auto form = std::make_unique<AssembledWindow>(ini);
        if (form->State().GameRunning != continueAtOnce) state.SkipWithError("not as meant");
        benchmark::DoNotOptimize(form->State().Table.size());
        // The end of the run is no part of the start (it waits for the last write).
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
}

void BM_StartWithoutKeptGame(benchmark::State& state) { StartWindow(state, false, false); }
BENCHMARK(BM_StartWithoutKeptGame)->Unit(benchmark::kMillisecond);

void BM_StartWithKeptGameWaiting(benchmark::State& state) { StartWindow(state, true, false); }
BENCHMARK(BM_StartWithKeptGameWaiting)->Unit(benchmark::kMillisecond);

void BM_StartContinuingKeptGame(benchmark::State& state) { StartWindow(state, true, true); }
BENCHMARK(BM_StartContinuingKeptGame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The window is built without being shown: no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
