// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings service: each setting reaches the file by its row's rule, and whoever follows
// the settings hears of a change once the record holds it.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <vector>

#include "FileBytes.h"
#include "SettingsService.h"

using namespace tryngo;

namespace {

class SettingsServiceTest : public ::testing::Test {
protected:
    SettingsServiceTest() {
        QObject::connect(&service_, &SettingsService::Changed, &service_, [this](Setting setting) {
            heard_.push_back({setting, service_.Record()});
        });
        QObject::connect(&service_, &SettingsService::SaveFailed, &service_,
                         [this](const QString& error) { failures_.push_back(error); });
    }
    QString Path() const { return dir_.filePath(QStringLiteral("Tryngo.ini")); }

    struct Heard {
        Setting setting;
        SettingsRecord record;  // as the listener found it
    };
    QTemporaryDir dir_;
    SettingsService service_{dir_.filePath(QStringLiteral("Tryngo.ini"))};
    std::vector<Heard> heard_;
    QStringList failures_;
};

}  // namespace

// A menu's choice is written alone the moment it changes; the options wait for Save, which
// leaves the menu's lines as the file has them.
TEST_F(SettingsServiceTest, EachSettingReachesTheFileByItsRule) {
    const QByteArray earlier("[Options]\nQuiet=0\nAutoPause=0\n");
    WriteBytes(Path(), earlier);
    ASSERT_TRUE(service_.Load().ok);

    const struct {
        const char* name;
        Setting setting;
        std::int32_t value;
        const char* line;  // in the file afterwards, or not
        bool written;
    } cases[] = {
        {"an option waits", Setting::Quiet, 1, "Quiet=1", false},
        {"a menu's choice is written", Setting::AutoPause, 1, "AutoPause=1", true},
        {"the same value is no change", Setting::AutoPause, 1, "AutoPause=1", true},
        {"the zoom is written", Setting::Zoom, 150, "Zoom=150", true},
    };
    std::size_t told = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const bool change = SettingRowOf(c.setting).field.get(service_.Record()) != c.value;
        service_.Set(c.setting, c.value);
        EXPECT_EQ(SettingRowOf(c.setting).field.get(service_.Record()), c.value);
        const QByteArray file = ReadBytes(Path());
        EXPECT_EQ(file.contains(c.line), c.written) << file.constData();
        EXPECT_TRUE(file.startsWith("[Options]\nQuiet=0\n")) << "the rest stays as it was";
        if (change) ++told;
        ASSERT_EQ(heard_.size(), told);
        EXPECT_EQ(heard_.back().setting, c.setting);
        EXPECT_EQ(heard_.back().record, service_.Record());
    }

    ASSERT_TRUE(service_.Save().ok);
    const QByteArray saved = ReadBytes(Path());
    EXPECT_TRUE(saved.contains("Quiet=1")) << saved.constData();
    EXPECT_TRUE(saved.contains("AutoPause=1")) << saved.constData();
    EXPECT_FALSE(saved.contains("FollowDesktop")) << "never chosen";
    EXPECT_TRUE(failures_.isEmpty());
}

// Six colours restored at once: each listener finds all six in the record, and nothing is
// written before Save.
TEST_F(SettingsServiceTest, SeveralChangesAreToldOnceTheRecordHoldsThemAll) {
    SettingsRecord own;
    PutTableColors(own, TableColorsOf(ColorSet::HighContrast));
    own.FollowDesktop = true;
    service_.Apply(own);
    heard_.clear();

    service_.RestoreDefaultColors();
    SettingsRecord designed = own;
    DefaultColors(designed);
    ASSERT_EQ(heard_.size(), 7u);
    for (const Heard& heard : heard_) EXPECT_EQ(heard.record, designed);
    EXPECT_EQ(heard_.back().setting, Setting::FollowDesktop);
    EXPECT_FALSE(QFile::exists(Path()));

    heard_.clear();
    service_.FollowDesktop({true, false});
    EXPECT_TRUE(heard_.empty()) << "no longer following";
}

TEST_F(SettingsServiceTest, AChoiceThatCannotBeWrittenIsTold) {
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("Tryngo.ini")));
    service_.SetKeepGame(true);
    EXPECT_TRUE(service_.Record().KeepGame) << "in force all the same";
    ASSERT_EQ(failures_.size(), 1);
    EXPECT_TRUE(failures_[0].contains(Path())) << failures_[0].toStdString();
    ASSERT_EQ(heard_.size(), 1u);
}
