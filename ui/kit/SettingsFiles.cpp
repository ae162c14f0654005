// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SettingsFiles.h"

#include <QCoreApplication>

#include "LanguageModules.h"
#include "MessageCatalogue.h"
#include "Prompts.h"

namespace tryngo {

void LoadSettingsTold(SettingsService& settings) {
    // A file that cannot be read leaves the defaults in the record; that is
    // all the player needs, so the result is not shown. A file too large to be
    // read is another matter: the player would wonder where the settings went.
    const SettingsFileResult result = settings.Load();
    if (result.tooLarge)
        CurrentPrompter().Information(
            QCoreApplication::translate(
                "tryngo::MainWindow",
                "The settings file %1 is larger than 1 MiB and is not read. It is left as it is; "
                "the game starts with the default settings.")
                .arg(result.path));
    if (ApplyLanguageSetting(settings.Record().Language) == LanguageSwitch::Failed)
        CurrentPrompter().Information(FixedText(kLanguageFailed));
}

bool SaveSettingsTold(const SettingsService& settings) {
    const SettingsFileResult result = settings.Save();
    if (!result.ok) {
        CurrentPrompter().Error(result.error);
        return false;
    }
    CurrentPrompter().Information(MessageText(kMsgSavedFile) + result.path);
    return true;
}

void TellSettingFailures(SettingsService& settings) {
    QObject::connect(&settings, &SettingsService::SaveFailed, &settings,
                     [](const QString& error) { CurrentPrompter().Error(error); });
}

}  // namespace tryngo
