// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Settings files that the loader's fuzz target (tests/fuzz) led to.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "FileBytes.h"
#include "SettingsFile.h"
#include "SettingsRecord.h"

using namespace tryngo;

namespace {

// A section header without its ']' once made the INI reader file the keys after it under
// a section named by the rest of the text up to the '=', line breaks included. Saving
// wrote that name out as a header, which read back as yet another such section: the
// key moved and the file gained a line at every save.
TEST(SettingsFileFindings, AHeaderWithoutItsBracketSurvivesSavingUnchanged) {
    static constexpr const char* kFiles[] = {
        "[Window\nLeft=10\n",
        "[Window\r\nLeft=10\r\n",
        "[C \r\td=",  // as the fuzzer found it: a lone CR ends the header's line
        "[Colors\nCards=255\n[Options]\nQuiet=1\n",
        "\xEF\xBB\xBF[Window\nLeft=10\n[Options]\nQuiet=1\n",
        "[Options]\nQuiet=1\n; the window\n[Window\nLeft=10\n",
        "[Options]\nQuiet=1\n[Window\nLeft=10\n[]\nTop=5\n",           // before the unnamed section
        "[Options]\nQuiet=1\n[Window\nLeft=10\n[options]\nHints=1\n",  // a section given twice
        "[\n\nLeft=10\n[   Window\nTop=1\n",  // names start after blanks, even line breaks
    };
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QString::fromLatin1(kSettingsFileName));
    for (const char* content : kFiles) {
        SCOPED_TRACE(content);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        file.close();

        SettingsRecord record;
        DefaultColors(record);
        ASSERT_TRUE(LoadSettings(path, record).ok);
        ASSERT_TRUE(SaveSettings(path, record).ok);
        const std::string once = ReadBytes(path).toStdString();
        ASSERT_TRUE(SaveSettings(path, record).ok);
        EXPECT_EQ(ReadBytes(path).toStdString(), once)
            << "a second save of the same record changed the file";
        for (const QByteArray& line : QByteArray(content).split('\n')) {
            const std::string key = line.trimmed().toStdString();
            if (!key.starts_with('[') && key.find('=') != std::string::npos) {
                EXPECT_NE(once.find(key), std::string::npos) << key;
            }
        }
    }
}

void WriteText(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Our twelve keys, each off its default, with room for foreign lines before, between and
// after the two sections.
QByteArray OurFile(const char* before, const char* between, const char* after) {
    return QByteArray(before) + "[Colors]\n1=1\n2=2\n3=3\nBackGround=4\nCards=5\nSelected=6\n" +
           between +
           "[Options]\nQuiet=1\nSounds=0\nHints=1\nSimpleGame=1\nHintSpeed=2\nLanguage=2\n" + after;
}

SettingsRecord OurRecord() {
    SettingsRecord record;
    record.FigureColors = {0, 1, 2, 3};
    record.BackgroundColor = 4;
    record.CardColor = 5;
    record.SelectedColor = 6;
    record.Quiet = true;
    record.Sounds = false;
    record.Hints = true;
    record.SimpleGame = true;
    record.HintSpeed = 2;
    record.Language = 2;
    return record;
}

// A header without its ']' is no header: a line of someone else's that neither hides our keys
// nor gets rewritten, and a save of the same record leaves the file byte for byte as it was.
TEST(SettingsFileFindings, OurKeysReadAndSaveAroundAHeaderWithoutItsBracket) {
    static constexpr const char* kForeign = "; the window\r\n[Window\r\nLeft = 10\r\n";
    const struct {
        const char* where;
        QByteArray file;
    } cases[] = {
        {"first", OurFile(kForeign, "", "")},
        {"between", OurFile("", kForeign, "")},
        {"last", OurFile("", "", kForeign)},
        {"last, without a final line break", OurFile("", "", "[Window\r\nLeft = 10")},
    };
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QString::fromLatin1(kSettingsFileName));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        WriteText(path, c.file);
        SettingsRecord record;
        DefaultColors(record);
        ASSERT_TRUE(LoadSettings(path, record).ok);
        EXPECT_EQ(record, OurRecord());

        ASSERT_TRUE(SaveSettings(path, record).ok);
        EXPECT_EQ(ReadBytes(path).toStdString(), c.file.toStdString());
    }
}

// Keys after a header without its ']' belong to the section before it, as the platform's
// reader has them; the section the broken header seems to name is added as a sound one.
TEST(SettingsFileFindings, KeysAfterAHeaderWithoutItsBracketStayInTheSectionBefore) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QString::fromLatin1(kSettingsFileName));
    WriteText(path, "[Options]\nQuiet=1\n[Colors\nCards=255\nHints=1\n");
    SettingsRecord record;
    DefaultColors(record);
    ASSERT_TRUE(LoadSettings(path, record).ok);
    SettingsRecord expected;  // Cards is no key of Options
    DefaultColors(expected);
    expected.Sounds = true;
    expected.HintSpeed = 1;
    expected.Quiet = true;
    expected.Hints = true;
    EXPECT_EQ(record, expected);

    ASSERT_TRUE(SaveSettings(path, record).ok);
    EXPECT_EQ(ReadBytes(path).toStdString(),
              "[Options]\nQuiet=1\n[Colors\nCards=255\nHints=1\n"
              "Sounds=1\nSimpleGame=0\nHintSpeed=1\nLanguage=0\n"
              "\n[Colors]\n1=255\n2=32768\n3=8388736\nBackGround=8421376\nCards=14811135\n"
              "Selected=0\n");
}

// An unnamed section ("[]") with neither keys nor comment was once written as two blank
// lines at the top, which read back as nothing: the second save differed from the first.
TEST(SettingsFileFindings, AnEmptyUnnamedSectionLeavesNoBlankLinesOnTop) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QString::fromLatin1(kSettingsFileName));
    for (const char* content : {"[Colors]\n[]\n", "\xEF\xBB\xBF[]\n[Options]\nQuiet=1\n"}) {
        SCOPED_TRACE(content);
        WriteText(path, content);
        SettingsRecord record;
        DefaultColors(record);
        ASSERT_TRUE(LoadSettings(path, record).ok);
        ASSERT_TRUE(SaveSettings(path, record).ok);
        const QByteArray once = ReadBytes(path);
        EXPECT_FALSE(once.startsWith('\n') || once.startsWith("\xEF\xBB\xBF\n"));
        ASSERT_TRUE(SaveSettings(path, record).ok);
        EXPECT_EQ(ReadBytes(path).toStdString(), once.toStdString());
    }
}

// A file without the UTF-8 signature whose first key's name starts with the signature's
// bytes: saved with that key on top, it read back as a signature and a shorter name.
TEST(SettingsFileFindings, AKeyNamedWithTheSignatureBytesKeepsItsName) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QString::fromLatin1(kSettingsFileName));
    WriteText(path, "\n\xEF\xBB\xBFKey=1\n[Options]\nQuiet=1\n");
    SettingsRecord record;
    DefaultColors(record);
    ASSERT_TRUE(LoadSettings(path, record).ok);
    for (int save = 0; save < 2; ++save) {
        ASSERT_TRUE(SaveSettings(path, record).ok);
        EXPECT_TRUE(ReadBytes(path).startsWith("\n\xEF\xBB\xBFKey=1\n")) << save;
    }
}

// Broken headers, a header "[]", the signature's bytes inside the file and no final line
// break: the whole file is someone else's, and the save only adds our two sections at the end.
// Merging the file's lines into a model of sections and keys once lost "BaTop=5c" here.
TEST(SettingsFileFindings, ForeignLinesOfEveryKindStayAsTheyWere) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QString::fromLatin1(kSettingsFileName));
    const QByteArray file =
        "[Color\nLeft = 10\r\n[CoColorslors]\nCards=$FF\n[OptionsY\nQuiet=2\n[]\n"
        "\xEF\xBB\xBF[Co=  $FF \r\nBaTop=5c";
    WriteText(path, file);
    SettingsRecord record;
    DefaultColors(record);
    ASSERT_TRUE(LoadSettings(path, record).ok);
    SettingsRecord defaults;
    DefaultColors(defaults);
    defaults.Sounds = true;
    defaults.HintSpeed = 1;
    EXPECT_EQ(record, defaults);

    for (int save = 0; save < 2; ++save) {
        ASSERT_TRUE(SaveSettings(path, record).ok);
        EXPECT_EQ(ReadBytes(path).toStdString(),
                  file.toStdString() +
                      "\n\n[Colors]\n1=255\n2=32768\n3=8388736\nBackGround=8421376\n"
                      "Cards=14811135\nSelected=0\n\n[Options]\nQuiet=0\nSounds=1\nHints=0\n"
                      "SimpleGame=0\nHintSpeed=1\nLanguage=0\n")
            << save;
    }
}

}  // namespace
