// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes what a start finds beside the program, for the start-up benchmark:
// a kept game waiting (Tryngo.game) or a history of 10,000 games
// (Tryngo.records), in the folder given.
//
// Usage: tryngo_startup_files FOLDER kept|records

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <cstdio>

#include "AtomicFile.h"
#include "BenchData.h"
#include "KeptGame.h"
#include "SettingsLocation.h"

using namespace tryngo;

namespace {

// Deal 4242 some way in, as a player leaves it.
QByteArray KeptGameBytes() {
    const GameState state = bench::GameInProgress();
    return FormatKeptGame(KeptGameOf(state));
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QString what = arguments.value(2);
    if (arguments.size() != 3 ||
        (what != QLatin1String("kept") && what != QLatin1String("records"))) {
        std::fputs("usage: tryngo_startup_files FOLDER kept|records\n", stderr);
        return 2;
    }
    const QDir folder(arguments.at(1));
    const bool kept = what == QLatin1String("kept");
    const QString path =
        folder.filePath(QLatin1String(kept ? kKeptGameFileName : kRecordsFileName));
    return WriteFileAtomically(path, kept ? KeptGameBytes() : bench::HistoryBytes(10000)) ? 0 : 1;
}
