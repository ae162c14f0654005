// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the fuzz targets share: a scratch folder and a way to stop loudly.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace tryngo::fuzz {

// Under TMPDIR when it is set (run-fuzzers.sh points it at a folder it removes),
// else in memory where the system offers it: the settings loader fsyncs every save.
inline QString ScratchParent() {
    if (qEnvironmentVariableIsEmpty("TMPDIR") && QDir(QStringLiteral("/dev/shm")).exists())
        return QStringLiteral("/dev/shm");
    return QDir::tempPath();
}

// One folder for the whole run.
inline const QString& ScratchFolder() {
    static QTemporaryDir folder(ScratchParent() + QStringLiteral("/tryngo-fuzz-XXXXXX"));
    if (!folder.isValid()) {
        std::fprintf(stderr, "cannot create a scratch folder\n");
        std::abort();
    }
    static const QString path = folder.path();
    return path;
}

inline QString ScratchFile(const char* name) {
    return ScratchFolder() + QLatin1Char('/') + QLatin1String(name);
}

inline void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::abort();
    }
}

// A broken invariant is a finding like a crash: abort, so libFuzzer keeps the input.
#define TRYNGO_FUZZ_CHECK(condition)                                                           \
    do {                                                                                       \
        if (!(condition)) {                                                                    \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                      \
        }                                                                                      \
    } while (false)

}  // namespace tryngo::fuzz
