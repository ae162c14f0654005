// SPDX-FileCopyrightText: 2026 The Tryngo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The records file: its lines, its place beside the settings, and a history that is never
// lost: lines it cannot read are kept, a file it cannot read at all is never written over.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "FileBytes.h"
#include "GameRecord.h"
#include "RecordsStore.h"
#include "Unprivileged.h"

using namespace tryngo;

namespace {

// Builds a record whose fields survive the trip through a line: the end time has no milliseconds
// and the playing time is whole seconds, since a line stores no finer value. With hints on it also
// counts 4 hints shown, otherwise 0. The deal is left at its default of 0, so the line written for
// it has no deal field; tests that need a deal set it themselves.
GameRecord Game(int seconds, bool simple = false, bool hints = false, bool finished = true) {
    GameRecord r;
    r.endedDate = QDate(2026, 12, 16);
    r.endedTime = QTime(10, 15, 30);
    r.finished = finished;
    r.simpleDeck = simple;
    r.playingTimeMs = seconds * 1000LL;
    r.finds = 27;
    r.misses = 3;
    r.hintsShown = hints ? 4 : 0;
    r.hintsOn = hints;
    return r;
}

// The exact line for Game(272). Other tests append to it, cut it or put it into files, so a change
// to Game's fixed values must be repeated here.
const QByteArray kLine =
    "2026-12-16T10:15:30 finished full seconds=272 finds=27 misses=3 hints-shown=0 hints=off";

}  // namespace

TEST(RecordLine, WritesAndReadsEveryField) {
    EXPECT_EQ(FormatRecordLine(Game(272)), kLine);
    // Differs from the first game in each field the line holds, so a field that is not written or
    // not read back shows up. The 3725 seconds stay one number and are not split into hours and
    // minutes.
    GameRecord other = Game(3725, true, true, false);
    other.endedDate = QDate(2027, 1, 2);
    // Single digits and zeros, to prove the padding: the line must read 00:00:09, because the
    // reader expects fixed-width dates and times.
    other.endedTime = QTime(0, 0, 9);
    other.finds = 0;
    other.misses = 12;
    const QByteArray line = FormatRecordLine(other);
    EXPECT_EQ(line,
              "2027-01-02T00:00:09 aborted simple seconds=3725 finds=0 misses=12 hints-shown=4 "
              "hints=on");
    // A file with Windows line ends, split at the line feed, leaves a carriage return on each
    // line. The reader has to accept it and give the same record.
    for (const QByteArray& text : {line, line + "\r"}) EXPECT_EQ(ParseRecordLine(text), other);
}

TEST(RecordLine, CarriesItsDealAndReadsOldLinesWithout) {
    // The smallest deal a line can carry, an ordinary one, and 4294967295, the largest value of 32
    // unsigned bits. One more, 4294967296, is among the refused lines below.
    for (std::uint32_t deal : {1u, 4242u, 4294967295u}) {
        GameRecord game = Game(272);
        game.deal = deal;
        const QByteArray line = FormatRecordLine(game);
        EXPECT_EQ(line, kLine + " deal=" + QByteArray::number(deal));
        EXPECT_EQ(ParseRecordLine(line), game);
        EXPECT_EQ(ParseRecordLine(line + "\r"), game);
    }
    // A line written before games had numbers: the same game, deal 0, and it
    // writes back as it was.
    const std::optional<GameRecord> old = ParseRecordLine(kLine);
    ASSERT_TRUE(old);
    EXPECT_EQ(old->deal, 0u);
    EXPECT_EQ(FormatRecordLine(*old), kLine);
    // Both kinds in one file, as after an update.
    const RecordsContent content =
        ParseRecords("Tryngo records 1\n" + kLine + "\n" + kLine + " deal=4242\n");
    // An old line counts as a full record, not as a skipped one, so a history that spans the
    // update keeps both games.
    ASSERT_EQ(content.records.size(), 2u);
    EXPECT_EQ(content.records[0].deal, 0u);
    EXPECT_EQ(content.records[1].deal, 4242u);
    EXPECT_EQ(content.skippedLines, 0);
}

// A line is taken whole or not at all. The table breaks one thing at a time: a missing or extra
// field, a date or hour that does not exist, an unknown word, a number that is negative, empty or
// too long, a wrong separator. The deal field is as strict; deal=0 is refused because 0 means no
// deal and is written by leaving the field out.
TEST(RecordLine, RefusesEveryLineThatIsNotARecord) {
    const QByteArray bad[] = {
        "",
        "2026-12-16T10:15:30 finished full seconds=272 finds=27 misses=3 hints-shown=0",
        "2026-12-16T10:15:30 finished full seconds=272 finds=27 misses=3 hints-shown=0 hints=off x",
        "2026-12-16 10:15:30 finished full seconds=272 finds=27 misses=3 hints-shown=0 hints=off",
        "2026-02-30T10:15:30 finished full seconds=272 finds=27 misses=3 hints-shown=0 hints=off",
        "2026-12-16T24:15:30 finished full seconds=272 finds=27 misses=3 hints-shown=0 hints=off",
        "2026-12-16T10:15:30 won full seconds=272 finds=27 misses=3 hints-shown=0 hints=off",
        "2026-12-16T10:15:30 finished half seconds=272 finds=27 misses=3 hints-shown=0 hints=off",
        "2026-12-16T10:15:30 finished full seconds=-1 finds=27 misses=3 hints-shown=0 hints=off",
        "2026-12-16T10:15:30 finished full seconds= finds=27 misses=3 hints-shown=0 hints=off",
        "2026-12-16T10:15:30 finished full seconds=1234567890 finds=27 misses=3 hints-shown=0 "
        "hints=off",
        "2026-12-16T10:15:30 finished full time=272 finds=27 misses=3 hints-shown=0 hints=off",
        "2026-12-16T10:15:30 finished full seconds=272 finds=27 misses=3 hints-shown=0 hints=yes",
        "2026-12-16T10:15:30  finished full seconds=272 finds=27 misses=3 hints-shown=0 hints=off",
        "2026-12-16T10:15:30\tfinished full seconds=272 finds=27 misses=3 hints-shown=0 hints=off",
        kLine + " deal=0",
        kLine + " deal=",
        kLine + " deal=4294967296",
        kLine + " deal=99999999999",
        kLine + " deal=-5",
        kLine + " deal=42x",
        kLine + " deal=42 ",
        kLine + "  deal=42",
        kLine + " deal=42 deal=43",
        kLine + " seed=42",
    };
    for (const QByteArray& line : bad) EXPECT_FALSE(ParseRecordLine(line)) << line.constData();
}

TEST(RecordsContent, SkipsLinesItCannotReadAndKeepsThemWhenAdding) {
    // Six lines after splitting: the version line, a record, the player's text, an empty line, a
    // record and the stump. The stump is the first 30 characters of a record, ending in "finished
    // f", as a write cut short could leave it.
    const QByteArray bytes = "Tryngo records 1\r\n" + kLine + "\r\nsomething the player wrote\n\n" +
                             kLine + "\n" + kLine.left(30);  // a stump without a line end
    const RecordsContent content = ParseRecords(bytes);
    ASSERT_EQ(content.state, RecordsFileState::Read);
    EXPECT_EQ(content.records, (std::vector<GameRecord>{Game(272), Game(272)}));
    // The player's text, the empty line in the middle and the stump make 3. The nothing after a
    // final line feed is not counted, as the zero in the test of old and new lines shows.
    EXPECT_EQ(content.skippedLines, 3);
    // The old bytes stay as they are, carriage returns and unreadable lines included. A line feed
    // goes in first because the stump has none; without it the new record would run on from the
    // stump and be unreadable itself.
    EXPECT_EQ(WithRecordLine(content.bytes, Game(100)),
              bytes + "\n" + FormatRecordLine(Game(100)) + "\n");
    // With no bytes to add to, the version line is written first, or the next reading would find
    // the file unusable.
    EXPECT_EQ(WithRecordLine(QByteArray(), Game(100)),
              "Tryngo records 1\n" + FormatRecordLine(Game(100)) + "\n");
}

TEST(RecordsContent, AnythingButOurVersionLineIsUnusable) {
    for (const char* bytes :
         {"Tryngo records 2\n", "tryngo records 1\n", "[Options]\nQuiet=1\n", "\xEF\xBB\xBF",
          "\n2026-12-16T10:15:30 finished full seconds=1 finds=1 misses=0 hints-shown=0 hints=off"})
        EXPECT_EQ(ParseRecords(QByteArray(bytes)).state, RecordsFileState::Unusable) << bytes;
    // An empty file holds nothing that could be lost, so it counts as readable and new games may
    // go into it. A version line without a line end is enough too.
    EXPECT_EQ(ParseRecords(QByteArray()).state, RecordsFileState::Read);
    EXPECT_EQ(ParseRecords("Tryngo records 1").state, RecordsFileState::Read);
}

// The three bytes EF BB BF are the UTF-8 signature. One signature is passed over and blanks, tabs
// and a carriage return after the version are ignored, while the records below are read as usual.
TEST(RecordsContent, TheVersionLineMayCarryASignatureAndTrailingBlanks) {
    // As an editor may leave the file.
    for (const char* first : {"\xEF\xBB\xBFTryngo records 1", "Tryngo records 1  ",
                              "Tryngo records 1\t\r", "\xEF\xBB\xBFTryngo records 1 \r"}) {
        const RecordsContent content = ParseRecords(QByteArray(first) + "\n" + kLine + "\n");
        EXPECT_EQ(content.state, RecordsFileState::Read) << first;
        EXPECT_EQ(content.records, std::vector<GameRecord>{Game(272)}) << first;
    }
    // The tolerance ends here: a signature with no version line after it, a blank in front, a
    // further word, or a second signature all make the file unusable.
    for (const char* first : {"\xEF\xBB\xBF", " Tryngo records 1", "Tryngo records 1 x",
                              "\xEF\xBB\xBF\xEF\xBB\xBFTryngo records 1"})
        EXPECT_EQ(ParseRecords(QByteArray(first) + "\n").state, RecordsFileState::Unusable)
            << first;
}

// --- the store on disk ---------------------------------------------------------------------

namespace {

// Gives each test its own temporary folder, removed with the fixture, so that side files left by
// one test cannot be picked up by another.
class RecordsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test works on a path in
        // a folder that was not made.
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath(QStringLiteral("Tryngo.records"));
    }
    // The store takes a function that gives its location, not a path. This one reads and writes
    // the same file, with no user copy; it holds its own copy of the path, so several stores can
    // be made from it and act like separate runs of the program.
    std::function<SettingsLocation()> Here() const {
        return [p = path_] { return SettingsLocation{p, p, false}; };
    }

    QTemporaryDir dir_;
    QString path_;
};

}  // namespace

TEST_F(RecordsStoreTest, EveryAppendWritesTheWholeFileAndAResetEmptiesIt) {
    RecordsStore store(Here());
    EXPECT_TRUE(store.Records().empty());
    // Looking at the statistics must not create a file; the first append does.
    EXPECT_FALSE(QFile::exists(path_)) << "reading writes nothing";
    ASSERT_TRUE(store.Append(Game(300)));
    ASSERT_TRUE(store.Append(Game(200, true)));
    EXPECT_EQ(ReadBytes(path_), "Tryngo records 1\n" + FormatRecordLine(Game(300)) + "\n" +
                                    FormatRecordLine(Game(200, true)) + "\n");
    EXPECT_EQ(store.JustMade(), Game(200, true));

    // Another run added a game meanwhile: a refresh takes it up before the next append.
    RecordsStore other(Here());
    ASSERT_TRUE(other.Append(Game(150)));
    store.Refresh();
    ASSERT_TRUE(store.Append(Game(250)));
    // A fresh store sees what is on disk: 300, 200, 150 and 250 seconds. Three records would mean
    // that the last append had written over the other run's game.
    EXPECT_EQ(RecordsStore(Here()).Records().size(), 4u);

    // A reset keeps the file with its version line and drops the records. The game just made is
    // forgotten with them, so nothing can point to a record that is gone.
    ASSERT_TRUE(store.Reset());
    EXPECT_EQ(ReadBytes(path_), QByteArray("Tryngo records 1\n"));
    EXPECT_TRUE(store.Records().empty());
    EXPECT_FALSE(store.JustMade());
    EXPECT_FALSE(store.TakeNotice());
}

TEST_F(RecordsStoreTest, ARecordThatCouldNotBeWrittenGoesWithTheNextOne) {
    // The records file's folder is a plain file for a while: nobody can write below it.
    const QString folder = dir_.filePath(QStringLiteral("later"));
    const QString path = folder + QStringLiteral("/Tryngo.records");
    RecordsStore store([path] { return SettingsLocation{path, path, false}; });
    WriteBytes(folder, "x");
    // The append reports the failure, but the game stays in memory, and the write path still names
    // the file that could not be written, for the message to the player.
    EXPECT_FALSE(store.Append(Game(300)));
    EXPECT_EQ(store.WritePath(), path);
    EXPECT_EQ(store.Records().size(), 1u) << "kept for the statistics meanwhile";
    ASSERT_TRUE(QFile::remove(folder));
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("later")));
    // The refresh reads a place where no file exists yet. The waiting game must outlast that
    // reading, and must not be counted twice.
    store.Refresh();
    EXPECT_EQ(store.Records().size(), 1u);
    ASSERT_TRUE(store.Append(Game(200)));
    // The second append writes both games, the waiting one first, in the order they were played.
    EXPECT_EQ(ReadBytes(path), "Tryngo records 1\n" + FormatRecordLine(Game(300)) + "\n" +
                                   FormatRecordLine(Game(200)) + "\n");
}

TEST_F(RecordsStoreTest, AFileItCannotReadIsLeftAloneAndTheRecordsGoBesideIt) {
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"another program's file", "[Options]\nQuiet=1\n"},
        {"a newer version", "Tryngo records 2\n" + kLine + "\n"},
        {"binary", QByteArray("\x00\x01\x02\xFF", 4)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Tryngo.records"));
        WriteBytes(path, c.bytes);
        RecordsStore store([path] { return SettingsLocation{path, path, false}; });
        EXPECT_TRUE(store.Records().empty());
        // The first append goes to the side file ending in .1, the reset empties that file and not
        // the unreadable one, and the second append leaves 200 as its single record.
        ASSERT_TRUE(store.Append(Game(300)));
        ASSERT_TRUE(store.Reset());
        ASSERT_TRUE(store.Append(Game(200)));
        EXPECT_EQ(ReadBytes(path), c.bytes);
        EXPECT_EQ(ReadBytes(path + ".1"),
                  "Tryngo records 1\n" + FormatRecordLine(Game(200)) + "\n");
        // Taking the notice also clears it, so the player is told once where the records went,
        // however many games follow.
        const std::optional<RecordsNotice> notice = store.TakeNotice();
        ASSERT_TRUE(notice);
        EXPECT_EQ(notice->unusablePath, path);
        EXPECT_EQ(notice->newPath, path + ".1");
        EXPECT_FALSE(store.TakeNotice()) << "said once";
    }
}

// The store passes over .1, which has foreign content, and .2, a folder that cannot be opened as a
// file, and settles on .3, the first side file with the right version line. Its old record is read
// and the new game is added there.
TEST_F(RecordsStoreTest, SideFilesThatAreNotOursAreSkippedToo) {
    WriteBytes(path_, "not ours");
    WriteBytes(path_ + ".1", "not ours either");
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("Tryngo.records.2")));  // unreadable
    WriteBytes(path_ + ".3", "Tryngo records 1\n" + kLine + "\n");
    RecordsStore store(Here());
    EXPECT_EQ(store.Records(), std::vector<GameRecord>{Game(272)});
    ASSERT_TRUE(store.Append(Game(100)));
    EXPECT_EQ(ReadBytes(path_), QByteArray("not ours"));
    EXPECT_EQ(ReadBytes(path_ + ".1"), QByteArray("not ours either"));
    EXPECT_EQ(store.WritePath(), path_ + ".3");
    EXPECT_EQ(ReadBytes(path_ + ".3"),
              "Tryngo records 1\n" + kLine + "\n" + FormatRecordLine(Game(100)) + "\n");
}

// --- where the file lies ---------------------------------------------------------------------

TEST(RecordsLocation, FollowsTheSettingsFileRules) {
    // The records file takes the executable's name without .exe, in the same folder. Backslash
    // paths are handled on any system, and a drive's root keeps its backslash.
    EXPECT_EQ(RecordsPathBeside(QStringLiteral("/opt/tryngo/Tryngo")),
              QStringLiteral("/opt/tryngo/Tryngo.records"));
    EXPECT_EQ(RecordsPathBeside(QStringLiteral("C:\\Games\\Tryngo.exe")),
              QStringLiteral("C:\\Games\\Tryngo.records"));
    EXPECT_EQ(RecordsPathBeside(QStringLiteral("C:\\Tryngo.exe")),
              QStringLiteral("C:\\Tryngo.records"));
    EXPECT_EQ(UserRecordsPath(QStringLiteral("/home/p/.config")),
              QStringLiteral("/home/p/.config/tryngo/Tryngo.records"));

    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("bin")));
    const QString configHome = root.filePath(QStringLiteral("config"));
    const QString user = root.filePath(QStringLiteral("config/tryngo/Tryngo.records"));

    // A writable folder keeps the records beside the executable, whatever the user copy.
    const QString exe = root.filePath(QStringLiteral("bin/Tryngo"));
    SettingsLocation location = ResolveRecordsLocation(exe, configHome);
    EXPECT_EQ(location.readPath, root.filePath(QStringLiteral("bin/Tryngo.records")));
    EXPECT_EQ(location.writePath, location.readPath);

    // A folder that takes no file (here a plain file, closed even to root): the user's copy,
    // which starts from the file beside the executable and is read once it exists.
    const QString closed = root.filePath(QStringLiteral("closed"));
    WriteBytes(closed, "x");
    const QString closedExe = closed + QStringLiteral("/Tryngo");
    // The user's copy does not exist yet, so reading and writing use different paths: reads look
    // beside the executable, writes go to the user's folder.
    location = ResolveRecordsLocation(closedExe, configHome);
    EXPECT_EQ(location.readPath, closed + QStringLiteral("/Tryngo.records"));
    EXPECT_EQ(location.writePath, user);
    EXPECT_TRUE(location.userCopy);

    // The location is worked out from the disk by the function, as in a real run. There is no
    // older file to start from here, so the user's file begins with a new version line.
    RecordsStore store([&] { return ResolveRecordsLocation(closedExe, configHome); });
    ASSERT_TRUE(store.Append(Game(300))) << "the user's folder is made";
    EXPECT_EQ(ReadBytes(user), "Tryngo records 1\n" + FormatRecordLine(Game(300)) + "\n");
    location = ResolveRecordsLocation(closedExe, configHome);
    // Now that the user's copy exists, it is read as well as written; reading beside the
    // executable again would hide the game just added.
    EXPECT_EQ(location.readPath, user);
    EXPECT_EQ(location.writePath, user);
}

TEST(RecordsLocation, TheFirstUserCopyStartsFromTheFileBesideTheExecutable) {
    QTemporaryDir root;
    const QString beside = root.filePath(QStringLiteral("Tryngo.records"));
    const QString user = root.filePath(QStringLiteral("config/tryngo/Tryngo.records"));
    const QByteArray history = "Tryngo records 1\n" + kLine + "\nkept as it is\n";
    WriteBytes(beside, history);
    RecordsStore store([&] { return SettingsLocation{beside, user, true}; });
    EXPECT_EQ(store.Records().size(), 1u);
    // The first append carries over the bytes of the file beside the executable, including the
    // line that is no record, and adds the game in the user's copy. The original is left
    // untouched.
    ASSERT_TRUE(store.Append(Game(100)));
    EXPECT_EQ(ReadBytes(beside), history);
    EXPECT_EQ(ReadBytes(user), history + FormatRecordLine(Game(100)) + "\n");
}

TEST_F(RecordsStoreTest, AFileWithASignatureTakesTheNextGameBesideItsOldOnes) {
    // The signature, the blank after the version and the Windows line ends stay in the old part;
    // the new line ends in a plain line feed. No side file and no notice, since the file counts as
    // readable.
    const QByteArray old = "\xEF\xBB\xBFTryngo records 1 \r\n" + kLine + "\r\n";
    WriteBytes(path_, old);
    RecordsStore store(Here());
    ASSERT_TRUE(store.Append(Game(100)));
    EXPECT_EQ(ReadBytes(path_), old + FormatRecordLine(Game(100)) + "\n");
    EXPECT_FALSE(QFile::exists(path_ + ".1"));
    EXPECT_FALSE(store.TakeNotice());
}

namespace {

// A game told apart by its day in December. Day and seconds go together, day 3 with 30 seconds, so
// the order after a merge can be read from either.
GameRecord At(int day, int seconds) {
    GameRecord r = Game(seconds);
    r.endedDate = QDate(2026, 12, day);
    return r;
}
QByteArray LineOf(const GameRecord& r) { return FormatRecordLine(r) + "\n"; }

}  // namespace

TEST_F(RecordsStoreTest, SideFilesComeBackOnceTheFileCanBeReadAgain) {
    // The file was broken for a while: two runs kept their games in side files.
    const QByteArray main =
        "Tryngo records 1\n" + LineOf(At(1, 10)) + "a line of mine\n" + LineOf(At(5, 50));
    WriteBytes(path_, "Tryngo records 2\n");
    {
        RecordsStore broken(Here());
        ASSERT_TRUE(broken.Append(At(3, 30)));
        // This game finds .1 already in use and joins it, so a long spell with a broken file does
        // not leave one side file per game.
        ASSERT_TRUE(broken.Append(At(6, 60)));
        EXPECT_EQ(broken.WritePath(), path_ + ".1");
    }
    WriteBytes(path_ + ".2", "Tryngo records 1\n" + LineOf(At(2, 20)) + "kept too\n");
    WriteBytes(path_ + ".4", "not ours");

    // The player mends the file.
    WriteBytes(path_, main);
    RecordsStore store(Here());
    // Games of days 1 and 5 from the file, 3 and 6 from .1 and 2 from .2 come out as one history
    // in order of their end, not file after file.
    EXPECT_EQ(store.Records(),
              (std::vector<GameRecord>{At(1, 10), At(2, 20), At(3, 30), At(5, 50), At(6, 60)}));
    // Lines that are no records travel with the record they followed: "a line of mine" stays after
    // day 1, and "kept too" comes along from .2 after day 2.
    EXPECT_EQ(ReadBytes(path_), "Tryngo records 1\n" + LineOf(At(1, 10)) + "a line of mine\n" +
                                    LineOf(At(2, 20)) + "kept too\n" + LineOf(At(3, 30)) +
                                    LineOf(At(5, 50)) + LineOf(At(6, 60)));
    // Both side files are gone because their contents are now in the main file. The foreign .4
    // stays and is not named in the notice.
    EXPECT_FALSE(QFile::exists(path_ + ".1"));
    EXPECT_FALSE(QFile::exists(path_ + ".2"));
    EXPECT_EQ(ReadBytes(path_ + ".4"), QByteArray("not ours"));
    const std::optional<RecordsMergeNotice> notice = store.TakeMergeNotice();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->sidePaths, (QStringList{path_ + ".1", path_ + ".2"}));
    EXPECT_EQ(notice->path, path_);
    store.Refresh();
    EXPECT_FALSE(store.TakeMergeNotice()) << "said once";
    ASSERT_TRUE(store.Append(At(7, 70)));
    EXPECT_EQ(store.Records().size(), 6u);
}

TEST_F(RecordsStoreTest, AMergeCutShortLosesNothingAndAddsNothingTwice) {
    const QByteArray main = "Tryngo records 1\n" + LineOf(At(1, 10));
    const QByteArray side = "Tryngo records 1\n" + LineOf(At(2, 20)) + "odd\n";
    WriteBytes(path_, main);
    WriteBytes(path_ + ".1", side);
    // The merged file cannot be written (its folder takes no new file): nothing changes.
    RunUnprivileged(dir_.path(), [&] {
        // The folder can be read and entered but takes no new file. Permissions do not hold root
        // back, hence the run without its privileges.
        ASSERT_TRUE(QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::ExeOwner));
        RecordsStore store(Here());
        // With the merge failed, the game of day 2 is not shown, but it is still in its side file
        // for a later try, and no notice claims a merge.
        EXPECT_EQ(store.Records(), std::vector<GameRecord>{At(1, 10)});
        EXPECT_EQ(ReadBytes(path_), main);
        EXPECT_EQ(ReadBytes(path_ + ".1"), side);
        EXPECT_FALSE(store.TakeMergeNotice());
        // Write permission is given back so that the steps below, and the removal of the temporary
        // folder, can work.
        ASSERT_TRUE(QFile::setPermissions(dir_.path(),
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    });

    // The merged file was written, but the run ended before the side file was removed.
    const QByteArray merged = main + LineOf(At(2, 20)) + "odd\n";
    WriteBytes(path_, merged);
    RecordsStore store(Here());
    // The side file's game and its odd line are already in the main file, so neither is added
    // again; the leftover side file is just removed.
    EXPECT_EQ(store.Records(), (std::vector<GameRecord>{At(1, 10), At(2, 20)}));
    EXPECT_EQ(ReadBytes(path_), merged);
    EXPECT_FALSE(QFile::exists(path_ + ".1"));
}
