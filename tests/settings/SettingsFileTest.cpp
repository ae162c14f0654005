// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>
#include <functional>
#include <random>
#include <string>

#include "ExecutablePath.h"
#include "FileBytes.h"
#include "MessageCatalogue.h"
#include "SettingsFile.h"
#include "SettingsRecord.h"
#include "SettingsTable.h"
#include "Unprivileged.h"

using namespace tryngo;

namespace {

// The record after start-up with no settings file: default colours and default options.
SettingsRecord Defaults() {
    SettingsRecord record;
    DefaultColors(record);
    // Sounds and HintSpeed are set by hand; the other options keep what a new record starts with,
    // which a fresh save writes as 0.
    record.Sounds = true;
    record.HintSpeed = 1;
    return record;
}

// The record as the main window holds it when the file is read: colours just defaulted.
SettingsRecord LoadFromText(const QString& path, const QByteArray& text) {
    WriteBytes(path, text);
    SettingsRecord record;
    DefaultColors(record);
    // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
    // After a failed load the caller still gets the record and compares it.
    EXPECT_TRUE(LoadSettings(path, record).ok);
    return record;
}

// Gives each test its own empty temporary folder, so no settings file is left over from another
// test.
class SettingsFileTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running with a folder that does not exist.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    // Builds a name inside the folder and creates nothing. The name may have folders of its own,
    // as in "none/Tryngo.ini".
    QString Path(const QString& name = QStringLiteral("Tryngo.ini")) const {
        return dir_.filePath(name);
    }
    // Deletes the folder and its contents when the fixture goes, so a test that takes away write
    // permission has to give it back first.
    QTemporaryDir dir_;
};

}  // namespace

// The accepted form is leading blanks, one optional sign, then decimal digits or hexadecimal ones
// after "$" or "0x", up to the end of the text. Anything left over, even one trailing blank, makes
// the whole text give the default.
TEST(ParseIniInteger, ReadsDecimalAndHexadecimalAndRejectsTheRest) {
    // No valid row yields 77, so a result of 77 can only be the fallback.
    constexpr std::int32_t kDefault = 77;
    const struct {
        const char* text;
        // Decimal must fit a signed 32-bit number, so 2147483648 gives the default. Hexadecimal
        // may fill all 32 bits and is taken as a bit pattern: $FFFFFFFF gives -1 and 0x80000000
        // gives INT32_MIN, while $100000000 needs a 33rd bit and gives the default.
        std::int32_t expected;
    } cases[] = {
        {"14811135", 14811135},
        {"0xE1FFFF", 14811135},
        {"0XE1FFFF", 14811135},
        {"$E1FFFF", 14811135},
        {"$e1ffff", 14811135},
        {"0", 0},
        {"007", 7},
        {"  42", 42},
        {"\t 42", 42},
        {"+5", 5},
        {"-5", -5},
        {" -12", -12},
        {"-$10", -16},
        {"-0x10", -16},
        {"0x00000000FF", 255},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"$7FFFFFFF", INT32_MAX},
        {"$FFFFFFFF", -1},
        {"0x80000000", INT32_MIN},
        // Everything below is not a number and gives the default.
        {"", kDefault},
        {"   ", kDefault},
        {"+", kDefault},
        {"-", kDefault},
        {"$", kDefault},
        {"0x", kDefault},
        {"x10", kDefault},
        {"$-10", kDefault},
        {"- 5", kDefault},
        {"+-5", kDefault},
        {"12abc", kDefault},
        {"12 ", kDefault},
        {"1.5", kDefault},
        {"1e3", kDefault},
        {"yes", kDefault},
        {"$G", kDefault},
        {"0x1g", kDefault},
        {"ABC", kDefault},
        {"2147483648", kDefault},
        {"-2147483649", kDefault},
        {"$100000000", kDefault},
        {"99999999999999999999999", kDefault},
        {"\xC3\xA9", kDefault},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseIniInteger(c.text, kDefault), c.expected) << '"' << c.text << '"';
    }
    // The literal is in two pieces because "\02" would be read as a single octal escape. The
    // explicit length of 3 keeps the text from ending at the NUL.
    const std::string withNul(
        "1\0"
        "2",
        3);
    // Must not be read as 1 by stopping at the NUL.
    EXPECT_EQ(ParseIniInteger(withNul, kDefault), kDefault);
}

// Each row writes a file with one key, so every other field has to come out at its default. An
// empty lambda means the value was refused, or equals the default: 0xE1FFFF for Cards is 14811135,
// the colour the cards have anyway.
TEST_F(SettingsFileTest, EachValueLoadsAsItsKeyReadsIt) {
    const struct {
        const char* section;
        const char* key;
        // The keys differ in what they accept. A switch is on for any number but 0, so 2 and -1
        // turn Quiet on, while "yes" leaves the default. HintSpeed takes 0 to 2 and otherwise
        // falls back to 1. Language keeps any number, even 7 or -1. A colour of -1 becomes
        // 0xFFFFFFFF. Blanks after a value are gone before it is parsed, so "  $FF  " is 255
        // although ParseIniInteger alone refuses a trailing blank.
        const char* value;
        std::function<void(SettingsRecord&)> expect;  // changes from the defaults
    } cases[] = {
        {"Colors", "BackGround", "0xE1FFFF",
         [](SettingsRecord& r) { r.BackgroundColor = 14811135; }},
        {"Colors", "BackGround", "$E1FFFF",
         [](SettingsRecord& r) { r.BackgroundColor = 14811135; }},
        {"Colors", "BackGround", "14811135",
         [](SettingsRecord& r) { r.BackgroundColor = 14811135; }},
        {"Colors", "BackGround", "teal", [](SettingsRecord&) {}},
        {"Colors", "Cards", "0xE1FFFF", [](SettingsRecord&) {}},
        {"Colors", "Cards", "255", [](SettingsRecord& r) { r.CardColor = 255; }},
        {"Colors", "Cards", "-1", [](SettingsRecord& r) { r.CardColor = 0xFFFFFFFF; }},
        {"Colors", "Cards", "", [](SettingsRecord&) {}},
        {"Colors", "Selected", "  $FF  ", [](SettingsRecord& r) { r.SelectedColor = 255; }},
        {"Colors", "1", "32768", [](SettingsRecord& r) { r.FigureColors[1] = 32768; }},
        {"Colors", "2", "junk", [](SettingsRecord&) {}},
        {"Colors", "3", "0", [](SettingsRecord& r) { r.FigureColors[3] = 0; }},
        {"Options", "Quiet", "2", [](SettingsRecord& r) { r.Quiet = true; }},
        {"Options", "Quiet", "-1", [](SettingsRecord& r) { r.Quiet = true; }},
        {"Options", "Quiet", "yes", [](SettingsRecord&) {}},
        {"Options", "Quiet", "", [](SettingsRecord&) {}},
        {"Options", "Sounds", "0", [](SettingsRecord& r) { r.Sounds = false; }},
        {"Options", "Sounds", "yes", [](SettingsRecord&) {}},
        {"Options", "Sounds", "", [](SettingsRecord&) {}},
        {"Options", "Hints", "1", [](SettingsRecord& r) { r.Hints = true; }},
        {"Options", "SimpleGame", "$10", [](SettingsRecord& r) { r.SimpleGame = true; }},
        {"Options", "HintSpeed", "0", [](SettingsRecord& r) { r.HintSpeed = 0; }},
        {"Options", "HintSpeed", "2", [](SettingsRecord& r) { r.HintSpeed = 2; }},
        {"Options", "HintSpeed", "3", [](SettingsRecord&) {}},
        {"Options", "HintSpeed", "-1", [](SettingsRecord&) {}},
        {"Options", "HintSpeed", "fast", [](SettingsRecord&) {}},
        {"Options", "Language", "2", [](SettingsRecord& r) { r.Language = 2; }},
        {"Options", "Language", "7", [](SettingsRecord& r) { r.Language = 7; }},
        {"Options", "Language", "-1", [](SettingsRecord& r) { r.Language = -1; }},
    };
    for (const auto& c : cases) {
        const QByteArray text = QByteArray("[") + c.section + "]\n" + c.key + "=" + c.value + "\n";
        SettingsRecord expected = Defaults();
        c.expect(expected);
        EXPECT_EQ(LoadFromText(Path(), text), expected) << text.toStdString();
    }
}

TEST_F(SettingsFileTest, MissingFileGivesExactlyTheDefaults) {
    // Options left over in the record do not survive: every field is read.
    SettingsRecord record;
    // These values all differ from the defaults, so a field that the load skipped would make the
    // comparison below fail.
    record.Quiet = true;
    record.SimpleGame = true;
    record.HintSpeed = 2;
    record.Language = 5;
    DefaultColors(record);
    // Neither the folder nor the file exists. That counts as a successful load, not as an error.
    const SettingsFileResult result = LoadSettings(Path(QStringLiteral("none/Tryngo.ini")), record);
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(record, Defaults());
    // Loading must not create the folder as a side effect.
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("none"))));
}

TEST_F(SettingsFileTest, FigureColoursDefaultToWhatTheRecordHolds) {
    SettingsRecord record;
    // Colours unlike those DefaultColors sets, to tell a value kept from the record from a
    // built-in default. With key 2 alone in the file, slot 2 becomes 5 and slots 1 and 3 keep
    // theirs.
    record.FigureColors = {0, 0x111111, 0x222222, 0x333333};
    WriteBytes(Path(), "[Colors]\n2=5\n");
    ASSERT_TRUE(LoadSettings(Path(), record).ok);
    EXPECT_EQ(record.FigureColors[1], 0x111111u);
    EXPECT_EQ(record.FigureColors[2], 5u);
    EXPECT_EQ(record.FigureColors[3], 0x333333u);
}

TEST_F(SettingsFileTest, SectionsAndKeysMatchWithoutRegardToCase) {
    const SettingsRecord record = LoadFromText(
        Path(),
        "[COLORS]\ncards=255\nBACKGROUND=1\n[options]\nhintspeed=2\nSOUNDS=0\nlanguage=2\n");
    SettingsRecord expected = Defaults();
    expected.CardColor = 255;
    expected.BackgroundColor = 1;
    expected.HintSpeed = 2;
    expected.Sounds = false;
    expected.Language = 2;
    EXPECT_EQ(record, expected);
}

TEST_F(SettingsFileTest, WindowsLineEndingsAndBlanksAroundValuesAreRead) {
    // A byte-order mark taken as text would hide the [Colors] header, and a CR left on "1" would
    // make it no number; either would leave a default in place.
    const SettingsRecord record =
        LoadFromText(Path(), "\xEF\xBB\xBF[Colors]\r\n  Cards =  $FF \r\n[Options]\r\nQuiet=1\r\n");
    SettingsRecord expected = Defaults();
    expected.CardColor = 255;
    expected.Quiet = true;
    EXPECT_EQ(record, expected);
}

TEST_F(SettingsFileTest, FreshSaveHoldsTheTwelveKeysInOrder) {
    const SettingsFileResult result = SaveSettings(Path(), Defaults());
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(result.path, Path());
    // A new file has two blank lines between its sections, while a section added to an existing
    // file gets one. Zoom, AutoPause and KeepGame are not among these keys because a full save
    // leaves them out.
    EXPECT_EQ(ReadBytes(Path()), QByteArray("[Colors]\n"
                                            "1=255\n"
                                            "2=32768\n"
                                            "3=8388736\n"
                                            "BackGround=8421376\n"
                                            "Cards=14811135\n"
                                            "Selected=0\n"
                                            "\n"
                                            "\n"
                                            "[Options]\n"
                                            "Quiet=0\n"
                                            "Sounds=1\n"
                                            "Hints=0\n"
                                            "SimpleGame=0\n"
                                            "HintSpeed=1\n"
                                            "Language=0\n"));
    // Saving again over our own file changes nothing.
    const QByteArray first = ReadBytes(Path());
    ASSERT_TRUE(SaveSettings(Path(), Defaults()).ok);
    EXPECT_EQ(ReadBytes(Path()), first);
}

TEST_F(SettingsFileTest, EveryFieldSurvivesASaveAndALoad) {
    SettingsRecord saved;
    // The top bit is set, so this colour does not fit a signed 32-bit number. It tests the way
    // through the sign: written as -1, read back as 0xFFFFFFFF.
    saved.CardColor = 0xFFFFFFFF;
    saved.BackgroundColor = 0x010203;
    saved.SelectedColor = 0xFFFFFF;
    saved.Quiet = true;
    saved.Hints = true;
    saved.Sounds = false;
    saved.SimpleGame = true;
    saved.HintSpeed = 0;
    saved.Language = -7;
    // Slot 0 must be 0 for the comparison to hold: it has no key, so the loaded record has there
    // what DefaultColors left.
    saved.FigureColors = {0, 1, 2, 3};
    ASSERT_TRUE(SaveSettings(Path(), saved).ok);
    SettingsRecord loaded;
    DefaultColors(loaded);
    ASSERT_TRUE(LoadSettings(Path(), loaded).ok);
    EXPECT_EQ(loaded, saved);
    // The unsigned form, 4294967295, is beyond what ParseIniInteger accepts in decimal and would
    // load as the default colour.
    EXPECT_TRUE(ReadBytes(Path()).contains("\nCards=-1\n"));
}

TEST_F(SettingsFileTest, SaveUpdatesInPlaceAndKeepsForeignKeysAndSections) {
    // Mixes what belongs to others (a comment, two sections, the key "custom") with a section and
    // a key of ours in lower case.
    WriteBytes(Path(),
               "; my notes\n"
               "[Extra]\n"
               "Foo=bar\n"
               "\n"
               "[colors]\n"
               "custom=1\n"
               "cards=$FF\n"
               "\n"
               "[Other]\n"
               "x=y\n"
               "empty=\n");
    SettingsRecord record = Defaults();
    record.CardColor = 7;
    record.Hints = true;
    ASSERT_TRUE(SaveSettings(Path(), record).ok);
    // "cards=$FF" is replaced where it stands and takes our spelling, while the header keeps
    // "[colors]". The five missing colours follow the last key of that section, before its blank
    // line, and [Options] goes to the end after one blank line.
    EXPECT_EQ(ReadBytes(Path()).toStdString(),
              "; my notes\n"
              "[Extra]\n"
              "Foo=bar\n"
              "\n"
              "[colors]\n"
              "custom=1\n"
              "Cards=7\n"
              "1=255\n"
              "2=32768\n"
              "3=8388736\n"
              "BackGround=8421376\n"
              "Selected=0\n"
              "\n"
              "[Other]\n"
              "x=y\n"
              "empty=\n"
              "\n"
              "[Options]\n"
              "Quiet=0\n"
              "Sounds=1\n"
              "Hints=1\n"
              "SimpleGame=0\n"
              "HintSpeed=1\n"
              "Language=0\n");
    // Needs no DefaultColors first, since the saved file holds all the colours.
    SettingsRecord loaded;
    ASSERT_TRUE(LoadSettings(Path(), loaded).ok);
    EXPECT_EQ(loaded, record);
}

// Zoom, AutoPause and KeepGame change from a menu and are written alone; the options
// dialog's save neither adds them nor touches them.
TEST_F(SettingsFileTest, OneSettingIsWrittenAloneInPlace) {
    struct Case {
        const char* what;
        QByteArray before;
        const char* key;
        std::int32_t value;
        QByteArray after;
    };
    // The bytes of a fresh save, made without touching the disk. They end inside [Options], so a
    // row can show AutoPause or KeepGame added there by appending a line.
    const QByteArray saved = SettingsBytes({}, Defaults());
    const Case cases[] = {
        {"no file yet", "", "Zoom", 150, "[Colors]\n\n\n[Options]\n\n[Window]\nZoom=150\n"},
        {"a saved file", saved, "AutoPause", 1, saved + "AutoPause=1\n"},
        {"beside another written alone", saved + "AutoPause=1\n", "KeepGame", 1,
         saved + "AutoPause=1\nKeepGame=1\n"},
        {"the key already there, CRLF kept",
         "[Window]\r\nZoom=abc\r\n; note\r\n[Options]\r\nQuiet=1\r\n", "Zoom", 200,
         "[Window]\r\nZoom=200\r\n; note\r\n[Options]\r\nQuiet=1\r\n"},
        {"only this key of a foreign section", "[window]\nzoom=125\nPlace=3\n", "Zoom", 100,
         "[window]\nZoom=100\nPlace=3\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty text stands for no file at all, so the file the previous case left has to go.
        if (c.before.isEmpty()) {
            QFile::remove(Path());
        } else {
            WriteBytes(Path(), c.before);
        }
        SettingsRecord record = Defaults();
        // Sets the field through the settings table, so one loop serves keys that belong to
        // different members of the record.
        SettingRowOf(c.key).field.set(record, c.value);
        record.Quiet = !record.Quiet;  // not this key: must not be written
        const SettingsFileResult result = SaveSettingFrom(Path(), Path(), c.key, record);
        ASSERT_TRUE(result.ok) << result.error.toStdString();
        EXPECT_EQ(ReadBytes(Path()).toStdString(), c.after.toStdString());
        // No lock file may stay beside the settings once the save is done.
        EXPECT_FALSE(QFile::exists(Path() + QStringLiteral(".lock")));

        SettingsRecord loaded = Defaults();
        ASSERT_TRUE(LoadSettings(Path(), loaded).ok);
        // Compares this field alone: the flipped Quiet was not written, so the loaded record
        // differs from the one saved.
        EXPECT_EQ(SettingRowOf(c.key).field.get(loaded), c.value);
    }

    // A save from the options dialog keeps the line and adds none of its own.
    WriteBytes(Path(), saved + "\n[Window]\nZoom=175\n");
    // All three values differ from the file, which has Zoom=175 and neither of the others, so
    // writing any of them would change the bytes. The rest of the record equals what the file
    // holds.
    SettingsRecord record = Defaults();
    record.Zoom = 300;
    record.AutoPause = true;
    record.KeepGame = true;
    ASSERT_TRUE(SaveSettings(Path(), record).ok);
    EXPECT_EQ(ReadBytes(Path()).toStdString(), (saved + "\n[Window]\nZoom=175\n").toStdString());
}

TEST_F(SettingsFileTest, WriteErrorTextNamesThePathAndEndsTheSentence) {
    // With no message source active the text is the built-in English one.
    EXPECT_EQ(SettingsWriteErrorText(QStringLiteral("/opt/tryngo/Tryngo.ini")),
              QStringLiteral("Unable to write to /opt/tryngo/Tryngo.ini."));

    // Knows one message and answers any other id with an empty string. Its text has no full stop,
    // so the one expected below must be added by SettingsWriteErrorText.
    struct Dutch : MessageSource {
        QString Lookup(MessageId id) const override {
            return id == 65331 ? QStringLiteral("Kan %s niet schrijven") : QString();
        }
    } dutch;
    struct Empty : MessageSource {
        QString Lookup(MessageId) const override { return {}; }
    } empty;
    SetActiveMessageSource(&dutch);
    // The path itself contains "%s". It must come out unchanged, so the text put in may not be
    // searched for placeholders again.
    EXPECT_EQ(SettingsWriteErrorText(QStringLiteral("C:\\%s\\Tryngo.ini")),
              QStringLiteral("Kan C:\\%s\\Tryngo.ini niet schrijven."));
    // A module without the message still gets a readable error.
    SetActiveMessageSource(&empty);
    EXPECT_EQ(SettingsWriteErrorText(QStringLiteral("/x/Tryngo.ini")),
              QStringLiteral("Unable to write to /x/Tryngo.ini."));
    // Both sources are local objects, so the active pointer has to be cleared before they go out
    // of scope. It would also change the error texts that later tests expect.
    SetActiveMessageSource(nullptr);
}

TEST_F(SettingsFileTest, FolderThatIsAFileGivesTheWriteError) {
    // A plain file stands where the folder should be, so nothing can be created below it, whatever
    // rights the user has.
    WriteBytes(Path(QStringLiteral("plain")), "not a folder");
    const QString path = Path(QStringLiteral("plain/Tryngo.ini"));
    const SettingsFileResult result = SaveSettings(path, Defaults());
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, QStringLiteral("Unable to write to ") + path + QStringLiteral("."));
    EXPECT_EQ(ReadBytes(Path(QStringLiteral("plain"))), QByteArray("not a folder"));
}

TEST_F(SettingsFileTest, FailedWriteLeavesTheOldFileByteForByte) {
    // A file-size limit makes the write itself fail, which holds for root too.
    const QByteArray old = "[Mine]\nkeep=this\n";
    WriteBytes(Path(), old);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that SaveSettings can report.
    const auto previousHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = saved;
    // The old file has 17 bytes and stays below the limit; the new text, with twelve more keys,
    // goes well past it. Lowering just the soft limit means it can be raised again without
    // privileges.
    tiny.rlim_cur = 40;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    const SettingsFileResult result = SaveSettings(Path(), Defaults());
    // The limit and the handler are put back before the checks, so that no failing check can leave
    // them to the tests that follow.
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, QStringLiteral("Unable to write to ") + Path() + QStringLiteral("."));
    EXPECT_EQ(ReadBytes(Path()), old);
    // Hidden files are listed too, so a temporary file left by the failed save would show up
    // whatever its name.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Tryngo.ini"});
}

TEST_F(SettingsFileTest, ReadOnlyFolderAndFileGiveTheWriteError) {
    // Permission bits do not stop root, so the save has to run without those rights for the
    // refusal to happen.
    RunUnprivileged(dir_.path(), [this] {
        const QByteArray old = "[Mine]\nkeep=this\n";
        WriteBytes(Path(), old);
        QFile::setPermissions(Path(), QFile::ReadOwner);
        // Without write permission on the folder no file can be created or renamed in it. The
        // execute bit stays because the file could not be reached without it.
        QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::ExeOwner);
        const SettingsFileResult result = SaveSettings(Path(), Defaults());
        // The folder comes first and both are restored before the checks; the temporary folder
        // could not be emptied otherwise.
        QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(Path(), QFile::ReadOwner | QFile::WriteOwner);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.error,
                  QStringLiteral("Unable to write to ") + Path() + QStringLiteral("."));
        EXPECT_EQ(ReadBytes(Path()), old);
    });
}

TEST_F(SettingsFileTest, ReadOnlyFileInWritableFolderIsNotReplaced) {
    RunUnprivileged(dir_.path(), [this] {
        const QByteArray old = "[Mine]\nkeep=this\n";
        WriteBytes(Path(), old);
        // On a POSIX system a rename over a file needs write permission on the folder, not on the
        // file. A save that replaces the file this way would get past the read-only mark, so it
        // has to respect that mark itself.
        QFile::setPermissions(Path(), QFile::ReadOwner);
        const SettingsFileResult result = SaveSettings(Path(), Defaults());
        QFile::setPermissions(Path(), QFile::ReadOwner | QFile::WriteOwner);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(ReadBytes(Path()), old);
    });
}

TEST_F(SettingsFileTest, UnreadableFileIsReportedAndNeverOverwritten) {
    // A folder where the file should be: it exists but cannot be read as a file.
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("Tryngo.ini")));
    // Gives the folder some content, to show at the end that the refused save did not remove or
    // replace it.
    WriteBytes(Path(QStringLiteral("Tryngo.ini/inside")), "x");

    SettingsRecord record;
    DefaultColors(record);
    const SettingsFileResult load = LoadSettings(Path(), record);
    EXPECT_FALSE(load.ok);
    // A failed load still leaves a usable record with the default options.
    EXPECT_EQ(record, Defaults());

    const SettingsFileResult save = SaveSettings(Path(), Defaults());
    EXPECT_FALSE(save.ok);
    EXPECT_EQ(save.error, QStringLiteral("Unable to write to ") + Path() + QStringLiteral("."));
    EXPECT_EQ(ReadBytes(Path(QStringLiteral("Tryngo.ini/inside"))), QByteArray("x"));
}

TEST_F(SettingsFileTest, GarbageLoadsAsDefaultsAndCanBeSavedOver) {
    // A fixed seed gives the same noise on every run, so a failure can be repeated.
    std::mt19937 random(20240601);
    QByteArray noise(64 * 1024, '\0');
    for (char& byte : noise) byte = static_cast<char>(random() & 0xFF);
    // Near the largest file that is read at all, with room for the keys a save adds.
    const QByteArray nines(kLargestSettingsFile - 1024, '9');
    // Split so that "\0" and "2" do not join into one octal escape. The value ends at the NUL and
    // is empty, so HintSpeed stays 1 and does not become 2.
    static constexpr char kNulInValue[] =
        "[Options]\nHintSpeed=\0"
        "2\n";
    // The NUL comes before the '[', so the line is no header and Quiet=1 belongs to no section.
    static constexpr char kNulFirst[] = "\0[Options]\nQuiet=1\n";
    const QByteArray garbage[] = {
        noise,
        QByteArray(kLargestSettingsFile - 1024, 'x'),
        "[Colors]\nCards=" + nines + "\n",
        "[" + nines,
        QByteArray(kNulInValue, sizeof kNulInValue - 1),
        QByteArray(kNulFirst, sizeof kNulFirst - 1),
        "[Options\nQuiet=1\n]]]\n==\n=1\n[]\n",
    };
    for (const QByteArray& bytes : garbage) {
        // Shows the first 40 bytes on failure, as some of these files are very large.
        EXPECT_EQ(LoadFromText(Path(), bytes), Defaults()) << bytes.left(40).toStdString();
        SettingsRecord record = Defaults();
        // A value other than the default, so the reload below proves that the saved key can be
        // found among the garbage.
        record.Language = 2;
        ASSERT_TRUE(SaveSettings(Path(), record).ok);
        EXPECT_EQ(LoadFromText(Path(), ReadBytes(Path())), record);
    }
}

// Everything up to the last separator is kept as written and the file name is replaced, whatever
// it was: "tryngo.bin" also gives "Tryngo.ini". In "C:Tryngo.exe" the colon is the separator, and
// a bare name gives a bare "Tryngo.ini". Windows paths are handled as text, so they give the same
// result on any platform.
TEST(SettingsPath, LiesBesideTheExecutable) {
    const struct {
        const char* exe;
        const char* expected;
    } cases[] = {
        {"C:\\Games\\Tryngo\\Tryngo.exe", "C:\\Games\\Tryngo\\Tryngo.ini"},
        {"C:\\Tryngo.exe", "C:\\Tryngo.ini"},
        {"C:\\ab\\Tryngo.exe", "C:\\ab\\Tryngo.ini"},
        {"\\ab\\Tryngo.exe", "\\ab\\Tryngo.ini"},
        {"\\\\server\\share\\Tryngo.exe", "\\\\server\\share\\Tryngo.ini"},
        {"C:Tryngo.exe", "C:Tryngo.ini"},
        {"C:/Games/Tryngo.exe", "C:/Games/Tryngo.ini"},
        {"Tryngo.exe", "Tryngo.ini"},
        {"/opt/tryngo/Tryngo", "/opt/tryngo/Tryngo.ini"},
        {"/Tryngo", "/Tryngo.ini"},
        {"/a/Tryngo", "/a/Tryngo.ini"},
        {"/opt/x:y/Tryngo", "/opt/x:y/Tryngo.ini"},
        {"/opt/back\\slash/Tryngo", "/opt/back\\slash/Tryngo.ini"},
        {"/usr/games/tryngo.bin", "/usr/games/Tryngo.ini"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SettingsPath(QString::fromUtf8(c.exe)), QString::fromUtf8(c.expected)) << c.exe;
    }
}

TEST(SettingsPath, ExecutablePathIsTheRealFile) {
    const QString exe = ExecutablePath();
    EXPECT_TRUE(QFileInfo(exe).isAbsolute());
    // canonicalFilePath resolves symbolic links and is empty for a missing file, so equality shows
    // both that the file exists and that no link is left in the path. Started through a link, the
    // program thus still finds the settings beside the real file.
    EXPECT_EQ(QFileInfo(exe).canonicalFilePath(), exe);
    EXPECT_EQ(QFileInfo(SettingsPath(exe)).absolutePath(), QFileInfo(exe).absolutePath());
}
