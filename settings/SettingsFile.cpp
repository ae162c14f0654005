// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SettingsFile.h"

#include <QDir>
#include <QFileInfo>
#include <functional>
#include <optional>
#include <string_view>

#include "AtomicFile.h"
#include "IniFile.h"
#include "MessageCatalogue.h"
#include "SettingsTable.h"

namespace tryngo {
namespace {

// A new file: the two sections with two blank lines between them, as the file has always been
// written; the keys go in after each header.
constexpr QByteArrayView kNewFile("[Colors]\n\n\n[Options]\n");

std::int32_t ReadInteger(const IniFile& ini, const char* section, const char* key,
                         std::int32_t defaultValue) {
    const std::optional<QByteArray> value = ini.Value(section, key);
    return value
               ? ParseIniInteger(std::string_view(value->constData(), value->size()), defaultValue)
               : defaultValue;
}

void WriteInteger(IniFile& ini, const char* section, const char* key, std::int32_t value) {
    ini.SetValue(section, key, QByteArray::number(value));
}

void WriteRecord(IniFile& ini, const SettingsRecord& s) {
    for (const SettingRow& row : SettingRows()) {
        const std::int32_t value = row.field.get(s);
        const bool chosen = row.saving == Saving::OnceChosen &&
                            (value != row.defaultValue || ini.Value(row.section, row.key));
        if (row.saving == Saving::WithRecord || chosen)
            WriteInteger(ini, row.section, row.key, value);
    }
}

// The ini editor over existing bytes; an empty file starts with the sections a new file has
// always had.
IniFile EditorOver(QByteArrayView existing) {
    IniFile ini(existing);
    if (ini.IsEmpty()) ini = IniFile(existing.toByteArray() + kNewFile.toByteArray());
    return ini;
}

int DigitValue(char c, int base) {
    int digit = -1;
    if (c >= '0' && c <= '9') {
        digit = c - '0';
    } else if (c >= 'a' && c <= 'f') {
        digit = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
        digit = c - 'A' + 10;
    }
    return digit < base ? digit : -1;
}

SettingsFileResult WriteFailure(const QString& path) {
    return {.ok = false, .error = SettingsWriteErrorText(path), .path = path};
}

SettingsFileResult Save(const QString& basePath, const QString& path, bool createFolder,
                        const std::function<QByteArray(QByteArrayView)>& edit) {
    if (createFolder && !QDir().mkpath(QFileInfo(path).absolutePath())) return WriteFailure(path);
    // Another copy of the game may save at the same moment: each reads what the other wrote.
    FileLock lock(path);
    if (!lock.Acquire()) return WriteFailure(path);
    QByteArray existing;
    QString why;
    const FileRead read = ReadWholeFile(path, existing, why, kLargestSettingsFile);
    // Rewriting a file whose content we cannot see would throw away the player's other keys.
    if (read != FileRead::Read && read != FileRead::Missing) return WriteFailure(path);
    // A new user copy starts from the file beside the executable; that one is never touched, so
    // when it cannot be read the copy simply starts empty.
    if (read == FileRead::Missing && basePath != path &&
        ReadWholeFile(basePath, existing, why, kLargestSettingsFile) != FileRead::Read) {
        existing.clear();
    }
    if (!WriteFileAtomically(path, edit(existing))) return WriteFailure(path);
    return {.ok = true, .error = {}, .path = path};
}

}  // namespace

QString SettingsPath(const QString& exePath) {
    const bool posix = exePath.startsWith(QLatin1Char('/'));
    const auto isSlash = [posix](QChar c) {
        return c == QLatin1Char('/') || (!posix && c == QLatin1Char('\\'));
    };
    const auto isDelimiter = [&](QChar c) {
        return isSlash(c) || (!posix && c == QLatin1Char(':'));
    };

    qsizetype end = exePath.size();
    while (end > 0 && !isDelimiter(exePath[end - 1])) --end;
    QString folder = exePath.left(end);
    // A slash closing the folder goes, unless it is a root ("C:\", "/", "\\").
    if (folder.size() > 1 && isSlash(folder.back()) && !isDelimiter(folder[folder.size() - 2])) {
        folder.chop(1);
    }
    const QString name = QString::fromLatin1(kSettingsFileName);
    if (folder.isEmpty() || isDelimiter(folder.back())) return folder + name;

    QChar slash = QLatin1Char(posix ? '/' : '\\');
    if (!posix && !exePath.contains(QLatin1Char('\\'))) slash = QLatin1Char('/');
    return folder + slash + name;
}

std::int32_t ParseIniInteger(std::string_view text, std::int32_t defaultValue) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    int base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        i += 1;
    } else if (i + 1 < text.size() && text[i] == '0' &&
               (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    if (i == text.size()) return defaultValue;

    // Hexadecimal spells a 32-bit pattern; decimal must fit a signed 32-bit number.
    const std::uint64_t limit = base == 16 ? 0xFFFFFFFFu : (negative ? 0x80000000u : 0x7FFFFFFFu);
    std::uint64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const int digit = DigitValue(text[i], base);
        if (digit < 0) return defaultValue;
        magnitude =
            magnitude * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
        if (magnitude > limit) return defaultValue;
    }
    std::uint32_t bits = static_cast<std::uint32_t>(magnitude);
    if (negative) bits = 0u - bits;
    return static_cast<std::int32_t>(bits);
}

SettingsFileResult LoadSettings(const QString& path, SettingsRecord& settings) {
    SettingsFileResult result{.ok = true, .error = {}, .path = path};
    QByteArray bytes;
    QString why;
    switch (ReadWholeFile(path, bytes, why, kLargestSettingsFile)) {
        case FileRead::Missing:
        case FileRead::Read:
            break;
        case FileRead::TooLarge:
            why = QStringLiteral("larger than %1 bytes").arg(kLargestSettingsFile);
            result.tooLarge = true;
            [[fallthrough]];
        case FileRead::Unreadable:
            result.ok = false;
            result.error = path + QStringLiteral(": ") + why;
            bytes.clear();
            break;
    }
    ReadSettings(bytes, settings);
    return result;
}

void ReadSettings(QByteArrayView bytes, SettingsRecord& settings) {
    const IniFile ini(bytes);
    for (const SettingRow& row : SettingRows()) {
        const std::int32_t fallback =
            row.missingKeepsField ? row.field.get(settings) : row.defaultValue;
        row.field.set(settings, ReadInteger(ini, row.section, row.key, fallback));
    }

    if (settings.HintSpeed < 0 || settings.HintSpeed > 2) settings.HintSpeed = 1;
}

QByteArray SettingsBytes(QByteArrayView existing, const SettingsRecord& settings) {
    IniFile ini = EditorOver(existing);
    WriteRecord(ini, settings);
    return ini.Bytes();
}

QByteArray SettingBytes(QByteArrayView existing, std::string_view key,
                        const SettingsRecord& settings) {
    const SettingRow& row = SettingRowOf(key);
    IniFile ini = EditorOver(existing);
    WriteInteger(ini, row.section, row.key, row.field.get(settings));
    return ini.Bytes();
}

SettingsFileResult SaveSettings(const QString& path, const SettingsRecord& settings) {
    return Save(path, path, false,
                [&](QByteArrayView existing) { return SettingsBytes(existing, settings); });
}

SettingsFileResult SaveSettingsFrom(const QString& basePath, const QString& path,
                                    const SettingsRecord& settings) {
    return Save(basePath, path, true,
                [&](QByteArrayView existing) { return SettingsBytes(existing, settings); });
}

SettingsFileResult SaveSettingFrom(const QString& basePath, const QString& path,
                                   std::string_view key, const SettingsRecord& settings) {
    return Save(basePath, path, true,
                [&](QByteArrayView existing) { return SettingBytes(existing, key, settings); });
}

QString SettingsWriteErrorText(const QString& path) {
    QString text = MessageText(kMsgUnableToWrite);
    // An error box must never come up empty, even under a module that lacks the message.
    if (text.isEmpty()) text = BuiltInMessageText(kMsgUnableToWrite);
    const qsizetype at = text.indexOf(QStringLiteral("%s"));
    if (at >= 0) text.replace(at, 2, path);
    // The platform's error box closes a sentence that ends after '.' in the character order.
    if (!text.isEmpty() && text.back() > QLatin1Char('.')) text += QLatin1Char('.');
    return text;
}

}  // namespace tryngo
