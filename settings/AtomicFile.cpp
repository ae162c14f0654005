// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AtomicFile.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QThread>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace tryngo {
namespace {

// Far longer than any read-modify-write of ours takes, so only a lock whose owner hung or
// lives on another machine is ever taken as stale by age.
constexpr std::chrono::milliseconds kStaleLockAge{30000};

}  // namespace

FileRead ReadWholeFile(const QString& path, QByteArray& bytes, QString& why, qint64 largestSize) {
    QFile file(path);
    if (!QFileInfo::exists(path)) return FileRead::Missing;
    if (!file.open(QIODevice::ReadOnly)) {
        why = file.errorString();
        return FileRead::Unreadable;
    }
    if (largestSize >= 0) {
        bytes.clear();
        // Looked at before anything is read: a huge file costs neither time nor memory.
        if (file.size() > largestSize) return FileRead::TooLarge;
        // Read as far as the end, but never past the limit (the file may grow, or not know its
        // size). read() takes room for all it is asked for: it is never asked for the limit.
        constexpr qint64 kPiece = 64 * 1024;
        qint64 want = file.size() + 1;
        for (QByteArray piece; !(piece = file.read(want)).isEmpty(); want = kPiece) {
            bytes += piece;
            if (bytes.size() > largestSize) return FileRead::TooLarge;
        }
    } else {
        bytes = file.readAll();
    }
    if (file.error() != QFileDevice::NoError) {
        why = file.errorString();
        return FileRead::Unreadable;
    }
    return FileRead::Read;
}

QString ResolvedFilePath(const QString& path) {
    QFileInfo file(path);
    // A loop of links is left as it is: opening it fails on its own.
    for (int depth = 0; depth < 40 && file.isSymLink(); ++depth) file.setFile(file.symLinkTarget());
    return file.isSymLink() ? path : file.filePath();
}

bool WriteFileAtomically(const QString& path, QByteArrayView bytes, bool createFolder) {
    if (createFolder && !QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    // The new content goes to a temporary file that replaces the old one only once it is
    // complete, so a failed save never leaves half a file. Writing over the file in place
    // (QSaveFile's direct-write fallback) is never allowed: a full disk would leave a stump.
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    // Unbuffered: a buffered QSaveFile reports a write cut short (a full disk) as success at
    // commit, and the old file would be replaced by the stump.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), size) != size) return false;
#ifdef Q_OS_UNIX
    // On the disk before it takes the old file's name.
    if (::fsync(file.handle()) != 0) return false;
#endif
    return file.commit();
}

FileLock::FileLock(const QString& path) : lock_(LockPath(path)) {
    lock_.setStaleLockTime(static_cast<int>(kStaleLockAge.count()));
}

QString FileLock::LockPath(const QString& path) {
    return ResolvedFilePath(path) + QStringLiteral(".lock");
}

bool FileLock::Acquire(std::chrono::milliseconds wait) {
    // QLockFile's own wait doubles its pauses up to seconds; several copies writing at once
    // are served far sooner by short pauses of random length.
    const QDeadlineTimer deadline(wait);
    for (;;) {
        if (lock_.tryLock(0)) return true;
        // Only a lock held by another process is worth waiting for.
        if (lock_.error() != QLockFile::LockFailedError || deadline.hasExpired()) return false;
        QThread::msleep(1 + QRandomGenerator::global()->bounded(10u));
    }
}

}  // namespace tryngo
