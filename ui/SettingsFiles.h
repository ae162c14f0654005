// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where the settings file and the records file lie, and loading and saving the
// settings with what the player is told about it.

#include <QString>

#include "SettingsLocation.h"
#include "SettingsRecord.h"
#include "SettingsTable.h"

namespace tryngo {

class SettingsFiles {
public:
    // settingsPath names the settings file to read and write, and the records
    // file lies beside it; empty means the files beside the executable, worked
    // out afresh each time (the folder may have become writable).
    explicit SettingsFiles(QString settingsPath);

    SettingsLocation SettingsPlace() const { return places_.SettingsPlace(); }
    SettingsLocation RecordsPlace() const { return places_.RecordsPlace(); }

    // Reads the file into the record and makes its language active. A file
    // that cannot be read leaves the record as it is, unsaid; one too large to
    // be read is told of once per run.
    void Load(SettingsRecord& settings);
    // Writes the whole record and shows "Saved file: " with the path, or the
    // error box; false when the file could not be written.
    bool Save(const SettingsRecord& settings) const;
    // Writes one setting as the player changes it, without the "Saved file"
    // box; only a failure is told.
    bool SaveOne(Setting setting, const SettingsRecord& settings) const;

private:
    FilePlaces places_;
    bool toldTooLarge_ = false;
};

}  // namespace tryngo
