// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The player's settings in one place: the record, the file that keeps it and each setting's
// rule for writing it (SettingsTable.h). Whoever changes a setting does so here, and whatever
// shows or follows one hears Changed, so no place of change repaints or saves by hand.

#include <QObject>
#include <QString>
#include <cstdint>

#include "SettingsFile.h"
#include "SettingsLocation.h"
#include "SettingsRecord.h"
#include "SettingsTable.h"
#include "TableColorSets.h"

namespace tryngo {

class SettingsService : public QObject {
    Q_OBJECT

public:
    // settingsPath as FilePlaces takes it.
    explicit SettingsService(QString settingsPath = QString(), QObject* parent = nullptr);

    // Lives as long as the service, at the same place.
    const SettingsRecord& Record() const { return record_; }
    SettingsLocation SettingsPlace() const { return places_.SettingsPlace(); }
    SettingsLocation RecordsPlace() const { return places_.RecordsPlace(); }

    // The file over the designed colours; tells nothing, as nothing shows the settings yet.
    SettingsFileResult Load();
    // Writes the record, each row by its rule.
    SettingsFileResult Save() const;

    // A setting written alone goes to the file at once, the others with the next Save.
    // Changed follows for a value that really changed.
    void Set(Setting setting, std::int32_t value);
    void SetAutoPause(bool on) { Set(Setting::AutoPause, on ? 1 : 0); }
    void SetKeepGame(bool on) { Set(Setting::KeepGame, on ? 1 : 0); }
    void SetZoom(int zoom) { Set(Setting::Zoom, zoom); }
    void SetLanguage(int language) { Set(Setting::Language, language); }
    // Every field of wanted at once: whoever hears of one change finds the others in the record
    // already, so six colours never show half changed.
    void Apply(const SettingsRecord& wanted);
    // The designed colours, which ends following the desktop and any chosen set.
    void RestoreDefaultColors();
    // With FollowDesktop on, the colours of the set the desktop's look asks for.
    void FollowDesktop(DesktopAppearance appearance);

signals:
    void Changed(tryngo::Setting setting);
    // A setting written alone could not be written: error is for the player.
    void SaveFailed(const QString& error);

private:
    FilePlaces places_;
    SettingsRecord record_;
};

}  // namespace tryngo
