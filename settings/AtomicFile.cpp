// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace tryngo {

FileRead ReadWholeFile(const QString& path, QByteArray& bytes, QString& why) {
    QFile file(path);
    if (!QFileInfo::exists(path)) return FileRead::Missing;
    if (!file.open(QIODevice::ReadOnly)) {
        why = file.errorString();
        return FileRead::Unreadable;
    }
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        why = file.errorString();
        return FileRead::Unreadable;
    }
    return FileRead::Read;
}

bool WriteFileAtomically(const QString& path, QByteArrayView bytes, bool createFolder) {
    if (createFolder && !QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    // The new content goes to a temporary file that replaces the old one only once it is
    // complete, so a failed save never leaves half a file. Only a folder that cannot take a
    // new file makes QSaveFile write over the existing file directly.
    QSaveFile file(path);
    file.setDirectWriteFallback(true);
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

}  // namespace tryngo
