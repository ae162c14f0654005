// SPDX-FileCopyrightText: 2026 The Tryngo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tryngo.game on disk: one copy of the game owns it, a game waiting there is recorded once
// however the program stopped, and a file that cannot be taken is set aside, the newest few kept.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "FileBytes.h"
#include "GameKeeper.h"
#include "GamePlay.h"
#include "Random.h"
#include "RecordingWindow.h"
#include "Unprivileged.h"

using namespace tryngo;

namespace {

// Runs GameKeeper against real files in a temporary directory and checks what it answers and what
// is left on disk. Each keeper made by Copy() stands for one running program, and destroying it
// stands for that program ending, so the lifetimes of the keepers are part of each test. All
// keepers share the fixture's store and this fixed time, which lets a record built in a test match
// the one a keeper writes.
const QDateTime kNow(QDate(2026, 12, 17), QTime(1, 2, 3));

class GameKeeperTest : public ::testing::Test {
protected:
    // The game of deal d after a few moves, as a copy of the game would keep it.
    static KeptGame GameOfDeal(DealNumber d, std::int64_t ms) {
        // Plays a real deal so that the state is one the game can produce, then overwrites the
        // playing time so that tests can count on an exact value.
        SettingsRecord settings;
        Random random;
        RecordingWindow window;
        GamePlay play(settings, window, random);
        play.PlayDeal(d);
        play.AddCards();  // refused or not, the game stays whole
        KeptGame game = KeptGameOf(play.State());
        game.PlayingTimeMs = ms;
        return game;
    }
    std::unique_ptr<GameKeeper> Copy() {
        return std::make_unique<GameKeeper>(
            [p = recordsPath] {
                return SettingsLocation{p, p, false};
            },
            store, [] { return kNow; });
    }
    // Reads the file anew on each call, so the checks see what is on disk and not what the store
    // remembers.
    std::vector<GameRecord> Records() const { return ParseRecords(ReadBytes(recordsPath)).records; }

    // Must stay the first member: the paths below are built from it in order of declaration, and
    // it is destroyed last, taking the files with it.
    QTemporaryDir dir;
    QString recordsPath = dir.filePath(QStringLiteral("Tryngo.records"));
    // No keeper is given this path; it has to arrive at it from the records path alone.
    QString gamePath = dir.filePath(QStringLiteral("Tryngo.game"));
    RecordsStore store{[p = recordsPath] { return SettingsLocation{p, p, false}; }};
};

}  // namespace

TEST_F(GameKeeperTest, AGameBeingRecordedWhenTheProgramDiedIsRecordedOnce) {
    KeptGame game = GameOfDeal(4242, 83'500);
    const GameRecord record = RecordOf(game, false, kNow);
    // The kept game carries the exact line being added, so a later start can tell whether that
    // line already reached the records.
    game.recording = FormatRecordLine(record);
    const struct {
        const char* when;
        bool recordWritten;
    } cases[] = {
        {"before the record was added", false},
        {"after the record was added, before the file went", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        WriteBytes(recordsPath, c.recordWritten ? WithRecordLine({}, record) : EmptyRecordsBytes());
        WriteBytes(gamePath, FormatKeptGame(game));
        // The temporary keeper is gone at the end of this statement, so the next case finds the
        // game without an owner.
        const KeptGameLook look = Copy()->Look();
        EXPECT_EQ(look.kind, KeptGameLook::Kind::None);
        EXPECT_FALSE(QFile::exists(gamePath));
        const std::vector<GameRecord> records = Records();
        ASSERT_EQ(records.size(), 1u);
        // A record line holds whole seconds, so 83'500 ms comes back as 83'000.
        EXPECT_EQ(records[0].playingTimeMs, 83'000);
        EXPECT_FALSE(records[0].finished);
        EXPECT_EQ(records[0].deal, 4242u);
    }
}

TEST_F(GameKeeperTest, OneCopyOwnsTheKeptGame) {
    auto first = Copy();
    const KeptGame game = GameOfDeal(11, 5'000);
    EXPECT_EQ(first->NewGame(game).kind, KeptGameLook::Kind::None);
    first->Flush();
    EXPECT_EQ(ParseKeptGame(ReadBytes(gamePath)).game, game);

    // A second copy neither continues the game nor writes over it.
    auto second = Copy();
    EXPECT_EQ(second->Look().kind, KeptGameLook::Kind::Taken);
    EXPECT_EQ(second->Take().kind, KeptGameLook::Kind::Taken);
    EXPECT_EQ(second->NewGame(GameOfDeal(12, 0)).kind, KeptGameLook::Kind::Taken);
    // Without ownership, keeping and flushing must leave the first copy's file as it was.
    second->Keep(GameOfDeal(12, 1'000));
    second->Flush();
    EXPECT_FALSE(second->OwnsGame());
    EXPECT_EQ(ParseKeptGame(ReadBytes(gamePath)).game, game);

    // The first copy ends with the game kept: now it waits, for one copy only.
    first.reset();
    const KeptGameLook taken = second->Take();
    ASSERT_EQ(taken.kind, KeptGameLook::Kind::Waiting);
    EXPECT_EQ(taken.game, game);
    // Taking the waiting game already makes second its owner, before Continued() is called, so a
    // third copy is refused.
    EXPECT_EQ(Copy()->Take().kind, KeptGameLook::Kind::Taken);
    second->Continued();
    EXPECT_TRUE(second->OwnsGame());
    EXPECT_FALSE(second->MayHaveWaitingGame());
    EXPECT_TRUE(Records().empty());
}

TEST_F(GameKeeperTest, ANewGameRecordsTheWaitingOneAsAbandonedWithItsTime) {
    const KeptGame waiting = GameOfDeal(21, 754'321);
    {
        // Nothing is flushed here: the game must be on disk by the time this keeper is destroyed.
        auto before = Copy();
        before->NewGame(waiting);
    }
    auto copy = Copy();
    ASSERT_EQ(copy->Look().kind, KeptGameLook::Kind::Waiting);
    const KeptGame fresh = GameOfDeal(22, 0);
    copy->NewGame(fresh);
    copy->Flush();
    const std::vector<GameRecord> records = Records();
    ASSERT_EQ(records.size(), 1u);
    // Compared as lines because the milliseconds are lost on the way: 754'321 becomes 754'000.
    EXPECT_EQ(FormatRecordLine(records[0]), FormatRecordLine(RecordOf(waiting, false, kNow)));
    EXPECT_EQ(records[0].playingTimeMs, 754'000);
    EXPECT_EQ(ParseKeptGame(ReadBytes(gamePath)).game, fresh);

    // Its own game recorded: the file goes with it, and nothing is recorded twice.
    GameRecord own = RecordOf(fresh, false, kNow);
    // The order matters: the line goes into the kept game first, then into the records, and only
    // then does the file go. A stop between any two steps leaves one of the states of the first
    // test.
    copy->Recording(own);
    EXPECT_EQ(ParseKeptGame(ReadBytes(gamePath)).game->recording, FormatRecordLine(own));
    ASSERT_TRUE(store.Append(own));
    copy->Recorded(true);
    EXPECT_FALSE(QFile::exists(gamePath));
    EXPECT_EQ(Records().size(), 2u);
    EXPECT_EQ(Copy()->Look().kind, KeptGameLook::Kind::None);
    EXPECT_EQ(Records().size(), 2u);
}

TEST_F(GameKeeperTest, AFileThatCannotBeTakenIsSetAsideUnderAnotherName) {
    const QByteArray bad = "Tryngo game 7\nfrom the future\n";
    const struct {
        const char* what;
        QByteArray bytes;
        // The first file set aside gets the plain suffix and the next one starts counting at 2.
        QString aside;
    } cases[] = {
        {"first", bad, gamePath + ".bad"},
        {"a second one beside the first", "nonsense", gamePath + ".bad.2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(gamePath, c.bytes);
        const KeptGameLook look = Copy()->Look();
        EXPECT_EQ(look.kind, KeptGameLook::Kind::SetAside);
        EXPECT_EQ(look.asidePath, c.aside);
        EXPECT_FALSE(QFile::exists(gamePath));
        EXPECT_EQ(ReadBytes(c.aside), c.bytes);
    }
    EXPECT_EQ(ReadBytes(gamePath + ".bad"), bad) << "never written over";
}

TEST_F(GameKeeperTest, OnlyTheNewestFilesSetAsideAreKept) {
    // Three set aside before, and files of other names that only look alike.
    for (const char* n : {"", ".2", ".3"}) WriteBytes(gamePath + ".bad" + n, QByteArray("old") + n);
    // A leading zero, a word and a dash: none is a name the keeper gives, so these must be neither
    // counted nor deleted.
    for (const char* other : {".bad.03", ".bad.old", ".bad-2"})
        WriteBytes(gamePath + other, "other");
    // Numbers go on from the highest and gaps are not filled: the fourth file pushes out .bad, yet
    // the fifth becomes .bad.5 and pushes out .bad.2. Three remain each time.
    const struct {
        QByteArray bytes;
        QString aside;
        QStringList kept;
        QString gone;
    } cases[] = {
        {"fourth", gamePath + ".bad.4", {".bad.2", ".bad.3", ".bad.4"}, gamePath + ".bad"},
        {"fifth", gamePath + ".bad.5", {".bad.3", ".bad.4", ".bad.5"}, gamePath + ".bad.2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes.toStdString());
        WriteBytes(gamePath, c.bytes);
        const KeptGameLook look = Copy()->Look();
        EXPECT_EQ(look.kind, KeptGameLook::Kind::SetAside);
        EXPECT_EQ(look.asidePath, c.aside);
        EXPECT_EQ(ReadBytes(c.aside), c.bytes);
        for (const QString& kept : c.kept)
            EXPECT_TRUE(QFile::exists(gamePath + kept)) << kept.toStdString();
        EXPECT_FALSE(QFile::exists(c.gone));
        for (const char* other : {".bad.03", ".bad.old", ".bad-2"})
            EXPECT_TRUE(QFile::exists(gamePath + other)) << other;
    }

    // A file that cannot be renamed deletes nothing.
    WriteBytes(gamePath, "sixth");
    // Permission bits do not hold back root, for whom the rename would still succeed.
    RunUnprivileged(dir.path(), [&] {
        ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        const KeptGameLook look = Copy()->Look();
        // Write permission returns before the checks, so the temporary directory can be emptied
        // afterwards even if one fails.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        EXPECT_EQ(look.kind, KeptGameLook::Kind::SetAside);
        // An empty path tells the caller that the file is still in its old place.
        EXPECT_TRUE(look.asidePath.isEmpty());
        EXPECT_EQ(ReadBytes(gamePath), QByteArray("sixth"));
        for (const char* kept : {".bad.3", ".bad.4", ".bad.5"})
            EXPECT_TRUE(QFile::exists(gamePath + kept)) << kept;
    });
}
