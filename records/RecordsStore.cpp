// SPDX-FileCopyrightText: 2026 The Tryngo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordsStore.h"

#include <QDir>
#include <QFileInfo>

#include "AtomicFile.h"
#include "SettingsFile.h"

namespace tryngo {
namespace {

// Tryngo.records.1, .2, ...: enough for any number of files a player could leave around.
constexpr int kMostSideFiles = 99;

}  // namespace

QString RecordsPathBeside(const QString& exePath) {
    // The settings file's path rules, with the records file's name.
    QString path = SettingsPath(exePath);
    path.chop(static_cast<qsizetype>(qstrlen(kSettingsFileName)));
    return path + QString::fromLatin1(kRecordsFileName);
}

QString UserRecordsPath(const QString& configHome) {
    return QDir(configHome)
        .filePath(QStringLiteral("tryngo/") + QString::fromLatin1(kRecordsFileName));
}

SettingsLocation ResolveRecordsLocation(const QString& exePath, const QString& configHome) {
    const QString beside = RecordsPathBeside(exePath);
    const QString user = UserRecordsPath(configHome);
    return ChooseSettingsLocation(beside, CanKeepSettingsAt(beside), user, QFileInfo::exists(user));
}

SettingsLocation ResolveRecordsLocation(const QString& exePath) {
    return ResolveRecordsLocation(exePath, UserConfigHome());
}

RecordsStore::RecordsStore(std::function<SettingsLocation()> locate) : locate_(std::move(locate)) {}

void RecordsStore::Refresh() {
    read_ = true;
    const SettingsLocation location = locate_();
    target_ = location.writePath;
    createFolder_ = location.userCopy;
    blocked_ = false;
    content_ = ReadRecordsFile(location.readPath);
    if (content_.state == RecordsFileState::Unusable) ChooseSideFile(location);
    // Records that could not be written yet still belong to the history.
    content_.records.insert(content_.records.end(), unwritten_.begin(), unwritten_.end());
}

void RecordsStore::ChooseSideFile(const SettingsLocation& location) {
    // Not ours, or not readable: it stays as it is and the records go elsewhere.
    const QString unusable = location.readPath;
    if (location.readPath == location.writePath) {
        for (int n = 1; n <= kMostSideFiles; ++n) {
            const QString side = location.writePath + QLatin1Char('.') + QString::number(n);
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

const std::vector<GameRecord>& RecordsStore::Records() {
    if (!read_) Refresh();
    return content_.records;
}

bool RecordsStore::Append(const GameRecord& record) {
    if (!read_) Refresh();
    unwritten_.push_back(record);
    content_.records.push_back(record);
    justMade_ = record;
    QByteArray bytes = content_.bytes;
    for (const GameRecord& r : unwritten_) bytes = WithRecordLine(bytes, r);
    if (!Write(bytes)) return false;
    content_.bytes = std::move(bytes);
    content_.state = RecordsFileState::Read;
    unwritten_.clear();
    return true;
}

bool RecordsStore::Reset() {
    if (!read_) Refresh();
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

}  // namespace tryngo
