// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SettingsLocation.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <utility>

#include "AtomicFile.h"
#include "ExecutablePath.h"

namespace tryngo {

// Works out which file the settings and the records are read from and which they are written to.
// SettingsPath gives the place beside the executable and the configuration folder gives the user's
// copy; ChooseSettingsLocation picks between them from what the file system says at that moment.
// FilePlaces skips that choice when it was given a settings path. The resulting SettingsLocation
// goes to the load and save functions at the end, which hand its paths on to those that work on
// plain paths.
QString UserConfigHome() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

namespace {

// Only joins the path and creates nothing; the tryngo folder is made when the settings are saved
// there.
QString UserFilePath(const QString& configHome, const char* name) {
    return QDir(configHome).filePath(QStringLiteral("tryngo/") + QString::fromLatin1(name));
}

}  // namespace

QString UserSettingsPath(const QString& configHome) {
    return UserFilePath(configHome, kSettingsFileName);
}

SettingsLocation ChooseSettingsLocation(const QString& besidePath, bool besideWritable,
                                        const QString& userPath, bool userCopyExists) {
    // A writable place beside the executable wins even when a user's copy exists, which is then
    // neither read nor written.
    if (besideWritable) return {.readPath = besidePath, .writePath = besidePath, .userCopy = false};
    // Until the first save the two paths differ: reading comes from beside the executable, writing
    // goes to the user's copy. Once that copy exists, both are userPath.
    return {.readPath = userCopyExists ? userPath : besidePath,
            .writePath = userPath,
            .userCopy = true};
}

// Judges by the folder's permissions without a trial write. The file itself need not exist, but a
// missing folder gives false.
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
    // A missing file has size 0 and so passes the size test. With a file that is too large and no
    // user's copy yet, readPath is still the large file: loading reports it and gives defaults,
    // and the first save starts the copy empty.
    return ChooseSettingsLocation(beside, besideWritable, user, QFileInfo::exists(user));
}

SettingsLocation ResolveSettingsLocation(const QString& exePath) {
    return ResolveSettingsLocation(exePath, UserConfigHome());
}

QString RecordsPathBeside(const QString& exePath) {
    // The settings file's path rules, with the records file's name.
    QString path = SettingsPath(exePath);
    // SettingsPath ends in the settings file's name in every case, so the chop leaves the folder
    // with its separator: "C:\Game\Tryngo.ini" becomes "C:\Game\" and then
    // "C:\Game\Tryngo.records".
    path.chop(static_cast<qsizetype>(qstrlen(kSettingsFileName)));
    return path + QString::fromLatin1(kRecordsFileName);
}

QString UserRecordsPath(const QString& configHome) {
    return UserFilePath(configHome, kRecordsFileName);
}

SettingsLocation ResolveRecordsLocation(const QString& exePath, const QString& configHome) {
    const QString beside = RecordsPathBeside(exePath);
    const QString user = UserRecordsPath(configHome);
    // Unlike the settings, the records have no size limit in this choice.
    return ChooseSettingsLocation(beside, CanKeepSettingsAt(beside), user, QFileInfo::exists(user));
}

SettingsLocation ResolveRecordsLocation(const QString& exePath) {
    return ResolveRecordsLocation(exePath, UserConfigHome());
}

FilePlaces::FilePlaces(QString settingsPath) : settingsPath_(std::move(settingsPath)) {}

SettingsLocation FilePlaces::SettingsPlace() const {
    if (!settingsPath_.isEmpty()) return SettingsLocation{settingsPath_, settingsPath_, false};
    return ResolveSettingsLocation(ExecutablePath());
}

SettingsLocation FilePlaces::RecordsPlace() const {
    if (!settingsPath_.isEmpty()) {
        // Only the folder of the given path counts: "/tmp/a.ini" puts the records at
        // "/tmp/Tryngo.records".
        const QString path =
            QFileInfo(settingsPath_).dir().filePath(QString::fromLatin1(kRecordsFileName));
        return SettingsLocation{path, path, false};
    }
    return ResolveRecordsLocation(ExecutablePath());
}

SettingsFileResult LoadSettings(const SettingsLocation& location, SettingsRecord& settings) {
    return LoadSettings(location.readPath, settings);
}

SettingsFileResult SaveSettings(const SettingsLocation& location, const SettingsRecord& settings) {
    // Only the save to a user's copy creates a missing folder and starts an absent file from
    // readPath.
    if (!location.userCopy) return SaveSettings(location.writePath, settings);
    return SaveSettingsFrom(location.readPath, location.writePath, settings);
}

SettingsFileResult SaveSetting(const SettingsLocation& location, std::string_view key,
                               const SettingsRecord& settings) {
    // With base equal to the write path, Save has no other file to start from, so an absent file
    // begins with just the empty sections.
    const QString& base = location.userCopy ? location.readPath : location.writePath;
    return SaveSettingFrom(base, location.writePath, key, settings);
}

}  // namespace tryngo
