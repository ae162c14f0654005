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
#include "Cards.h"
#include "GameRecord.h"
#include "KeptGame.h"

using namespace tryngo;

namespace {

// Deal 4242 some way in, as a player leaves it.
QByteArray KeptGameBytes() {
    GameState state;
    state.GameRunning = true;
    state.Deal = 4242;
    NewDeck(state.Deck, state.Table, false, state.Deal);
    state.HintCountdown = 12;
    state.PlayingTimeMs = 754'000;
    state.MissCount = 2;
    return FormatKeptGame(KeptGameOf(state, state.PlayingTimeMs));
}

QByteArray HistoryBytes(int games) {
    QByteArray bytes = EmptyRecordsBytes();
    QDateTime when(QDate(2020, 1, 1), QTime(8, 0));
    for (int i = 0; i < games; ++i) {
        GameRecord r;
        when = when.addSecs(3 * 3600 + 17 * 60 + i % 59);
        r.endedDate = when.date();
        r.endedTime = when.time();
        r.finished = i % 7 != 0;
        r.simpleDeck = i % 5 == 0;
        r.playingTimeMs = (120 + (i * 37) % 600) * 1000LL;
        r.finds = r.simpleDeck ? 9 : 27;
        r.misses = i % 6;
        r.hintsOn = i % 4 == 0;
        r.hintsShown = r.hintsOn ? i % 9 : 0;
        bytes.append(FormatRecordLine(r)).append('\n');
    }
    return bytes;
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
    return WriteFileAtomically(path, kept ? KeptGameBytes() : HistoryBytes(10000)) ? 0 : 1;
}
