// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where the settings and the records are read and written. When the executable's folder
// cannot take a file (a system install), the user's own copy under the configuration folder.

#include <QString>
#include <string_view>

#include "SettingsFile.h"
#include "SettingsRecord.h"

namespace tryngo {

inline constexpr const char* kRecordsFileName = "Tryngo.records";

struct SettingsLocation {
    QString readPath;
    QString writePath;
    // writePath is the user's copy rather than the file beside the executable.
    bool userCopy = false;
};

// The user's configuration folder: $XDG_CONFIG_HOME, by default ~/.config.
QString UserConfigHome();

// configHome/tryngo/Tryngo.ini
QString UserSettingsPath(const QString& configHome);

// The choice itself. Beside a writable executable both paths are besidePath; otherwise the
// user's copy is written, and read once it exists. Resolving also sends a settings file larger
// than kLargestSettingsFile to the user's copy.
SettingsLocation ChooseSettingsLocation(const QString& besidePath, bool besideWritable,
                                        const QString& userPath, bool userCopyExists);

// Whether the settings belong at path, beside the executable: its folder (for a symbolic link,
// its target's folder) takes a new file. A file that can be written but not replaced there is
// left alone, as a full disk would leave it half-written.
bool CanKeepSettingsAt(const QString& path);

// Looks at the file system now; worked out afresh for every load and save.
SettingsLocation ResolveSettingsLocation(const QString& exePath, const QString& configHome);
SettingsLocation ResolveSettingsLocation(const QString& exePath);

// The records file beside the executable at exePath (text only, as SettingsPath).
QString RecordsPathBeside(const QString& exePath);

// configHome/tryngo/Tryngo.records
QString UserRecordsPath(const QString& configHome);

// Where the records are read and written: beside the executable when its folder takes the
// file, otherwise the user's copy, which starts from the file beside the executable.
SettingsLocation ResolveRecordsLocation(const QString& exePath, const QString& configHome);
SettingsLocation ResolveRecordsLocation(const QString& exePath);

// The places of the game's two files. settingsPath names the settings file to read and write,
// and the records file lies beside it; empty means the files beside the executable, worked
// out afresh each time (the folder may have become writable).
class FilePlaces {
public:
    explicit FilePlaces(QString settingsPath = QString());

    SettingsLocation SettingsPlace() const;
    SettingsLocation RecordsPlace() const;

private:
    QString settingsPath_;
};

SettingsFileResult LoadSettings(const SettingsLocation& location, SettingsRecord& settings);
SettingsFileResult SaveSettings(const SettingsLocation& location, const SettingsRecord& settings);
// Writes one setting's line alone (its key as in SettingRows), where SaveSettings would write.
SettingsFileResult SaveSetting(const SettingsLocation& location, std::string_view key,
                               const SettingsRecord& settings);

}  // namespace tryngo
