// SPDX-FileCopyrightText: 2026 The Tryngo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's history of games in Tryngo.records, kept in the settings file's folder under
// the same rules. Read only when asked (never at start-up); every change reads the file again
// and rewrites it whole under its lock, so copies of the game writing at once lose no record
// and none is ever half-written. A file that cannot be read at all is never written over: new
// records then go to a side file beside it, and come back into it once it can be read again.

#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include "AtomicFile.h"
#include "GameRecord.h"
#include "SettingsLocation.h"

namespace tryngo {

// Told once when the records file could not be read at all.
struct RecordsNotice {
    QString unusablePath;  // left as it is
    QString newPath;       // where the records go instead
};

// Told once when the games of side files were merged back into the records file.
struct RecordsMergeNotice {
    QStringList sidePaths;  // removed once merged
    QString path;
};

class RecordsStore {
public:
    // locate is asked afresh at every read, as the folders may change during a run. lockWait
    // bounds how long a write waits for another copy of the game writing the same file.
    explicit RecordsStore(std::function<SettingsLocation()> locate,
                          std::chrono::milliseconds lockWait = kFileLockWait);

    // Reads the file now, so the records hold what is on disk. A readable records file first
    // takes back the games of its side files.
    void Refresh();

    // The games as last read or written, in the file's order; reads the file when it has not
    // been read yet.
    const std::vector<GameRecord>& Records();

    // Adds a record at the end of the file as it is now and writes the whole file. On false
    // (the file's lock is held elsewhere too long, or the write failed) the file is as it was
    // and the record is kept to be written with the next one.
    [[nodiscard]] bool Append(const GameRecord& record);

    // Empties the records in one all-or-nothing write; on false nothing changed.
    [[nodiscard]] bool Reset();

    // The file that is written: after a read, the one that takes the next record.
    QString WritePath() const { return target_; }

    // The record appended last during this run, to be marked among the best.
    const std::optional<GameRecord>& JustMade() const { return justMade_; }

    // Set once a file could not be read; returned by the first call only.
    std::optional<RecordsNotice> TakeNotice();

    // Set once side files were merged back; returned by the first call only.
    std::optional<RecordsMergeNotice> TakeMergeNotice();

    // Tryngo.records.n beside the records file at path.
    static QString SideFilePath(const QString& path, int n);

private:
    // Reads the file of location; merges side files only while holding the lock.
    void Read(const SettingsLocation& location, bool locked);
    void ChooseSideFile(const SettingsLocation& location);
    void MergeSideFiles(const QString& path);
    bool Write(const QByteArray& bytes);

    std::function<SettingsLocation()> locate_;
    std::chrono::milliseconds lockWait_;
    bool read_ = false;
    QString target_;
    bool createFolder_ = false;
    bool blocked_ = false;
    RecordsContent content_;
    std::vector<GameRecord> unwritten_;
    std::optional<GameRecord> justMade_;
    std::optional<RecordsNotice> notice_;
    bool noticeTold_ = false;
    std::optional<RecordsMergeNotice> mergeNotice_;
};

}  // namespace tryngo
