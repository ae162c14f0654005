// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Every setting, one row each: its section and key in Tryngo.ini, its default
// and the field of the record it fills. Loading, saving, the default colours
// and the options dialog's controls all go through this list, so a new option
// is one row here and its control in the dialog.

#include <cstdint>
#include <span>
#include <string_view>

#include "SettingsRecord.h"

namespace tryngo {

// A field of the record as the file holds it: a 32-bit integer (a colour's
// bit pattern, 0 or 1 for a choice).
struct SettingsField {
    std::int32_t (*get)(const SettingsRecord&);
    void (*set)(SettingsRecord&, std::int32_t);
};

// Every setting by name, in the order of the table: code names a setting by
// one of these, so the compiler checks the name.
enum class Setting {
    FigureColor1,
    FigureColor2,
    FigureColor3,
    BackgroundColor,
    CardColor,
    SelectedColor,
    FollowDesktop,
    ChosenSet,
    Quiet,
    Sounds,
    Hints,
    SimpleGame,
    HintSpeed,
    Language,
    AutoPause,
    KeepGame,
    Zoom,
};
inline constexpr int kSettingCount = static_cast<int>(Setting::Zoom) + 1;

// The figure colour (1 to 3) a setting holds; 0 for any other setting.
constexpr int FigureColorNumber(Setting setting) {
    const int number = static_cast<int>(setting) - static_cast<int>(Setting::FigureColor1) + 1;
    return number >= 1 && number <= 3 ? number : 0;
}

// When a setting reaches the file.
enum class Saving {
    // Saving the record writes the key.
    WithRecord,
    // Saved with the record once the player has chosen it (a value other than the default,
    // or a line the file has already), so a file the player never changed that way keeps its
    // designed keys.
    OnceChosen,
    // Written alone the moment the player changes it (SaveSetting); saving the record leaves
    // the file's line as it is.
    Alone,
};

struct SettingRow {
    Setting setting;
    const char* section;
    const char* key;
    std::int32_t defaultValue;
    // A file without the key leaves the field as it was, rather than giving
    // the default: the figure colours keep those in force.
    bool missingKeepsField;
    Saving saving;
    SettingsField field;
};

// In the order a new file lists them.
std::span<const SettingRow> SettingRows();

// The row of a key; every key names one. Unknown keys are a programming error.
const SettingRow& SettingRowOf(std::string_view key);
const SettingRow& SettingRowOf(Setting setting);

inline constexpr const char* kColorsSection = "Colors";
inline constexpr const char* kOptionsSection = "Options";
inline constexpr const char* kWindowSection = "Window";

}  // namespace tryngo
