// SPDX-FileCopyrightText: 2026 The Tryngo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <limits>
#include <utility>

#include "AtomicFile.h"
#include "SettingsFile.h"

namespace tryngo {
namespace {

// Tryngo.records.1, .2, ...: enough for any number of files a player could leave around.
constexpr int kMostSideFiles = 99;

}  // namespace

RecordsStore::RecordsStore(std::function<SettingsLocation()> locate,
                           std::chrono::milliseconds lockWait)
    : locate_(std::move(locate)), lockWait_(lockWait) {}

QString RecordsStore::SideFilePath(const QString& path, int n) {
    return path + QLatin1Char('.') + QString::number(n);
}

void RecordsStore::Refresh() {
    const SettingsLocation location = locate_();
    FileLock lock(location.writePath);
    // Without the lock the file is still read; only the merge waits for a later read.
    const bool locked =
        QFileInfo(location.writePath).absoluteDir().exists() && lock.Acquire(lockWait_);
    Read(location, locked);
}

void RecordsStore::Read(const SettingsLocation& location, bool locked) {
    read_ = true;
    target_ = location.writePath;
    createFolder_ = location.userCopy;
    blocked_ = false;
    content_ = ReadRecordsFile(location.readPath);
    if (content_.state == RecordsFileState::Unusable)
        ChooseSideFile(location);
    else if (locked && location.readPath == location.writePath)
        MergeSideFiles(location.writePath);
    // Records that could not be written yet still belong to the history.
    content_.records.insert(content_.records.end(), unwritten_.begin(), unwritten_.end());
}

void RecordsStore::ChooseSideFile(const SettingsLocation& location) {
    // Not ours, or not readable: it stays as it is and the records go elsewhere.
    const QString unusable = location.readPath;
    if (location.readPath == location.writePath) {
        for (int n = 1; n <= kMostSideFiles; ++n) {
            const QString side = SideFilePath(location.writePath, n);
            content_ = ReadRecordsFile(side);
            target_ = side;
            if (content_.state != RecordsFileState::Unusable) break;
        }
    } else {
        // The user's copy is still to be made: it starts empty.
        content_ = RecordsContent{};
    }
    if (content_.state == RecordsFileState::Unusable) {
        // Every side file is taken too: nothing is written rather than something overwritten.
        blocked_ = true;
        content_ = RecordsContent{};
    }
    if (!notice_) notice_ = RecordsNotice{unusable, target_};
}

namespace {

struct Piece {
    qint64 endedAt;  // seconds; the lines that follow a game stay with it
    QByteArray lines;
};

qint64 SecondsOf(const GameRecord& record) {
    return record.endedDate.toJulianDay() * 86400 + record.endedTime.msecsSinceStartOfDay() / 1000;
}

// The lines of one file after its version line, cut into pieces that each start at a game;
// the lines before a file's first game go with that game. Lines already in seen are left out.
void CutIntoPieces(QByteArrayView bytes, QSet<QByteArray>& seen, bool keepEvery,
                   std::vector<Piece>& pieces) {
    std::optional<qsizetype> open;  // the piece lines are added to
    QByteArray leading;
    qsizetype from = bytes.indexOf('\n');
    while (from >= 0 && from + 1 < bytes.size()) {
        ++from;
        qsizetype end = bytes.indexOf('\n', from);
        if (end < 0) end = bytes.size();
        const QByteArrayView line = bytes.sliced(from, end - from);
        from = end;
        if (!keepEvery && (line.trimmed().isEmpty() || seen.contains(line.toByteArray()))) continue;
        seen.insert(line.toByteArray());
        if (const std::optional<GameRecord> record = ParseRecordLine(line)) {
            pieces.push_back({SecondsOf(*record), std::move(leading)});
            leading.clear();
            open = static_cast<qsizetype>(pieces.size()) - 1;
        }
        QByteArray& to = open ? pieces[static_cast<std::size_t>(*open)].lines : leading;
        to.append(line).append('\n');
    }
    // A file without a game keeps its lines at the end.
    if (!leading.isEmpty()) pieces.push_back({std::numeric_limits<qint64>::max(), leading});
}

}  // namespace

void RecordsStore::MergeSideFiles(const QString& path) {
    QStringList sides;
    std::vector<RecordsContent> sideContents;
    for (int n = 1; n <= kMostSideFiles; ++n) {
        const QString side = SideFilePath(path, n);
        if (!QFileInfo::exists(side)) continue;
        RecordsContent content = ReadRecordsFile(side);
        // A file of that name that is not ours is left alone.
        if (content.state != RecordsFileState::Read) continue;
        sides.append(side);
        sideContents.push_back(std::move(content));
    }
    if (sides.isEmpty()) return;

    // The main file's own lines are all kept; a side file's line that is already there was
    // merged before, by a merge that stopped before the side file was removed.
    const QByteArray main = content_.bytes.isEmpty() ? EmptyRecordsBytes() : content_.bytes;
    QSet<QByteArray> seen;
    std::vector<Piece> pieces;
    CutIntoPieces(main, seen, true, pieces);
    for (const RecordsContent& side : sideContents) CutIntoPieces(side.bytes, seen, false, pieces);
    std::stable_sort(pieces.begin(), pieces.end(),
                     [](const Piece& a, const Piece& b) { return a.endedAt < b.endedAt; });
    const qsizetype firstEnd = main.indexOf('\n');
    QByteArray merged = firstEnd < 0 ? main + '\n' : main.first(firstEnd + 1);
    for (const Piece& piece : pieces) merged += piece.lines;

    // All or nothing: the side files go only once the merged file is on disk.
    if (!WriteFileAtomically(path, merged)) return;
    for (const QString& side : sides) QFile::remove(side);
    content_ = ParseRecords(merged);
    mergeNotice_ = RecordsMergeNotice{sides, path};
}

const std::vector<GameRecord>& RecordsStore::Records() {
    if (!read_) Refresh();
    return content_.records;
}

bool RecordsStore::Append(const GameRecord& record) {
    unwritten_.push_back(record);
    justMade_ = record;
    const SettingsLocation location = locate_();
    if (location.userCopy) QDir().mkpath(QFileInfo(location.writePath).absolutePath());
    FileLock lock(location.writePath);
    if (!lock.Acquire(lockWait_)) {
        if (read_)
            content_.records.push_back(record);
        else
            Read(location, false);
        return false;
    }
    // What other copies of the game wrote since the last read is kept.
    Read(location, true);
    QByteArray bytes = content_.bytes;
    for (const GameRecord& r : unwritten_) bytes = WithRecordLine(bytes, r);
    if (!Write(bytes)) return false;
    content_.bytes = std::move(bytes);
    content_.state = RecordsFileState::Read;
    unwritten_.clear();
    return true;
}

bool RecordsStore::Reset() {
    const SettingsLocation location = locate_();
    FileLock lock(location.writePath);
    if (!lock.Acquire(lockWait_)) return false;
    Read(location, true);
    const QByteArray bytes = EmptyRecordsBytes();
    if (!Write(bytes)) return false;
    content_ = ParseRecords(bytes);
    unwritten_.clear();
    justMade_.reset();
    return true;
}

bool RecordsStore::Write(const QByteArray& bytes) {
    return !blocked_ && WriteFileAtomically(target_, bytes, createFolder_);
}

std::optional<RecordsNotice> RecordsStore::TakeNotice() {
    if (!notice_ || noticeTold_) return std::nullopt;
    noticeTold_ = true;
    return notice_;
}

std::optional<RecordsMergeNotice> RecordsStore::TakeMergeNotice() {
    return std::exchange(mergeNotice_, std::nullopt);
}

}  // namespace tryngo
