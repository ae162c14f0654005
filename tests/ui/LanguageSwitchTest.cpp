// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Switching the language from the options dialog while a game runs: every
// window speaks Dutch at once, the dialog closes answering Cancel, and the game
// and its clock go on.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include "AboutBox.h"
#include "GameWords.h"
#include "HelpWindow.h"
#include "LanguageModules.h"
#include "MainWindow.h"
#include "MessageCatalogue.h"
#include "OptionsDialog.h"
#include "ProgramWindows.h"
#include "Prompts.h"
#include "Random.h"
#include "ScriptedPrompter.h"

using namespace tryngo;

namespace {

class LanguageSwitchTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        Random::Shared().Pin(77);
        windows_ = std::make_unique<ProgramWindows>(dir_.filePath(QStringLiteral("Tryngo.ini")));
    }
    void TearDown() override {
        windows_.reset();
        UnloadLanguageModule();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        Random::Shared().Unpin();
    }

    // Runs the Options command and picks a language item once the dialog is up.
    void ChooseLanguageInOptions(int item) {
        QTimer::singleShot(0, windows_->options.get(), [this, item] {
            windows_->options->findChild<QRadioButton*>(QStringLiteral("LanguageItem%1").arg(item))
                ->click();
            // A failed switch leaves the dialog open; close it as the player would.
            if (windows_->options->isVisible()) windows_->options->reject();
        });
        windows_->main->findChild<QAction*>(QStringLiteral("options"))->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }

    QTemporaryDir dir_;
    ScriptedPrompter prompter_;
    ScopedPrompter scoped_{prompter_};
    std::unique_ptr<ProgramWindows> windows_;
};

}  // namespace

TEST_F(LanguageSwitchTest, SwitchToDutchDuringAGameChangesEveryWindowAndKeepsTheClock) {
    windows_->main->ChangeSettings().Set(Setting::Hints, true);
    windows_->main->findChild<QAction*>(QStringLiteral("newGame"))->trigger();
    for (int tick = 0; tick < 60 && windows_->main->StatusPanelText(3).isEmpty(); ++tick)
        windows_->main->Tick();
    ASSERT_FALSE(windows_->main->StatusPanelText(3).isEmpty()) << "a hint line to be emptied";
    const QStringList table = windows_->main->State().Table;
    const auto playingTime = windows_->main->State().PlayingTimeMs;

    ChooseLanguageInOptions(2);

    // The notice comes before the switch, so it is still English.
    EXPECT_EQ(prompter_.informations,
              QStringList{"Language is being changed, reopen options to save settings, then "
                          "restart Tryngo!"});
    EXPECT_EQ(windows_->options->result(), QDialog::Rejected) << "a switch closes answering Cancel";
    EXPECT_FALSE(windows_->options->isVisible());
    EXPECT_EQ(windows_->main->Settings().Language, 2);

    // Every window, shown or not, now reads Dutch.
    EXPECT_EQ(windows_->main->findChild<QMenu*>(QStringLiteral("gameMenu"))->title(), "&Spel");
    EXPECT_EQ(windows_->main->findChild<QPushButton*>(QStringLiteral("addCardsButton"))->text(),
              "&Bijleggen");
    EXPECT_EQ(windows_->options->windowTitle(), "Opties van Tryngo!");
    EXPECT_EQ(windows_->help->windowTitle(), "Help over Tryngo!");
    EXPECT_EQ(windows_->about->windowTitle(), "Informatie over Tryngo!");
    EXPECT_EQ(MessageText(kMsgCardsLeft), "Kaarten over: ");

    // The status bar is rewritten in Dutch; the old hint line is gone.
    EXPECT_TRUE(windows_->main->StatusPanelText(2).startsWith("Kaarten over: "));
    EXPECT_EQ(windows_->main->StatusPanelText(0), "Kwinks: 0");
    EXPECT_TRUE(windows_->main->StatusPanelText(3).isEmpty());

    // The game goes on: same cards, and the clock runs on its own timer.
    EXPECT_EQ(windows_->main->State().Table, table);
    EXPECT_TRUE(windows_->main->GameTimerActive());
    auto* timer = windows_->main->findChild<QTimer*>(QStringLiteral("gameTimer"));
    ASSERT_NE(timer, nullptr);
    QSignalSpy ticks(timer, &QTimer::timeout);
    ASSERT_TRUE(ticks.wait(10000)) << "the game timer ticks after the switch";
    EXPECT_EQ(windows_->main->State().PlayingTimeMs, playingTime + 1000 * ticks.count());
    EXPECT_EQ(
        windows_->main->StatusPanelText(4),
        MessageText(kMsgPlayingTime) + FormatPlayingTime(windows_->main->State().PlayingTimeMs));
    EXPECT_TRUE(windows_->main->StatusPanelText(4).startsWith("Speeltijd: "));
}

TEST_F(LanguageSwitchTest, AMissingModuleKeepsTheDialogOpenAndAutoLoadsNothing) {
    // No English module lies beside this test program: the switch fails quietly.
    ChooseLanguageInOptions(1);
    EXPECT_EQ(prompter_.informations, QStringList{MessageText(kMsgLanguageBeingChanged)});
    EXPECT_TRUE(ActiveLanguageModulePath().isEmpty());
    EXPECT_EQ(windows_->main->Settings().Language, 1);
    EXPECT_EQ(windows_->main->findChild<QPushButton*>(QStringLiteral("addCardsButton"))->text(),
              "&Add cards");

    prompter_.informations.clear();
    ChooseLanguageInOptions(0);
    EXPECT_EQ(prompter_.informations, QStringList{MessageText(kMsgRestartForAuto)});
    EXPECT_EQ(windows_->main->Settings().Language, 0);
    EXPECT_TRUE(ActiveLanguageModulePath().isEmpty());
}
