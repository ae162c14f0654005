// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Files the player keeps: read whole, written all-or-nothing.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace tryngo {

enum class FileRead { Missing, Read, Unreadable };

// Reads the whole file at path into bytes; why says what went wrong when it is unreadable.
FileRead ReadWholeFile(const QString& path, QByteArray& bytes, QString& why);

// Replaces the file at path with bytes in one piece: a temporary file, unbuffered, byte count
// checked and synced to disk, then renamed over the old one. On false the old file is as it
// was (unless its folder cannot take a new file, where the file is written over directly).
// With createFolder, a missing folder is made first.
[[nodiscard]] bool WriteFileAtomically(const QString& path, QByteArrayView bytes,
                                       bool createFolder = false);

}  // namespace tryngo
