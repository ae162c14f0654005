// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "FileBytes.h"
#include "SettingsFile.h"
#include "SettingsLocation.h"
#include "SettingsRecord.h"
#include "Unprivileged.h"

using namespace tryngo;

namespace {

// Checks where settings are read from and written to: beside the executable while that place takes
// new files, otherwise in a copy under the user's configuration home. The plain choice is tested
// from a table of inputs; the fixture tests put real files in a temporary folder, resolve or build
// a location, save through it and compare the bytes left behind. Cases that depend on permission
// bits run inside RunUnprivileged, since root could write there regardless. The record made here
// is the basis of what the saves write and the loads must give back.
SettingsRecord Sample() {
    SettingsRecord record;
    DefaultColors(record);
    record.Sounds = true;
    record.Hints = true;
    record.HintSpeed = 2;
    record.Language = 2;
    return record;
}

// An executable folder and a configuration home inside one temporary folder.
class SettingsLocationTest : public ::testing::Test {
protected:
    // Creates bin/ but not the configuration home, so a save to user_ also has to create
    // config/tryngo unless the test made it first.
    void SetUp() override {
        ASSERT_TRUE(root_.isValid());
        ASSERT_TRUE(QDir(root_.path()).mkpath(QStringLiteral("bin")));
        exe_ = root_.filePath(QStringLiteral("bin/Tryngo"));
        beside_ = root_.filePath(QStringLiteral("bin/Tryngo.ini"));
        configHome_ = root_.filePath(QStringLiteral("config"));
        user_ = root_.filePath(QStringLiteral("config/tryngo/Tryngo.ini"));
    }
    // Gives bin/ its write permission back before root_ is destroyed: entries cannot be removed
    // from a folder without it, and the temporary folder would stay on disk.
    void TearDown() override {
        QFile::setPermissions(root_.filePath(QStringLiteral("bin")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // The execute bit stays so that files inside can still be reached, while creating, renaming or
    // removing entries is refused. Whatever a test needs in bin/ has to be put there before this
    // call.
    void MakeExeFolderReadOnly() {
        QFile::setPermissions(root_.filePath(QStringLiteral("bin")),
                              QFile::ReadOwner | QFile::ExeOwner);
    }
    // A failed ASSERT in here ends only this helper; the calling test runs on.
    void MakeUserCopy(const QByteArray& bytes) {
        ASSERT_TRUE(QDir(root_.path()).mkpath(QStringLiteral("config/tryngo")));
        WriteBytes(user_, bytes);
    }

    QTemporaryDir root_;
    QString exe_, beside_, configHome_, user_;
};

}  // namespace

TEST(ChooseSettingsLocation, UsesTheUserCopyOnlyWhenTheExecutableFolderIsClosed) {
    const QString beside = QStringLiteral("/opt/tryngo/Tryngo.ini");
    const QString user = QStringLiteral("/home/p/.config/tryngo/Tryngo.ini");
    // In the third row the two paths differ: with the folder closed and no user copy yet, reading
    // still takes the file beside the executable while writing goes to the user's, so that
    // existing settings can carry over into the first copy.
    const struct {
        bool besideWritable;
        bool userCopyExists;
        QString read;
        QString write;
        bool userCopy;
    } cases[] = {
        {true, false, beside, beside, false},
        {true, true, beside, beside, false},
        {false, false, beside, user, true},
        {false, true, user, user, true},
    };
    for (const auto& c : cases) {
        const SettingsLocation location =
            ChooseSettingsLocation(beside, c.besideWritable, user, c.userCopyExists);
        EXPECT_EQ(location.readPath, c.read) << c.besideWritable << c.userCopyExists;
        EXPECT_EQ(location.writePath, c.write) << c.besideWritable << c.userCopyExists;
        EXPECT_EQ(location.userCopy, c.userCopy) << c.besideWritable << c.userCopyExists;
    }
}

TEST(UserConfigHome, FollowsXdgConfigHome) {
    QTemporaryDir home;
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    // Tells a variable that is set but empty from one that is not set; putting back an empty value
    // for the latter would leave a variable that was not there before.
    const bool wasSet = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    const QString configHome = UserConfigHome();
    // Put back right after the call, because the environment is shared by the whole test process.
    if (wasSet) {
        qputenv("XDG_CONFIG_HOME", saved);
    } else {
        qunsetenv("XDG_CONFIG_HOME");
    }
    EXPECT_EQ(configHome, home.path());
    EXPECT_EQ(UserSettingsPath(home.path()), home.path() + QStringLiteral("/tryngo/Tryngo.ini"));
}

TEST_F(SettingsLocationTest, WritableExecutableFolderKeepsTheFileBesideIt) {
    MakeUserCopy("[Options]\nLanguage=1\n");  // ignored while the folder is writable
    const SettingsLocation location = ResolveSettingsLocation(exe_, configHome_);
    EXPECT_EQ(location.readPath, beside_);
    EXPECT_EQ(location.writePath, beside_);
    EXPECT_FALSE(location.userCopy);
    const SettingsFileResult result = SaveSettings(location, Sample());
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.path, beside_);
    EXPECT_TRUE(QFile::exists(beside_));
    EXPECT_EQ(ReadBytes(user_), QByteArray("[Options]\nLanguage=1\n"));
}

TEST_F(SettingsLocationTest, ClosedExecutableFolderSavesAndThenReadsTheUserCopy) {
    // A folder that is a plain file takes no new file, whoever runs the test.
    const QString plain = root_.filePath(QStringLiteral("plain"));
    WriteBytes(plain, "x");
    const QString exe = plain + QStringLiteral("/Tryngo");

    SettingsLocation location = ResolveSettingsLocation(exe, configHome_);
    EXPECT_EQ(location.readPath, plain + QStringLiteral("/Tryngo.ini"));
    EXPECT_EQ(location.writePath, user_);
    EXPECT_TRUE(location.userCopy);

    const SettingsFileResult saved = SaveSettings(location, Sample());
    ASSERT_TRUE(saved.ok) << saved.error.toStdString();
    EXPECT_EQ(saved.path, user_);  // what "Saved file: " shows

    // Resolved anew because the choice depends on whether the user copy exists: the save has just
    // created it, so the read path moves from plain/Tryngo.ini to user_.
    location = ResolveSettingsLocation(exe, configHome_);
    EXPECT_EQ(location.readPath, user_);
    SettingsRecord loaded;
    DefaultColors(loaded);
    ASSERT_TRUE(LoadSettings(location, loaded).ok);
    EXPECT_EQ(loaded, Sample());
}

TEST_F(SettingsLocationTest, FirstUserCopyKeepsTheForeignContentOfTheFileBesideIt) {
    const QByteArray besideBytes = "[Mine]\nkeep=1\n[Options]\nHints=0\n";
    WriteBytes(beside_, besideBytes);
    // Built by hand instead of by closing bin/, so the test also works for root. It is the state
    // of a closed folder before the first user copy.
    const SettingsLocation location{beside_, user_, true};
    ASSERT_TRUE(SaveSettings(location, Sample()).ok);
    EXPECT_EQ(ReadBytes(beside_), besideBytes);
    const QByteArray copy = ReadBytes(user_);
    EXPECT_TRUE(copy.startsWith("[Mine]\nkeep=1\n")) << copy.toStdString();
    // The leading newline ties the match to the start of a line. Hints=0 came over from the file
    // beside and the record turned it into 1.
    EXPECT_TRUE(copy.contains("\nHints=1\n")) << copy.toStdString();
}

TEST_F(SettingsLocationTest, OneSettingGoesWhereASaveGoes) {
    const QByteArray besideBytes = "[Mine]\nkeep=1\n[Options]\nHints=0\n";
    WriteBytes(beside_, besideBytes);
    SettingsRecord record = Sample();
    record.Zoom = 250;
    const SettingsFileResult result = SaveSetting({beside_, user_, true}, "Zoom", record);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(result.path, user_);
    EXPECT_EQ(ReadBytes(beside_), besideBytes);
    // The record has Hints on, yet the copied Hints=0 stays: only the named key is written, here
    // in a new [Window] section after a blank line.
    EXPECT_EQ(ReadBytes(user_), besideBytes + "\n[Window]\nZoom=250\n");

    ASSERT_TRUE(SaveSetting({beside_, beside_, false}, "Zoom", record).ok);
    EXPECT_EQ(ReadBytes(beside_), besideBytes + "\n[Window]\nZoom=250\n");
}

TEST_F(SettingsLocationTest, UnreadableFileBesideStartsTheUserCopyEmpty) {
    // A folder under the file's name cannot be read as a file, not even by root.
    ASSERT_TRUE(QDir(root_.path()).mkpath(QStringLiteral("bin/Tryngo.ini")));
    const SettingsLocation location{beside_, user_, true};
    ASSERT_TRUE(SaveSettings(location, Sample()).ok);
    // Left without DefaultColors, so the colours in the comparison do not come from the test
    // itself.
    SettingsRecord loaded;
    ASSERT_TRUE(LoadSettings(user_, loaded).ok);
    EXPECT_EQ(loaded, Sample());
}

TEST_F(SettingsLocationTest, UserCopyThatCannotBeWrittenGivesTheError) {
    // The user's tryngo folder is a plain file: neither root nor anyone else can write below it.
    ASSERT_TRUE(QDir(root_.path()).mkpath(QStringLiteral("config")));
    WriteBytes(root_.filePath(QStringLiteral("config/tryngo")), "x");
    const SettingsLocation location{beside_, user_, true};
    const SettingsFileResult result = SaveSettings(location, Sample());
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, QStringLiteral("Unable to write to ") + user_ + QStringLiteral("."));
    EXPECT_EQ(ReadBytes(root_.filePath(QStringLiteral("config/tryngo"))), QByteArray("x"));
}

TEST_F(SettingsLocationTest, ReadOnlyExecutableFolderOnDisk) {
    RunUnprivileged(root_.path(), [this] {
        MakeExeFolderReadOnly();
        SettingsLocation location = ResolveSettingsLocation(exe_, configHome_);
        EXPECT_EQ(location.readPath, beside_);
        EXPECT_EQ(location.writePath, user_);

        MakeUserCopy("[Options]\nLanguage=1\n");
        location = ResolveSettingsLocation(exe_, configHome_);
        EXPECT_EQ(location.readPath, user_);
        EXPECT_EQ(location.writePath, user_);

        // A read-only user copy is not replaced behind the player's back.
        QFile::setPermissions(user_, QFile::ReadOwner);
        // The folder config/tryngo still takes new files, so renaming a fresh file over user_
        // would succeed. The save has to refuse because of the file's own permission.
        const SettingsFileResult result = SaveSettings(location, Sample());
        QFile::setPermissions(user_, QFile::ReadOwner | QFile::WriteOwner);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.error,
                  QStringLiteral("Unable to write to ") + user_ + QStringLiteral("."));
        EXPECT_EQ(ReadBytes(user_), QByteArray("[Options]\nLanguage=1\n"));
    });
}

TEST_F(SettingsLocationTest, WritableFileInReadOnlyFolderIsLeftAloneForTheUserCopy) {
    // Writing such a file in place is what a full disk cuts short: it is never done.
    RunUnprivileged(root_.path(), [this] {
        // The file keeps its write permission and only the folder is closed, so userCopy coming
        // out true shows that the folder decides.
        WriteBytes(beside_, "[Mine]\nkeep=1\n");
        MakeExeFolderReadOnly();
        const SettingsLocation location = ResolveSettingsLocation(exe_, configHome_);
        EXPECT_TRUE(location.userCopy);
        const SettingsFileResult result = SaveSettings(location, Sample());
        ASSERT_TRUE(result.ok);
        EXPECT_EQ(result.path, user_);
        EXPECT_EQ(ReadBytes(beside_), QByteArray("[Mine]\nkeep=1\n"));
        EXPECT_TRUE(ReadBytes(user_).startsWith("[Mine]\nkeep=1\n"));
        EXPECT_FALSE(QFile::exists(beside_ + QStringLiteral(".lock")));
    });
}

TEST_F(SettingsLocationTest, SymlinkIntoAWritableFolderKeepsWorking) {
    // bin/ is read-only; the link leads into a folder of its own that takes new files.
    RunUnprivileged(root_.path(), [this] {
        ASSERT_TRUE(QDir(root_.path()).mkpath(QStringLiteral("shared")));
        const QString target = root_.filePath(QStringLiteral("shared/Tryngo.ini"));
        WriteBytes(target, "[Mine]\nkeep=1\n");
        // The link is itself a new entry in bin/, so it has to be made before the folder is
        // closed.
        ASSERT_TRUE(QFile::link(target, beside_));
        MakeExeFolderReadOnly();
        const SettingsLocation location = ResolveSettingsLocation(exe_, configHome_);
        // Whether new files can be made is judged where the link leads, in shared/, and not in
        // bin/.
        EXPECT_FALSE(location.userCopy);
        ASSERT_TRUE(SaveSettings(location, Sample()).ok);
        // A new file renamed onto beside_ would take the place of the link; the save has to land
        // on the target instead.
        EXPECT_TRUE(QFileInfo(beside_).isSymLink());
        SettingsRecord loaded;
        ASSERT_TRUE(LoadSettings(beside_, loaded).ok);
        EXPECT_EQ(loaded, Sample());
        EXPECT_TRUE(ReadBytes(target).startsWith("[Mine]\nkeep=1\n"));
        EXPECT_FALSE(QFile::exists(target + QStringLiteral(".lock")));
    });
}

TEST_F(SettingsLocationTest, TooLargeFileGivesDefaultsOnceAndIsNeverWrittenOver) {
    // A 20 MB file of blank lines, as a runaway script might leave it.
    const QByteArray huge = "[Options]\nLanguage=2\n" + QByteArray(20 * 1000 * 1000, '\n');
    WriteBytes(beside_, huge);
    const SettingsLocation location = ResolveSettingsLocation(exe_, configHome_);
    EXPECT_TRUE(location.userCopy) << "the folder is writable, but the file is not ours to replace";
    EXPECT_EQ(location.readPath, beside_);

    SettingsRecord loaded;
    DefaultColors(loaded);
    const SettingsFileResult load = LoadSettings(location, loaded);
    EXPECT_FALSE(load.ok);
    EXPECT_TRUE(load.tooLarge);
    SettingsRecord defaults;
    DefaultColors(defaults);
    // A refused load still sets these two, which are false and 0 in a fresh record.
    defaults.Sounds = true;
    defaults.HintSpeed = 1;
    EXPECT_EQ(loaded, defaults);

    const SettingsFileResult save = SaveSettings(location, Sample());
    ASSERT_TRUE(save.ok);
    EXPECT_EQ(save.path, user_) << "the save says where it went";
    // SettingsBytes merges a record into the bytes of an existing file; given none, it yields what
    // a save from scratch writes.
    EXPECT_EQ(ReadBytes(user_), SettingsBytes({}, Sample())) << "nothing of the huge file";
    EXPECT_EQ(ReadBytes(beside_), huge);

    // Saving to that very file (a path given on the command line) fails and leaves it.
    const SettingsFileResult direct = SaveSettings(beside_, Sample());
    EXPECT_FALSE(direct.ok);
    EXPECT_EQ(ReadBytes(beside_), huge);
}
