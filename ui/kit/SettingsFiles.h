// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the player is told of the settings file as it is read and written.

#include "SettingsService.h"

namespace tryngo {

// Reads the file into the record and makes its language active. A file that cannot be read
// leaves the defaults, unsaid; one too large to be read is told of.
void LoadSettingsTold(SettingsService& settings);
// Writes the whole record and shows "Saved file: " with the path, or the error box; false
// when the file could not be written.
bool SaveSettingsTold(const SettingsService& settings);
// A setting written alone that could not be written shows the error box.
void TellSettingFailures(SettingsService& settings);

}  // namespace tryngo
