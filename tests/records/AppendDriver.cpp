// SPDX-FileCopyrightText: 2026 The Tryngo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One copy of the game ending games as fast as it can, for the tests of several copies at once:
//   tryngo_records_append_driver <records file> <copy number> <games> <start file>
// It waits until the start file exists, so that all copies begin together, then appends games
// whose finds are the copy number and whose misses count up from 0. It prints how many appends
// failed (their records went with a later one).

#include <QByteArray>
#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QThread>
#include <QTime>
#include <cstdio>

#include "RecordsStore.h"

using namespace tryngo;

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s <records file> <copy> <games> <start file>\n", argv[0]);
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const int copy = QByteArray(argv[2]).toInt();
    const int games = QByteArray(argv[3]).toInt();
    const QString start = QString::fromLocal8Bit(argv[4]);
    for (int waited = 0; !QFileInfo::exists(start); ++waited) {
        if (waited == 30000) return 3;
        QThread::msleep(1);
    }
    RecordsStore store([path] { return SettingsLocation{path, path, false}; });
    int failed = 0;
    for (int i = 0; i < games; ++i) {
        GameRecord record;
        record.endedDate = QDate(2026, 12, 16);
        record.endedTime = QTime(10, 0).addSecs(i);
        record.finished = true;
        record.playingTimeMs = 60000;
        record.finds = copy;
        record.misses = i;
        if (!store.Append(record)) ++failed;
    }
    std::printf("%d\n", failed);
    return 0;
}
