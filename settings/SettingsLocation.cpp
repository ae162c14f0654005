// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SettingsLocation.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "AtomicFile.h"

namespace tryngo {

QString UserConfigHome() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString UserSettingsPath(const QString& configHome) {
    return QDir(configHome)
        .filePath(QStringLiteral("tryngo/") + QString::fromLatin1(kSettingsFileName));
}

SettingsLocation ChooseSettingsLocation(const QString& besidePath, bool besideWritable,
                                        const QString& userPath, bool userCopyExists) {
    if (besideWritable) return {.readPath = besidePath, .writePath = besidePath, .userCopy = false};
    return {.readPath = userCopyExists ? userPath : besidePath,
            .writePath = userPath,
            .userCopy = true};
}

bool CanKeepSettingsAt(const QString& path) {
    // A file is only ever replaced by renaming a new one over it, so it is the folder that
    // counts: that of the file a symbolic link leads to.
    const QFileInfo folder(QFileInfo(ResolvedFilePath(path)).absolutePath());
    return folder.isDir() && folder.isWritable();
}

SettingsLocation ResolveSettingsLocation(const QString& exePath, const QString& configHome) {
    const QString beside = SettingsPath(exePath);
    const QString user = UserSettingsPath(configHome);
    // A file too large to be read is never written over either.
    const bool besideWritable =
        CanKeepSettingsAt(beside) && QFileInfo(beside).size() <= kLargestSettingsFile;
    return ChooseSettingsLocation(beside, besideWritable, user, QFileInfo::exists(user));
}

SettingsLocation ResolveSettingsLocation(const QString& exePath) {
    return ResolveSettingsLocation(exePath, UserConfigHome());
}

SettingsFileResult LoadSettings(const SettingsLocation& location, SettingsRecord& settings) {
    return LoadSettings(location.readPath, settings);
}

SettingsFileResult SaveSettings(const SettingsLocation& location, const SettingsRecord& settings) {
    if (!location.userCopy) return SaveSettings(location.writePath, settings);
    return SaveSettingsFrom(location.readPath, location.writePath, settings);
}

SettingsFileResult SaveSetting(const SettingsLocation& location, std::string_view key,
                               const SettingsRecord& settings) {
    const QString& base = location.userCopy ? location.readPath : location.writePath;
    return SaveSettingFrom(base, location.writePath, key, settings);
}

}  // namespace tryngo
