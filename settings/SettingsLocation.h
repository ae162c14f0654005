// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where the settings are read and written when the executable's folder cannot take the file
// (a system install): the user's own copy of Tryngo.ini under the configuration folder.

#include <QString>
#include <string_view>

#include "SettingsFile.h"
#include "SettingsRecord.h"

namespace tryngo {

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

SettingsFileResult LoadSettings(const SettingsLocation& location, SettingsRecord& settings);
SettingsFileResult SaveSettings(const SettingsLocation& location, const SettingsRecord& settings);
// Writes one setting's line alone (its key as in SettingRows), where SaveSettings would write.
SettingsFileResult SaveSetting(const SettingsLocation& location, std::string_view key,
                               const SettingsRecord& settings);

}  // namespace tryngo
