// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Files the player keeps: read whole, written all-or-nothing, and changed by one process at a
// time.

#include <QByteArray>
#include <QByteArrayView>
#include <QLockFile>
#include <QString>
#include <chrono>

namespace tryngo {

enum class FileRead { Missing, Read, Unreadable, TooLarge };

// Reads the whole file at path into bytes; why says what went wrong when it is unreadable. With
// a largestSize, a larger file is not read at all (TooLarge).
FileRead ReadWholeFile(const QString& path, QByteArray& bytes, QString& why,
                       qint64 largestSize = -1);

// The file a path names: a symbolic link's final target, else path itself.
QString ResolvedFilePath(const QString& path);

// Replaces the file at path with bytes in one piece: a temporary file in the same folder,
// unbuffered, byte count checked and synced to disk, then renamed over the old one. A file is
// never written over in place: where its folder cannot take the temporary file, this fails. On
// false the old file is as it was. With createFolder, a missing folder is made first.
[[nodiscard]] bool WriteFileAtomically(const QString& path, QByteArrayView bytes,
                                       bool createFolder = false);

// How long a writer waits for another process's read-modify-write of the same file.
inline constexpr std::chrono::milliseconds kFileLockWait{5000};

// Orders the read-modify-write of one file between processes: a lock file beside it (beside a
// symbolic link's target), "<name>.lock". A lock left by a process that died is taken over.
class FileLock {
public:
    explicit FileLock(const QString& path);

    // Waits at most wait for the lock; false when another process holds it that long, or the
    // folder cannot take the lock file. Released when this object goes.
    [[nodiscard]] bool Acquire(std::chrono::milliseconds wait = kFileLockWait);

    static QString LockPath(const QString& path);

private:
    QLockFile lock_;
};

}  // namespace tryngo
