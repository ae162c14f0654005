// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SettingsService.h"

#include <utility>
#include <vector>

namespace tryngo {

// Holds the one settings record and channels its changes. Set, RestoreDefaultColors and
// FollowDesktop each edit a copy and pass it to Apply, which finds the rows that differ, then
// saves and signals. Load fills the record directly, so it emits no Changed.
SettingsService::SettingsService(QString settingsPath, QObject* parent)
    : QObject(parent), places_(std::move(settingsPath)) {}

SettingsFileResult SettingsService::Load() {
    // The defaults go in first, because a row with missingKeepsField leaves its field untouched
    // when the file lacks the key.
    DefaultColors(record_);
    return LoadSettings(places_.SettingsPlace(), record_);
}

SettingsFileResult SettingsService::Save() const {
    return SaveSettings(places_.SettingsPlace(), record_);
}

void SettingsService::Set(Setting setting, std::int32_t value) {
    SettingsRecord wanted = record_;
    SettingRowOf(setting).field.set(wanted, value);
    Apply(wanted);
}

void SettingsService::RestoreDefaultColors() {
    SettingsRecord wanted = record_;
    DefaultColors(wanted);
    Apply(wanted);
}

void SettingsService::FollowDesktop(DesktopAppearance appearance) {
    SettingsRecord wanted = record_;
    if (FollowDesktopColors(wanted, appearance)) Apply(wanted);
}

void SettingsService::Apply(const SettingsRecord& wanted) {
    std::vector<Setting> changed;
    for (const SettingRow& row : SettingRows()) {
        const std::int32_t value = row.field.get(wanted);
        if (row.field.get(record_) == value) continue;
        row.field.set(record_, value);
        changed.push_back(row.setting);
    }
    // Files are written before any Changed goes out. A failed write is only reported: the record
    // keeps the new value and Changed still follows.
    for (Setting setting : changed) {
        const SettingRow& row = SettingRowOf(setting);
        if (row.saving != Saving::Alone) continue;
        const SettingsFileResult result = SaveSetting(places_.SettingsPlace(), row.key, record_);
        if (!result.ok) emit SaveFailed(result.error);
    }
    for (Setting setting : changed) emit Changed(setting);
}

}  // namespace tryngo
