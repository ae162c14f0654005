// SPDX-FileCopyrightText: 2026 The Tryngo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The records and settings files against real trouble: copies of the game writing at once (real
// processes), a lock left behind or held too long, and a full disk whose folder cannot take a
// new file.

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSet>
#include <QSysInfo>
#include <QTemporaryDir>
#include <memory>
#include <optional>

#include "AtomicFile.h"
#include "FileBytes.h"
#include "FullDisk.h"
#include "GameRecord.h"
#include "RecordsStore.h"
#include "SettingsFile.h"
#include "SettingsLocation.h"
#include "Unprivileged.h"

using namespace tryngo;
using namespace std::chrono_literals;

namespace {

GameRecord Game(int copy, int number) {
    GameRecord r;
    r.endedDate = QDate(2026, 12, 16);
    r.endedTime = QTime(9, 0).addSecs(number);
    r.finished = true;
    r.playingTimeMs = 60000;
    r.finds = copy;
    r.misses = number;
    return r;
}

std::function<SettingsLocation()> At(const QString& path) {
    return [path] { return SettingsLocation{path, path, false}; };
}

// What a folder holds, hidden files included: no temporary file or lock may be left.
QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace

TEST(RecordsFromSeveralCopies, FourProcessesAppendingAtOnceKeepEveryRecord) {
    constexpr int kCopies = 4;
    constexpr int kGames = 100;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Tryngo.records"));
    const QByteArray before = "Tryngo records 1\n" + FormatRecordLine(Game(9, 0)) + "\n";
    WriteBytes(path, before);
    const QString start = dir.filePath(QStringLiteral("go"));

    std::vector<std::unique_ptr<QProcess>> copies;
    for (int copy = 0; copy < kCopies; ++copy) {
        auto process = std::make_unique<QProcess>();
        process->start(QStringLiteral(TRYNGO_APPEND_DRIVER),
                       {path, QString::number(copy), QString::number(kGames), start});
        ASSERT_TRUE(process->waitForStarted()) << process->errorString().toStdString();
        copies.push_back(std::move(process));
    }
    WriteBytes(start, "");
    for (auto& process : copies) {
        ASSERT_TRUE(process->waitForFinished(300000));
        EXPECT_EQ(process->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process->exitCode(), 0) << process->readAllStandardError().toStdString();
        std::cout << "appends that waited for a later one: "
                  << process->readAllStandardOutput().trimmed().toStdString() << "\n";
    }

    const QByteArray after = ReadBytes(path);
    EXPECT_TRUE(after.startsWith(before)) << "the old games stay first";
    const RecordsContent content = ParseRecords(after);
    EXPECT_EQ(content.skippedLines, 0);
    ASSERT_EQ(content.records.size(), std::size_t{kCopies * kGames + 1});
    QSet<int> seen;
    for (std::size_t i = 1; i < content.records.size(); ++i) {
        const GameRecord& r = content.records[i];
        ASSERT_GE(r.finds, 0);
        ASSERT_LT(r.finds, kCopies);
        seen.insert(r.finds * kGames + r.misses);
    }
    EXPECT_EQ(seen.size(), kCopies * kGames) << "every game once";
    EXPECT_EQ(Entries(dir.path()),
              (QStringList{QStringLiteral("Tryngo.records"), QStringLiteral("go")}));
}

TEST(RecordsFromSeveralCopies, AWriterThatCannotLockKeepsItsRecordForTheNextOne) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Tryngo.records"));
    RecordsStore store(At(path), 200ms);
    {
        // Another copy holds the lock for longer than a writer waits.
        QLockFile other(FileLock::LockPath(path));
        ASSERT_TRUE(other.tryLock(0));
        EXPECT_FALSE(store.Append(Game(0, 1)));
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_EQ(store.Records(), std::vector<GameRecord>{Game(0, 1)});
    }
    ASSERT_TRUE(store.Append(Game(0, 2)));
    EXPECT_EQ(ParseRecords(ReadBytes(path)).records,
              (std::vector<GameRecord>{Game(0, 1), Game(0, 2)}));
    EXPECT_EQ(Entries(dir.path()), QStringList{QStringLiteral("Tryngo.records")});
}

TEST(RecordsFromSeveralCopies, ALockLeftByACopyThatDiedIsTakenOver) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Tryngo.records"));
    // A process that is gone: its lock file says who held it, as QLockFile writes it.
    const pid_t gone = ::fork();
    ASSERT_GE(gone, 0);
    if (gone == 0) ::_exit(0);
    ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
    WriteBytes(FileLock::LockPath(path), QByteArray::number(gone) + "\nTryngo\n" +
                                             QSysInfo::machineHostName().toUtf8() + "\n");
    RecordsStore store(At(path), 200ms);
    ASSERT_TRUE(store.Append(Game(0, 1)));
    EXPECT_EQ(ParseRecords(ReadBytes(path)).records, std::vector<GameRecord>{Game(0, 1)});
    EXPECT_EQ(Entries(dir.path()), QStringList{QStringLiteral("Tryngo.records")});
}

// --- a full disk -------------------------------------------------------------------------------

namespace {

// Some 8 kB of history, as a player's file might hold.
QByteArray History() {
    QByteArray bytes = EmptyRecordsBytes();
    for (int i = 0; i < 95; ++i) bytes = WithRecordLine(bytes, Game(1, i));
    return bytes;
}

void WriteAs(const QString& path, const QByteArray& bytes, QFile::Permissions permissions) {
    WriteBytes(path, bytes);
    ASSERT_TRUE(QFile::setPermissions(path, permissions));
}

}  // namespace

TEST(FullDisk, AFileInAFolderThatCannotTakeANewOneStaysWholeByteForByte) {
    // Mounting the tmpfs needs root, as CI runs: elsewhere this fails rather than test nothing.
    ASSERT_EQ(::geteuid(), 0u) << "mounting a tmpfs needs root";
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // nobody must reach the disk and the configuration home below it.
    ASSERT_TRUE(QFile::setPermissions(root.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                       QFile::ExeOwner | QFile::ReadOther |
                                                       QFile::ExeOther));
    const QString disk = root.filePath(QStringLiteral("disk"));
    const QString home = root.filePath(QStringLiteral("home"));
    ASSERT_TRUE(QDir().mkpath(disk));
    ASSERT_TRUE(QDir().mkpath(home));
    FullDisk full(disk);
    ASSERT_TRUE(full.Mounted()) << "mount -t tmpfs: " << std::strerror(errno);

    // The game's folder on the disk belongs to root: nobody may write its files (a group's
    // shared records) but not make new files beside them. open/ is nobody's own folder there.
    const QString exe = disk + QStringLiteral("/Tryngo");
    const QString records = disk + QStringLiteral("/Tryngo.records");
    const QString settings = disk + QStringLiteral("/Tryngo.ini");
    const QString open = disk + QStringLiteral("/open");
    const QString openRecords = open + QStringLiteral("/Tryngo.records");
    const QFile::Permissions everyone =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther;
    const QByteArray history = History();
    const QByteArray ini = "[Options]\nLanguage=2\n; the player's notes\n";
    ASSERT_NO_FATAL_FAILURE(WriteAs(records, history, everyone));
    ASSERT_NO_FATAL_FAILURE(WriteAs(settings, ini, everyone));
    ASSERT_TRUE(QDir().mkpath(open));
    ASSERT_NO_FATAL_FAILURE(WriteAs(openRecords, history, everyone));
    ASSERT_EQ(
        ::chown(QFile::encodeName(open).constData(), unprivileged::kNobody, unprivileged::kNobody),
        0);
    ASSERT_NO_FATAL_FAILURE(full.Fill());
    const QStringList onDisk = Entries(disk);
    const QStringList inOpen = Entries(open);

    RunUnprivileged(home, [&] {
        const GameRecord game = Game(2, 0);
        // By the place rules the records go to the user's copy.
        RecordsStore placed([&] { return ResolveRecordsLocation(exe, home); });
        EXPECT_TRUE(placed.Append(game));
        EXPECT_EQ(placed.WritePath(), UserRecordsPath(home));
        EXPECT_EQ(ParseRecords(ReadBytes(UserRecordsPath(home))).records.back(), game);
        // Held to that very file, the record waits.
        RecordsStore held(At(records));
        EXPECT_FALSE(held.Append(game));
        EXPECT_EQ(held.Records().back(), game);
        // A folder of its own, but no room for the new file: the record waits too.
        RecordsStore roomless(At(openRecords));
        EXPECT_FALSE(roomless.Append(game));

        SettingsRecord changed;
        DefaultColors(changed);
        changed.Language = 1;
        const SettingsFileResult save = SaveSettings(ResolveSettingsLocation(exe, home), changed);
        EXPECT_TRUE(save.ok);
        EXPECT_EQ(save.path, UserSettingsPath(home));
        EXPECT_FALSE(SaveSettings(settings, changed).ok);
    });

    EXPECT_EQ(ReadBytes(records), history);
    EXPECT_EQ(ReadBytes(openRecords), history);
    EXPECT_EQ(ReadBytes(settings), ini);
    EXPECT_EQ(Entries(disk), onDisk) << "no temporary file, no lock";
    EXPECT_EQ(Entries(open), inOpen);
}
