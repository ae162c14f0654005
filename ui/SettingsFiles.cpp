// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SettingsFiles.h"

#include <QCoreApplication>
#include <utility>

#include "LanguageModules.h"
#include "MessageCatalogue.h"
#include "Prompts.h"
#include "SettingsFile.h"

namespace tryngo {

SettingsFiles::SettingsFiles(QString settingsPath) : places_(std::move(settingsPath)) {}

void SettingsFiles::Load(SettingsRecord& settings) {
    // A file that cannot be read leaves the defaults in the record; that is
    // all the player needs, so the result is not shown. A file too large to be
    // read is another matter: the player would wonder where the settings went.
    const SettingsFileResult result = LoadSettings(SettingsPlace(), settings);
    if (result.tooLarge && !toldTooLarge_) {
        toldTooLarge_ = true;
        CurrentPrompter().Information(
            QCoreApplication::translate(
                "TMainForm",
                "The settings file %1 is larger than 1 MiB and is not read. It is left as it is; "
                "the game starts with the default settings.")
                .arg(result.path));
    }
    if (ApplyLanguageSetting(settings.Language) == LanguageSwitch::Failed)
        CurrentPrompter().Information(FixedText(kLanguageFailed));
}

bool SettingsFiles::Save(const SettingsRecord& settings) const {
    const SettingsFileResult result = SaveSettings(SettingsPlace(), settings);
    if (!result.ok) {
        CurrentPrompter().Error(result.error);
        return false;
    }
    CurrentPrompter().Information(MessageText(kMsgSavedFile) + result.path);
    return true;
}

bool SettingsFiles::SaveOne(Setting setting, const SettingsRecord& settings) const {
    const SettingsFileResult result =
        SaveSetting(SettingsPlace(), SettingRowOf(setting).key, settings);
    if (!result.ok) CurrentPrompter().Error(result.error);
    return result.ok;
}

}  // namespace tryngo
