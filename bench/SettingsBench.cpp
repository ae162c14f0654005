// SPDX-FileCopyrightText: 2026 The Tryngo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file at start-up: loading no file, a typical one, the largest that is read, and
// a 20 MB file of blank lines (which must cost no more than none: it is not read). And what the
// INI editor costs per line, read and written back.

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "IniFile.h"
#include "SettingsFile.h"
#include "SettingsRecord.h"

using namespace tryngo;

namespace {

const QByteArray kTypical =
    "[Colors]\n1=255\n2=32768\n3=8388736\nBackGround=8421376\nCards=$E1FFFF\nSelected=0\n\n\n"
    "[Options]\nQuiet=0\nSounds=1\nHints=0\nSimpleGame=0\nHintSpeed=1\nLanguage=0\n";

// A file of lines as a hand-edited file has them: comments, foreign keys, blank lines.
QByteArray Lines(qsizetype count) {
    QByteArray bytes = kTypical;
    for (qsizetype i = 0; bytes.size() < count * 16; ++i)
        bytes += i % 3 == 0 ? QByteArray("\n") : "key" + QByteArray::number(i) + "=value\n";
    return bytes;
}

class SettingsFiles {
public:
    SettingsFiles() {
        Write("typical.ini", kTypical);
        // Blank lines up to the largest size that is still read.
        Write("largest.ini", kTypical + QByteArray(kLargestSettingsFile - kTypical.size(), '\n'));
        Write("huge.ini", kTypical + QByteArray(20 * 1000 * 1000, '\n'));
    }
    QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

private:
    void Write(const char* name, const QByteArray& bytes) {
        QFile file(Path(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) std::abort();
    }
    QTemporaryDir dir_;
};

const SettingsFiles& Files() {
    static const SettingsFiles files;
    return files;
}

void Load(benchmark::State& state, const char* name) {
    const QString path = Files().Path(name);
    for (auto _ : state) {
        SettingsRecord record;
        DefaultColors(record);
        benchmark::DoNotOptimize(LoadSettings(path, record));
        benchmark::DoNotOptimize(record);
    }
}

void BM_LoadSettings_None(benchmark::State& state) { Load(state, "none.ini"); }
void BM_LoadSettings_Typical(benchmark::State& state) { Load(state, "typical.ini"); }
void BM_LoadSettings_Largest1MiB(benchmark::State& state) { Load(state, "largest.ini"); }
void BM_LoadSettings_Huge20MB(benchmark::State& state) { Load(state, "huge.ini"); }

// Items are lines: the time per line is what the report shows.
void BM_IniFile_Read(benchmark::State& state) {
    const QByteArray bytes = Lines(state.range(0));
    for (auto _ : state) {
        const IniFile ini(bytes);
        benchmark::DoNotOptimize(ini.Value("Options", "Language"));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_IniFile_SaveOver(benchmark::State& state) {
    const QByteArray bytes = Lines(state.range(0));
    SettingsRecord record;
    DefaultColors(record);
    for (auto _ : state) benchmark::DoNotOptimize(SettingsBytes(bytes, record));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(BM_LoadSettings_None)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadSettings_Typical)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadSettings_Largest1MiB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadSettings_Huge20MB)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IniFile_Read)->Arg(100)->Arg(10000)->Arg(65536)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IniFile_SaveOver)->Arg(100)->Arg(10000)->Arg(65536)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
