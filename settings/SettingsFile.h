// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The settings file Tryngo.ini: where it lies beside the executable, how its values are read,
// and how the settings record is loaded from it and saved into it.

#include <QString>
#include <cstdint>
#include <string_view>

#include "SettingsRecord.h"

namespace tryngo {

inline constexpr const char* kSettingsFileName = "Tryngo.ini";

// A settings file is a few hundred bytes; anything larger than this is not read at all, so a
// huge file cannot slow the start down.
inline constexpr qint64 kLargestSettingsFile = 1024 * 1024;

// What a load or a save came to. A failed save has left the file as it was.
struct [[nodiscard]] SettingsFileResult {
    bool ok = true;
    // For the player when a save failed ("Unable to write to <path>."); a failed load explains
    // itself here too, but the record holds the defaults all the same.
    QString error;
    // The file that was read or written: what "Saved file: " shows.
    QString path;
    // The file is larger than kLargestSettingsFile: it was not read, and is never written.
    bool tooLarge = false;
};

// The settings file beside the executable at exePath, as text only (nothing is looked up on
// disk). A path starting with "/" is a POSIX path; any other is taken as a Windows path, where
// "\", "/" and a drive's ":" separate the folders.
QString SettingsPath(const QString& exePath);

// An INI value as a 32-bit integer: decimal with optional leading blanks and sign, or
// hexadecimal after "$", "0x" or "0X" (a 32-bit pattern, so "$FFFFFFFF" is -1). Empty text,
// anything after the digits and values out of range give defaultValue.
std::int32_t ParseIniInteger(std::string_view text, std::int32_t defaultValue);

// Reads every field of the record from the file at path. A missing, unreadable or too large
// file, a missing key or a value that is not a number gives that key's default; colour keys 1, 2
// and 3 default to the value the field holds already. A HintSpeed outside 0..2 becomes 1. Keys are
// read as the platform's profile functions read them (IniFile).
SettingsFileResult LoadSettings(const QString& path, SettingsRecord& settings);

// The record as read from the bytes of a settings file (LoadSettings without the file).
void ReadSettings(QByteArrayView bytes, SettingsRecord& settings);

// The bytes of a settings file after saving the record over existing (SaveSettings without
// the file): only the key lines saved with the record change, a missing key or section is
// added.
QByteArray SettingsBytes(QByteArrayView existing, const SettingsRecord& settings);

// The bytes of a settings file after writing one setting (its key as in SettingRows) over
// existing: only that key's line changes, or it is added with its section.
QByteArray SettingBytes(QByteArrayView existing, std::string_view key,
                        const SettingsRecord& settings);

// Writes the whole record into the file at path in one piece, holding its lock from reading to
// writing. In an existing file only the key lines saved with the record change (a missing key or
// section is added); every other byte stays as it was. On failure (a file that cannot be read or is
// too large included) the old file is left exactly as it was.
SettingsFileResult SaveSettings(const QString& path, const SettingsRecord& settings);

// As SaveSettings(path), but an absent path starts from the content of basePath (the file
// beside the executable when path is the user's own copy); an unreadable basePath starts from
// an empty file. The folder of path is created when it is missing.
SettingsFileResult SaveSettingsFrom(const QString& basePath, const QString& path,
                                    const SettingsRecord& settings);

// As SaveSettingsFrom, but only the line of one setting (its key as in SettingRows) is
// written, with the same lock and the same all-or-nothing replacement.
SettingsFileResult SaveSettingFrom(const QString& basePath, const QString& path,
                                   std::string_view key, const SettingsRecord& settings);

// "Unable to write to <path>." in the language in force.
QString SettingsWriteErrorText(const QString& path);

}  // namespace tryngo
