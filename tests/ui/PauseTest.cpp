// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pause in the real window: the menu item, P and the Pause key, a click on the table,
// what the table shows and tells screen readers meanwhile, and the automatic pause under a
// real modal box and an inactive window.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>

#include "Colors.h"
#include "FileBytes.h"
#include "FindGroup.h"
#include "MessageCatalogue.h"
#include "ProgramWindows.h"
#include "Prompts.h"
#include "Random.h"
#include "ScriptedPrompter.h"
#include "TableLayout.h"

using namespace tryngo;

namespace {

QPoint SlotCentre(int slot) { return TableLayout().CardOrigin(slot) + QPoint(50, 70); }

class PauseTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        Random::Shared().Pin(20261216);
        windows_ = std::make_unique<ProgramWindows>(IniPath());
        Form().show();
        QApplication::setActiveWindow(&Form());
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
    }
    void TearDown() override {
        windows_.reset();
        Random::Shared().Unpin();
    }

    QString IniPath() const { return dir_.filePath(QStringLiteral("Tryngo.ini")); }
    MainWindow& Form() const { return *windows_->main; }
    QAction* Item(const char* name) const {
        return Form().findChild<QAction*>(QString::fromLatin1(name));
    }
    QWidget* Table() const { return Form().TableWidget(); }
    bool Paused() const { return Form().Play().IsPaused(); }
    void Key(int key) { QTest::keyClick(Table(), static_cast<Qt::Key>(key)); }
    void Click(int slot, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(Table(), button, Qt::NoModifier, SlotCentre(slot));
        QTest::mouseRelease(Table(), button, Qt::NoModifier, SlotCentre(slot));
    }
    // What screen readers were last told as news, once the queued news is out.
    QString News() const {
        QCoreApplication::processEvents();
        return Form().findChild<QLabel*>(QStringLiteral("StatusNotice"))->text();
    }
    // Whether any pixel of the picture, or of the part of it in area, shows a colour only a
    // card has.
    bool ShowsCards(const QImage& picture, QRect area = {}) const {
        const SettingsRecord& s = Form().Settings();
        const QSet<QRgb> cardOnly{ToQColor(s.FigureColors[1]).rgb(),
                                  ToQColor(s.FigureColors[2]).rgb(),
                                  ToQColor(s.FigureColors[3]).rgb()};
        if (area.isNull()) area = picture.rect();
        area &= picture.rect();
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (cardOnly.contains(picture.pixel(x, y))) return true;
        return false;
    }
    bool CardsShow() const { return ShowsCards(Form().Painter().BackBuffer()); }
    // Runs open (which shows a modal box) and, once the box is up, look, then closes it.
    void WithBoxOpen(const std::function<void()>& open, const std::function<void()>& look) {
        bool looked = false;
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            look();
            looked = true;
            box->close();
        });
        open();
        EXPECT_TRUE(looked) << "no box showed";
    }

    QTemporaryDir dir_;
    ScriptedPrompter prompter_;
    ScopedPrompter scoped_{prompter_};
    std::unique_ptr<ProgramWindows> windows_;
};

}  // namespace

TEST_F(PauseTest, TheItemPAndThePauseKeyPauseOnlyDuringAGameAndAClickResumes) {
    QAction* pause = Item("pause");
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->text(), QStringLiteral("&Pause"));
    EXPECT_FALSE(pause->isEnabled()) << "no game yet";
    Key(Qt::Key_P);
    EXPECT_FALSE(Paused());

    Item("newGame")->trigger();
    ASSERT_TRUE(pause->isEnabled());
    ASSERT_TRUE(CardsShow());
    const struct {
        const char* how;
        std::function<void()> pause;
        std::function<void()> resume;
    } ways[] = {
        {"the menu item", [&] { pause->trigger(); }, [&] { pause->trigger(); }},
        {"P", [&] { Key(Qt::Key_P); }, [&] { Key(Qt::Key_P); }},
        {"the Pause key", [&] { Key(Qt::Key_Pause); }, [&] { Key(Qt::Key_Pause); }},
        {"a click on the table", [&] { Key(Qt::Key_P); }, [&] { Click(4); }},
        {"another button", [&] { Key(Qt::Key_Pause); }, [&] { Click(4, Qt::RightButton); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        way.pause();
        EXPECT_TRUE(Paused());
        EXPECT_TRUE(pause->isChecked());
        EXPECT_FALSE(Form().GameTimerActive());
        EXPECT_FALSE(CardsShow());
        EXPECT_EQ(News(), QStringLiteral("Paused"));
        // Keys on the table select nothing meanwhile.
        Key(Qt::Key_Right);
        Key(Qt::Key_Space);
        EXPECT_TRUE(Form().State().Selection.isEmpty());
        way.resume();
        EXPECT_FALSE(Paused());
        EXPECT_FALSE(pause->isChecked());
        EXPECT_TRUE(Form().GameTimerActive());
        EXPECT_TRUE(CardsShow());
        EXPECT_TRUE(Form().State().Selection.isEmpty()) << "the click that resumed selects nothing";
        EXPECT_TRUE(News().startsWith(QStringLiteral("Resumed")));
    }
}

TEST_F(PauseTest, APausedTableHidesAddCardsAndItsCardsFromScreenReaders) {
    Item("newGame")->trigger();
    // Twelve cards without a KWINK: the button shows.
    Form().Play().ArrangeForTest().Table = {"1111", "1122", "1211", "2111", "2222", "2233",
                                            "3311", "3333", "1312", "1213", "3221", "2131"};
    Form().Play().ArrangeForTest().Deck = {"3121", "1321", "2213"};
    Form().SetAddCardsVisible(Form().Play().AddCardsOffered());
    QPushButton* addCards = Form().findChild<QPushButton*>(QStringLiteral("addCardsButton"));
    ASSERT_TRUE(addCards->isVisible());
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(Table());
    ASSERT_NE(table, nullptr);
    const QString description = table->text(QAccessible::Description);
    EXPECT_EQ(table->childCount(), 12);

    Key(Qt::Key_P);
    EXPECT_FALSE(addCards->isVisible());
    EXPECT_EQ(table->childCount(), 0) << "no card to read";
    EXPECT_EQ(table->text(QAccessible::Name), QStringLiteral("Paused"));
    EXPECT_TRUE(table->text(QAccessible::Description).contains(QStringLiteral("paused")));
    addCards->click();
    EXPECT_EQ(Form().State().Table.size(), 12);

    Key(Qt::Key_P);
    EXPECT_TRUE(addCards->isVisible());
    EXPECT_EQ(table->childCount(), 12);
    EXPECT_EQ(table->text(QAccessible::Name), QStringLiteral("Cards on the table"));
    EXPECT_EQ(table->text(QAccessible::Description), description);
}

// A pause cuts a second short; resuming goes on with what was left of it, so that pausing
// again and again cannot keep the clock from running while the cards show.
TEST_F(PauseTest, PausingOftenStopsNoSecondOfPlayFromCounting) {
    Item("newGame")->trigger();
    QAction* pause = Item("pause");
    for (int i = 0; i < 16; ++i) {
        QTest::qWait(150);  // cards on show
        pause->trigger();
        QTest::qWait(20);
        pause->trigger();
    }
    // 2.4 s of play at least, some of it lost to a busy machine's timers.
    EXPECT_GE(Form().State().PlayingTimeMs, 1000);
}

TEST_F(PauseTest, MinimizingAndRestoringLeavesAPausedGamePaused) {
    Item("newGame")->trigger();
    Key(Qt::Key_P);
    Form().setWindowState(Qt::WindowMinimized);
    Form().setWindowState(Qt::WindowNoState);
    EXPECT_TRUE(Paused());
    EXPECT_FALSE(Form().GameTimerActive());
    // A new game starts unpaused.
    prompter_.answers = {true};
    Item("newGame")->trigger();
    EXPECT_FALSE(Paused());
    EXPECT_TRUE(Form().GameTimerActive());
    EXPECT_TRUE(Item("pause")->isEnabled());
    EXPECT_FALSE(Item("pause")->isChecked());
}

TEST_F(PauseTest, AutoPauseHoldsTheGameWhileABoxIsOpenOrTheWindowInactive) {
    QAction* autoPause = Item("autoPause");
    ASSERT_NE(autoPause, nullptr);
    EXPECT_EQ(autoPause->text(), QStringLiteral("Pause &automatically"));
    EXPECT_FALSE(autoPause->isChecked()) << "off unless chosen";
    Item("newGame")->trigger();
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on ? "AutoPause on" : "AutoPause off");
        if (on) {
            autoPause->trigger();
            EXPECT_TRUE(ReadBytes(IniPath()).contains("AutoPause=1"));
        }
        EXPECT_EQ(Form().Settings().AutoPause, on);
        // The program's boxes and windows: the About box, help, statistics, the options, the
        // deal number box and a message box of the program outside play. (The game's own
        // boxes leave the cards in view: see below.)
        MessageBoxPrompter boxes;
        const struct {
            const char* name;
            std::function<void()> open;
        } windows[] = {
            {"About", [&] { Item("about")->trigger(); }},
            {"Help", [&] { Item("help")->trigger(); }},
            {"Statistics", [&] { Item("statistics")->trigger(); }},
            {"Options", [&] { Item("options")->trigger(); }},
            {"Deal number",
             [&] {
                 ScopedPrompter real(boxes);
                 Item("dealNumber")->trigger();
             }},
            {"a message box", [&] { boxes.Information(QStringLiteral("A message")); }},
        };
        for (const auto& window : windows) {
            SCOPED_TRACE(window.name);
            WithBoxOpen(window.open, [&] {
                EXPECT_EQ(Paused(), on);
                EXPECT_EQ(Form().GameTimerActive(), !on) << "designed: it ticks";
            });
            EXPECT_FALSE(Paused()) << "back at the table";
            EXPECT_TRUE(Form().GameTimerActive());
        }
        // A game the player paused stays paused after the box.
        Item("pause")->trigger();
        WithBoxOpen([&] { Item("about")->trigger(); }, [&] { EXPECT_TRUE(Paused()); });
        EXPECT_TRUE(Paused());
        Item("pause")->trigger();
        ASSERT_FALSE(Paused());

        // Another program takes the focus, then the player comes back.
        QApplication::setActiveWindow(nullptr);
        QTest::qWait(500);
        EXPECT_EQ(Paused(), on);
        QApplication::setActiveWindow(&Form());
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
        EXPECT_FALSE(Paused());
        EXPECT_TRUE(Form().GameTimerActive());
    }
    // Off again, the setting says so from the next start on.
    autoPause->trigger();
    EXPECT_TRUE(ReadBytes(IniPath()).contains("AutoPause=0"));
    windows_.reset();
    windows_ = std::make_unique<ProgramWindows>(IniPath());
    EXPECT_FALSE(Item("autoPause")->isChecked());
}

// The boxes of play itself stand over the cards: the three just found, a wrong group, the
// table "Add cards" refuses to add to. With "Pause automatically" on they leave the cards in
// view, and the clock runs on under them as it always did (stopped over cards in view, it
// would give the player time to search for free).
TEST_F(PauseTest, TheGamesOwnBoxesLeaveTheCardsInViewUnderAutoPause) {
    Item("newGame")->trigger();
    Item("autoPause")->trigger();
    ASSERT_TRUE(Form().Settings().AutoPause);
    ASSERT_FALSE(Form().Settings().Quiet) << "messages on";
    auto* addCards = Form().findChild<QPushButton*>(QStringLiteral("addCardsButton"));
    MessageBoxPrompter boxes;
    ScopedPrompter real(boxes);
    std::array<int, 3> group{};
    const auto clickGroup = [&](bool kwink) {
        const auto found = FindGroup(Form().State().Table, kwink);
        ASSERT_TRUE(found.has_value());
        group = *found;
        for (int position : group) Click(position + 1);
    };
    const struct {
        const char* box;
        QString text;
        std::function<void()> open;
    } cases[] = {
        {"KWINK!", FixedText(kKwinkFound), [&] { clickGroup(true); }},
        {"NOT a KWINK", MessageText(kMsgNotAKwink), [&] { clickGroup(false); }},
        {"Add cards refused", MessageText(kMsgCannotAddCards), [&] { addCards->click(); }},
        // Closed, the question keeps the game.
        {"abort the game?", MessageText(kMsgAbortGame), [&] { Item("newGame")->trigger(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        // Twelve cards with a KWINK on them (1111, 2222, 3333) and a deck to add from.
        const QStringList table = {"1111", "2222", "3333", "1123", "1132", "1213",
                                   "1231", "1312", "1321", "2113", "2131", "2311"};
        Form().Play().ArrangeForTest().Table = table;
        Form().Play().ArrangeForTest().Deck = {"3112", "3211", "2123", "2332", "3223", "3332"};
        Form().PaintTable();
        Form().SetAddCardsVisible(Form().Play().AddCardsOffered());
        ASSERT_TRUE(addCards->isVisible());
        group = {};
        WithBoxOpen(c.open, [&] {
            const auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->text(), c.text);
            EXPECT_FALSE(Paused());
            EXPECT_TRUE(Form().GameTimerActive()) << "the clock runs on under the box";
            // What the player sees of the table under the box.
            const QImage seen = Table()->grab().toImage();
            EXPECT_TRUE(ShowsCards(seen));
            EXPECT_EQ(Form().State().Table, table) << "the cards just judged still lie there";
            for (int position : group)
                EXPECT_TRUE(ShowsCards(seen, Form().Layout().CardRect(position + 1)))
                    << "slot " << position + 1;
        });
        EXPECT_FALSE(Paused());
        // Another box of the program still pauses.
        WithBoxOpen([&] { Item("about")->trigger(); }, [&] { EXPECT_TRUE(Paused()); });
        EXPECT_FALSE(Paused());
    }
}
