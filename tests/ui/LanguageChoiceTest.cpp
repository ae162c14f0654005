// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every language the build makes can be chosen in the options by its name; a
// saved choice starts the next run in that language, whatever the locale.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>

#include "LanguageModules.h"
#include "MainWindow.h"
#include "MessageCatalogue.h"
#include "OptionsDialog.h"
#include "ProgramWindows.h"
#include "Prompts.h"
#include "ScriptedPrompter.h"

using namespace tryngo;

namespace {

struct Choice {
    int item;             // the radio item, and the Language value it stores
    const char* caption;  // in the English options
    const char* locale;   // of the next run
    const char* nextRun;  // what the next run shows: name, Game menu, hint prefix
};

const Choice kChoices[] = {
    {3, "Deutsch", "C.UTF-8", "Deutsch|&Spiel|Tipp "},
    {4, "Fran\u00e7ais", "nl_NL.UTF-8", "Fran\u00e7ais|&Partie|Indice "},
    {2, "Dutch (Nederlands)", "fr_FR.UTF-8", "Nederlands|&Spel|Hint "},
    {1, "English", "de_DE.UTF-8", "English|&Game|Hint "},
};

class LanguageChoiceTest : public ::testing::TestWithParam<Choice> {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        UnloadLanguageModule();
        windows_ = std::make_unique<ProgramWindows>(SettingsPath());
    }
    void TearDown() override {
        windows_.reset();
        UnloadLanguageModule();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    QString SettingsPath() const { return dir_.filePath(QStringLiteral("Tryngo.ini")); }

    // Runs the Options command and does what the player does once it is up.
    void InOptions(std::function<void(OptionsDialog&)> act) {
        QTimer::singleShot(0, windows_->options.get(), [this, act] {
            act(*windows_->options);
            if (windows_->options->isVisible()) windows_->options->reject();
        });
        windows_->main->findChild<QAction*>(QStringLiteral("options"))->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    static QRadioButton* Item(OptionsDialog& form, int item) {
        return form.findChild<QRadioButton*>(QStringLiteral("LanguageItem%1").arg(item));
    }

    QTemporaryDir dir_;
    ScriptedPrompter prompter_;
    ScopedPrompter scoped_{prompter_};
    std::unique_ptr<ProgramWindows> windows_;
};

}  // namespace

TEST_P(LanguageChoiceTest, ASavedChoiceStartsTheNextRunInThatLanguage) {
    const Choice& c = GetParam();
    QString caption;
    InOptions([&](OptionsDialog& form) {
        caption = Item(form, c.item)->text();
        Item(form, c.item)->click();
    });
    EXPECT_EQ(caption, QString::fromUtf8(c.caption));
    EXPECT_EQ(windows_->main->Settings().Language, c.item);
    const QString name = QString::fromUtf8(c.nextRun).section(QLatin1Char('|'), 0, 0);
    EXPECT_EQ(MessageText(kMsgLanguageName), name) << "this run switched at once";

    InOptions([](OptionsDialog& form) {
        form.findChild<QPushButton*>(QStringLiteral("SaveButton"))->click();
    });
    QFile file(SettingsPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("Language=" + QByteArray::number(c.item)));

    // The next run: a new process, under a locale of another language.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        env.remove(QLatin1String(variable));
    env.insert(QStringLiteral("LANG"), QLatin1String(c.locale));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess next;
    next.setProcessEnvironment(env);
    next.start(QStringLiteral(TRYNGO_STARTUP_PROBE), {SettingsPath()});
    ASSERT_TRUE(next.waitForFinished(60000));
    EXPECT_EQ(next.exitCode(), 0) << next.readAllStandardError().toStdString();
    EXPECT_EQ(QString::fromUtf8(next.readAllStandardOutput()).trimmed(),
              QString::fromUtf8(c.nextRun).trimmed());
}

INSTANTIATE_TEST_SUITE_P(EveryBuiltLanguage, LanguageChoiceTest, ::testing::ValuesIn(kChoices),
                         [](const auto& info) { return "Item" + std::to_string(info.param.item); });
