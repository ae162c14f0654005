// SPDX-FileCopyrightText: 2026 The Tryngo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The deal of the day from the Game menu, and a finished game's result copied from the last
// box and from the menu onto the real X clipboard, read back by another program (xclip) and
// pasted into the deal number box. Runs on its own Xvfb (with_xvfb.py).

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "AssembledWindow.h"
#include "DailyDeal.h"
#include "LanguageModules.h"
#include "Prompts.h"
#include "Random.h"
#include "ScriptedPrompter.h"
#include "TableLayout.h"

using namespace tryngo;

namespace {

// What another program reads from the clipboard; the window answers it meanwhile.
QString ReadXClipboard() {
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"), {"-o", "-selection", "clipboard"});
    const QDeadlineTimer deadline(10000);
    while (xclip.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        xclip.waitForFinished(10);
    }
    EXPECT_EQ(xclip.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(xclip.exitCode(), 0) << xclip.readAllStandardError().toStdString();
    return QString::fromUtf8(xclip.readAllStandardOutput());
}

class ResultSharingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"))
            << "run by with_xvfb.py, on a real X server";
        ASSERT_TRUE(dir_.isValid());
        Random::Shared().Pin(4242);
        form_ = std::make_unique<AssembledWindow>(dir_.filePath(QStringLiteral("Tryngo.ini")));
        form_->ChangeSettings().Set(Setting::Quiet, true);
    }
    void TearDown() override {
        form_.reset();
        Random::Shared().Unpin();
        UnloadLanguageModule();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    QAction* Item(const char* name) { return form_->findChild<QAction*>(QLatin1String(name)); }
    // Plays the deal on the table to its end in five seconds with a miss: the last KWINK lies
    // on the table, the rest has been played.
    void FinishGame() {
        GameState& state = form_->Play().ArrangeForTest();
        state.Table = {"1111", "2222", "3333"};
        state.Deck.clear();
        state.FoundCount = 26;
        state.MissCount = 1;
        for (int tick = 0; tick < 5; ++tick) form_->Tick();
        for (int slot : {1, 2, 3}) {
            const QPoint centre = TableLayout().CardOrigin(slot) + QPoint(50, 70);
            QTest::mousePress(form_->TableWidget(), Qt::LeftButton, Qt::NoModifier, centre);
            QTest::mouseRelease(form_->TableWidget(), Qt::LeftButton, Qt::NoModifier, centre);
        }
    }

    QTemporaryDir dir_;
    ScriptedPrompter prompter_;
    ScopedPrompter scoped_{prompter_};
    std::unique_ptr<MainWindow> form_;
};

}  // namespace

TEST_F(ResultSharingTest, DealOfTheDayPlaysTheNumberOfTodaysDate) {
    QAction* daily = Item("dealOfTheDay");
    ASSERT_NE(daily, nullptr);
    EXPECT_EQ(daily->text(), QStringLiteral("Deal of the da&y"));
    const DealNumber before = DealOfTheDay(QDate::currentDate());
    daily->trigger();
    const DealNumber after = DealOfTheDay(QDate::currentDate());
    // Either side of midnight, the date's own number.
    const DealNumber deal = form_->State().Deal;
    EXPECT_TRUE(deal == before || deal == after) << deal;
    EXPECT_TRUE(form_->State().GameInProgress());
    EXPECT_EQ(form_->State().Table, DealDeck(deal, false).mid(0, 12));

    // During a game it asks first, as any new deal does.
    daily->trigger();
    EXPECT_EQ(prompter_.questions, QStringList{"Do you want to abort the current game?"});
}

TEST_F(ResultSharingTest, AFinishedGamesLineGoesOnTheXClipboardAndPastesBackAsItsDeal) {
    QAction* copy = Item("copyResult");
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->isEnabled()) << "no result before the first game";
    Item("newGame")->trigger();
    EXPECT_FALSE(copy->isEnabled());
    ASSERT_EQ(form_->State().Deal, 4242u);

    // The last box offers the copy; pressing it leaves the question to be answered.
    prompter_.pressActions = true;
    FinishGame();
    EXPECT_EQ(prompter_.questions, QStringList{"There's no KWINK left, deal again?"});
    EXPECT_EQ(prompter_.actions, QStringList{"Copy re&sult"});
    const QString line = QStringLiteral("Tryngo! deal 4242: 0:05, one miss, no hints");
    EXPECT_EQ(ReadXClipboard(), line);

    // While the result stands the Game menu copies it too, in the language in force.
    EXPECT_TRUE(copy->isEnabled());
    QGuiApplication::clipboard()->setText(QStringLiteral("something else"));
    ASSERT_EQ(LoadLanguageModule(QStringLiteral(TRYNGO_DUTCH_MODULE)), ModuleLoad::Loaded);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(copy->text(), QStringLiteral("&Uitslag kopiëren"));
    copy->trigger();
    EXPECT_EQ(ReadXClipboard(),
              QStringLiteral("Tryngo! spel 4242: 0:05, één misser, zonder hints"));

    // A friend pastes the whole line into the deal number box: the same deal, dealt afresh.
    Random::Shared().Pin(7);
    prompter_.dealNumbers = {ReadXClipboard()};
    Item("dealNumber")->trigger();
    EXPECT_TRUE(prompter_.errors.isEmpty()) << prompter_.errors.join(' ').toStdString();
    EXPECT_EQ(form_->State().Deal, 4242u);
    EXPECT_EQ(form_->State().Table, DealDeck(4242, false).mid(0, 12));
    EXPECT_FALSE(copy->isEnabled()) << "the result went with the new deal";
    EXPECT_EQ(prompter_.actions.size(), 1);
}

TEST_F(ResultSharingTest, TheRealLastBoxCopiesWithoutClosingAndStillAsksTheQuestion) {
    Item("newGame")->trigger();
    MessageBoxPrompter real;
    ScopedPrompter boxes(real);
    QStringList buttons;
    QString defaultButton;
    bool openAfterCopy = false;
    QString copied;
    // Answers the box once it is up: copies, looks, then declines to deal again.
    QTimer answer;
    answer.setInterval(50);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        answer.stop();
        defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
        QPushButton* copy = nullptr;
        for (QAbstractButton* button : box->buttons()) {
            buttons << button->text();
            if (button->text() == QStringLiteral("Copy re&sult"))
                copy = qobject_cast<QPushButton*>(button);
        }
        if (!copy) return box->reject();
        copy->click();
        QCoreApplication::processEvents();
        openAfterCopy = box->isVisible();
        copied = ReadXClipboard();
        box->button(QMessageBox::No) ? box->button(QMessageBox::No)->click() : box->reject();
    });
    answer.start();
    FinishGame();
    buttons.sort();  // in the order of the platform's style
    EXPECT_EQ(buttons, (QStringList{"&No", "&Yes", "Copy re&sult"}));
    EXPECT_EQ(defaultButton, QStringLiteral("&Yes")) << "the designed question keeps its default";
    EXPECT_TRUE(openAfterCopy) << "copying is no answer to the question";
    EXPECT_EQ(copied, QStringLiteral("Tryngo! deal 4242: 0:05, one miss, no hints"));
    // No was the answer: the finished game stays on the table, its result still stands.
    EXPECT_EQ(form_->State().Deal, 4242u);
    EXPECT_TRUE(form_->State().GameOver);
    EXPECT_TRUE(Item("copyResult")->isEnabled());
}

TEST_F(ResultSharingTest, CopyingSaysSoInTheStatusBarAndToScreenReaders) {
    const QString copied = QStringLiteral("Result copied");
    Item("newGame")->trigger();
    auto* news = form_->findChild<QLabel*>(QStringLiteral("StatusNotice"));
    ASSERT_NE(news, nullptr);
    const struct {
        const char* from;
        std::function<void()> copy;
    } ways[] = {
        {"the last box",
         [this] {
             prompter_.pressActions = true;
             FinishGame();
         }},
        {"the Game menu", [this] { Item("copyResult")->trigger(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.from);
        form_->ClearHintPanel();
        news->clear();
        way.copy();
        QCoreApplication::processEvents();
        EXPECT_EQ(ReadXClipboard(), QStringLiteral("Tryngo! deal 4242: 0:05, one miss, no hints"));
        EXPECT_EQ(form_->StatusPanelText(3), copied);
        EXPECT_EQ(news->text(), copied);
        EXPECT_TRUE(news->isVisibleTo(form_.get()));
    }
    // The next deal has news of its own.
    prompter_.answers = {true};
    Item("newGame")->trigger();
    EXPECT_EQ(form_->StatusPanelText(3), QString());
}
