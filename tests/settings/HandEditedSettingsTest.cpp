// SPDX-FileCopyrightText: 2026 The Tryngo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Settings files as a player edits them by hand: read as the platform's profile functions read
// them, and saved back with only our key lines changed or added.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QTemporaryDir>
#include <functional>
#include <string>
#include <string_view>

#include "FileBytes.h"
#include "SettingsFile.h"
#include "SettingsRecord.h"

using namespace tryngo;
using namespace std::string_view_literals;

namespace {

// The expected record before a case's own changes. DefaultColors supplies the colours, and the two
// options set here are the ones whose default is not zero; the saved texts below show Quiet, Hints
// and SimpleGame as 0 when a file says nothing about them.
SettingsRecord Defaults() {
    SettingsRecord record;
    DefaultColors(record);
    record.Sounds = true;
    record.HintSpeed = 1;
    return record;
}

// Takes the length from the view instead of looking for a terminator, so a case with a NUL in the
// middle reaches the disk whole.
QByteArray Bytes(std::string_view text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// What a save adds when the file has no [Colors] section it can use: decimal values, LF line ends,
// in the order the save writes its keys. Cases with CRLF or with some colours already present
// spell their lines out instead.
constexpr std::string_view kDefaultColors =
    "1=255\n2=32768\n3=8388736\nBackGround=8421376\nCards=14811135\nSelected=0\n";

// The saved text is an owning string because several cases join a literal with kDefaultColors; a
// view of that temporary would dangle.
struct HandEdited {
    const char* what;
    std::string_view file;
    std::function<void(SettingsRecord&)> read;  // changes from the defaults
    // After saving what was read with Language set to 1, as a player who only changed the
    // language would.
    std::string saved;
};

const HandEdited kFiles[] = {
    {"CRLF, comments, blanks around the '='",
     "; my Tryngo\r\n[Colors]\r\n  Cards = $FF \r\n\r\n"
     "[Options]\r\n; shh\r\nQuiet\t=\t1\r\nHints=1\r\n",
     [](SettingsRecord& r) {
         // "$FF" is hexadecimal for 255, and the blanks around it do not count. The save turns
         // that line into "Cards=255" where it stands, then puts the missing colours after it.
         r.CardColor = 255;
         r.Quiet = true;
         r.Hints = true;
     },
     "; my Tryngo\r\n[Colors]\r\nCards=255\r\n1=255\r\n2=32768\r\n3=8388736\r\n"
     "BackGround=8421376\r\nSelected=0\r\n\r\n[Options]\r\n; shh\r\nQuiet=1\r\nHints=1\r\n"
     "Sounds=1\r\nSimpleGame=0\r\nHintSpeed=1\r\nLanguage=1\r\n"},
    {"LF, another program's section, a key and a section given twice",
     "[Window]\nLeft = 10\n\n[Options]\nHints=1\nHints=0\nLanguage=2\n\n[options]\nQuiet=1\n\n"
     "[Colors]\n1=1\n2=2\n3=3\nBackGround=4\nCards=5\nSelected=6\n",
     [](SettingsRecord& r) {
         // The first Hints line wins over the second. Quiet=1 sits in the repeated section, which
         // is not read, so Quiet stays off here and the save adds Quiet=0 to the first [Options].
         r.Hints = true;
         r.Language = 2;
         // Keys 1 to 3 fill the slots of the same number. Slot 0 has no key and stays 0.
         r.FigureColors = {0, 1, 2, 3};
         r.BackgroundColor = 4;
         r.CardColor = 5;
         r.SelectedColor = 6;
     },
     "[Window]\nLeft = 10\n\n[Options]\nHints=1\nHints=0\nLanguage=1\nQuiet=0\nSounds=1\n"
     "SimpleGame=0\nHintSpeed=1\n\n[options]\nQuiet=1\n\n"
     "[Colors]\n1=1\n2=2\n3=3\nBackGround=4\nCards=5\nSelected=6\n"},
    {"a byte-order mark and quoted values",
     "\xEF\xBB\xBF[Options]\nQuiet=\"1\"\nHints='1'\nSounds=\"0'\nHintSpeed=\" "
     "2\"\nLanguage=\"\"\n",
     [](SettingsRecord& r) {
         // A matching pair of quotes comes off, so " 2" in quotes gives 2 after its leading blank.
         // The mismatched "0' is no number, so Sounds keeps its default of 1, and the empty
         // Language gives 0.
         r.Quiet = true;
         r.Hints = true;
         r.HintSpeed = 2;
     },
     "\xEF\xBB\xBF[Options]\nQuiet=1\nHints=1\nSounds=1\nHintSpeed=2\nLanguage=1\nSimpleGame=0\n"
     "\n[Colors]\n" +
         std::string(kDefaultColors)},
    {"keys before the first section, a line without '=', a broken header, a NUL",
     "Quiet=1\n[Options]\nSimpleGame\n[Colors\nHints=1\nHintSpeed=0\0junk\n"sv,
     [](SettingsRecord& r) {
         // "[Colors" lacks its ']' and is no header, so Hints still belongs to [Options]. The
         // value of HintSpeed ends at the NUL and reads as 0. Quiet=1 stands before any section
         // and is not read.
         r.Hints = true;
         r.HintSpeed = 0;
     },
     "Quiet=1\n[Options]\nSimpleGame\n[Colors\nHints=1\nHintSpeed=0\nQuiet=0\nSounds=1\n"
     "SimpleGame=0\nLanguage=1\n\n[Colors]\n" +
         std::string(kDefaultColors)},
    {"a missing section and no line end at the end", "[Colors]\nCards=255",
     [](SettingsRecord& r) { r.CardColor = 255; },
     "[Colors]\nCards=255\n1=255\n2=32768\n3=8388736\nBackGround=8421376\nSelected=0\n\n"
     "[Options]\nQuiet=0\nSounds=1\nHints=0\nSimpleGame=0\nHintSpeed=1\nLanguage=1\n"},
    {"an empty file", "", [](SettingsRecord&) {},
     "[Colors]\n" + std::string(kDefaultColors) +
         "\n\n[Options]\nQuiet=0\nSounds=1\nHints=0\nSimpleGame=0\nHintSpeed=1\nLanguage=1\n"},
    {"lone CRs, blanks and case in the header, text after its ']'",
     "  [ OPTIONS ] ; mine\rquiet = 1\r", [](SettingsRecord& r) { r.Quiet = true; },
     "  [ OPTIONS ] ; mine\rQuiet=1\rSounds=1\nHints=0\nSimpleGame=0\nHintSpeed=1\nLanguage=1\n"
     "\r\n[Colors]\n" +
         std::string(kDefaultColors)},
};

}  // namespace

TEST(HandEditedSettings, ReadAsThePlatformReadsThemAndSavedWithOnlyOurLinesChanged) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QString::fromLatin1(kSettingsFileName));
    for (const HandEdited& c : kFiles) {
        SCOPED_TRACE(c.what);
        WriteBytes(path, Bytes(c.file));
        SettingsRecord record;
        // Figure colours missing from the file keep what the record already holds, so they must be
        // set before loading.
        DefaultColors(record);
        ASSERT_TRUE(LoadSettings(path, record).ok);
        SettingsRecord expected = Defaults();
        c.read(expected);
        EXPECT_EQ(record, expected);

        record.Language = 1;
        ASSERT_TRUE(SaveSettings(path, record).ok);
        const QByteArray once = ReadBytes(path);
        EXPECT_EQ(once.toStdString(), c.saved);

        SettingsRecord reread;
        DefaultColors(reread);
        ASSERT_TRUE(LoadSettings(path, reread).ok);
        EXPECT_EQ(reread, record);
        // A second save finds its own keys and must change nothing; a key or blank line added each
        // time would show up here.
        ASSERT_TRUE(SaveSettings(path, record).ok);
        EXPECT_EQ(ReadBytes(path).toStdString(), once.toStdString()) << "the second save differs";
    }
}

// Only the first line of a key counts and only it is written: the repeat below keeps its own
// value through any number of saves, and never comes to count.
TEST(HandEditedSettings, ARepeatedKeyIsNeitherReadNorMerged) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QString::fromLatin1(kSettingsFileName));
    WriteBytes(path, "[Options]\r\nHints = 0\r\nHints=1\r\n");
    SettingsRecord record = Defaults();
    // The middle pass is the telling one: the first line says 0 while the repeat still says 1, and
    // the load must give false.
    for (const bool hints : {true, false, true}) {
        record.Hints = hints;
        ASSERT_TRUE(SaveSettings(path, record).ok);
        // Compares just the start, because the save adds the other missing keys after these two
        // lines.
        EXPECT_TRUE(ReadBytes(path).startsWith(QByteArray("[Options]\r\nHints=") +
                                               (hints ? "1" : "0") + "\r\nHints=1\r\n"));
        SettingsRecord loaded;
        ASSERT_TRUE(LoadSettings(path, loaded).ok);
        EXPECT_EQ(loaded.Hints, hints);
    }
}
