// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the options dialog needs of the main window it belongs to.

#include "SettingsRecord.h"
#include "TableColorSets.h"

class OptionsHost {
public:
    virtual ~OptionsHost() = default;

    virtual tryngo::SettingsRecord& Settings() = 0;
    virtual void RebuildFigureBitmaps() = 0;
    // Writes the settings file and shows "Saved file: " with the path, or the
    // error box; false when the file could not be written.
    virtual bool SaveSettings() = 0;
    // Makes the language of the record (1 English, 2 Dutch) active at once and
    // retranslates every window; false when its module cannot be loaded.
    virtual bool SwitchLanguageNow(int language) = 0;
    // The colour set the desktop's look asks for now.
    virtual tryngo::TableColorSet DesktopColorSet() { return tryngo::TableColorSet::Classic; }
};
