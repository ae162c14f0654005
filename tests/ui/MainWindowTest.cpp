// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window as the player meets it: start-up state, dealing and painting,
// clicks through real mouse events, the closing rule, minimize and restore, the
// timer tick and the small-screen placement.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QExposeEvent>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <deque>
#include <functional>
#include <memory>

#include "AboutBox.h"
#include "AssembledWindow.h"
#include "Cards.h"
#include "Colors.h"
#include "Deal.h"
#include "FindGroup.h"
#include "GamePlay.h"
#include "MainWindowFixture.h"
#include "MessageCatalogue.h"
#include "OptionsDialog.h"
#include "Prompts.h"
#include "Random.h"
#include "ScriptedPrompter.h"
#include "SettingsFiles.h"
#include "TablePainter.h"
#include "WindowPlacement.h"

using namespace tryngo;

namespace {

// A place lies where it lies however many columns are in use.
QPoint SlotCentre(int slot) { return TableLayout(1, kMostSlots).CardOrigin(slot) + QPoint(50, 70); }

// Pixels inside the card box of slot that differ from the background.
int ForegroundPixels(const QImage& image, const TableLayout& layout, int slot, QRgb background) {
    // The origin comes from the layout passed in, so slots past fifteen can be counted as long as
    // that layout has a place for them.
    const QPoint origin = layout.CardOrigin(slot);
    int count = 0;
    // The card box is 100 by 140 pixels and both ranges are half open, so a completely covered
    // slot gives 14000 and a bare one 0. QImage::pixel needs coordinates inside the image, so the
    // slot must lie fully within it.
    for (int y = origin.y(); y < origin.y() + 140; ++y)
        for (int x = origin.x(); x < origin.x() + 100; ++x)
            if (image.pixel(x, y) != background) ++count;
    return count;
}

// Short form for the five-column table. Slots beyond fifteen need the form above with the window's
// own layout.
int ForegroundPixels(const QImage& image, int slot, QRgb background) {
    return ForegroundPixels(image, TableLayout(), slot, background);
}

// Drives the window through its real actions and mouse events. The helpers go through form_ at
// each call and keep no pointers, because several tests replace form_ with a new window halfway.
// Slots count from 1 here, while positions in State().Table count from 0.
class MainWindowTest : public MainWindowFixture {
protected:
    // The fixed number handed to the fixture is the same for each test in this class.
    MainWindowTest() : MainWindowFixture(20240611) {}

    // Panels count from 0: KWINKs found, wrong groups, cards left, the hint line and the playing
    // time.
    QString Panel(int panel) const { return form_->StatusPanelText(panel); }
    // Looked up by object name at each call, so the result belongs to the current form_. It is
    // null when no button has that name, which the start-up test checks first.
    QPushButton* AddCards() const {
        return form_->findChild<QPushButton*>(QStringLiteral("addCardsButton"));
    }
    // Takes the same path as the menu item. With a game already in progress this asks a question,
    // so such a test must put an answer in prompter_.answers beforehand.
    void NewGame() { form_->findChild<QAction*>(QStringLiteral("newGame"))->trigger(); }
    // A card is picked only when press and release fall on the same slot, so both events go to the
    // same point, 50 right and 70 down from the card's origin.
    void Click(int slot) {
        QWidget* table = form_->TableWidget();
        QTest::mousePress(table, Qt::LeftButton, Qt::NoModifier, SlotCentre(slot));
        QTest::mouseRelease(table, Qt::LeftButton, Qt::NoModifier, SlotCentre(slot));
    }
    // A click on a slot wherever the table's layout puts it.
    void ClickOn(const TableLayout& layout, int slot) {
        // The centre is worked out once, before the press, so the release hits the same point even
        // if the press makes the window lay itself out anew.
        const QPoint centre = layout.CardRect(slot).center();
        QTest::mousePress(form_->TableWidget(), Qt::LeftButton, Qt::NoModifier, centre);
        QTest::mouseRelease(form_->TableWidget(), Qt::LeftButton, Qt::NoModifier, centre);
    }
};

TEST_F(MainWindowTest, StartsAsDesignedWithEmptyStatusBarTimerOffAndButtonHidden) {
    EXPECT_EQ(form_->windowTitle(), QStringLiteral("Tryngo!"));
    // The height of 521 is the table's 499 plus the status bar's 22.
    EXPECT_EQ(form_->centralWidget()->size(), QSize(659, 521));
    EXPECT_EQ(form_->minimumSize(), form_->maximumSize()) << "the window is not resizable";
    EXPECT_FALSE(form_->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form_->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(form_->font().pixelSize(), 11);

    const struct {
        const char* name;
        const char* text;
    } items[] = {{"newGame", "&New game"},
                 {"options", "&Options"},
                 {"exit", "&Exit"},
                 {"help", "&Help"},
                 {"about", "&About"}};
    for (const auto& item : items) {
        const auto* action = form_->findChild<QAction*>(QString::fromLatin1(item.name));
        ASSERT_NE(action, nullptr) << item.name;
        EXPECT_EQ(action->text(), QString::fromLatin1(item.text)) << item.name;
    }
    EXPECT_EQ(form_->findChild<QMenu*>(QStringLiteral("gameMenu"))->title(), "&Game");
    EXPECT_EQ(form_->findChild<QMenu*>(QStringLiteral("helpMenu"))->title(), "&Help");

    ASSERT_NE(AddCards(), nullptr);
    EXPECT_EQ(AddCards()->geometry(), QRect(553, 232, 75, 25));
    EXPECT_EQ(AddCards()->text(), QStringLiteral("&Add cards"));
    // The window is not shown in this test, so isVisible() would be false for every child.
    // isHidden() tells whether the button itself was hidden.
    EXPECT_TRUE(AddCards()->isHidden());

    // The widths add up to the window's 659 pixels: 55 + 80 + 100 + 300 + 124. A change to one has
    // to be made good in another.
    const int widths[] = {55, 80, 100, 300, 124};
    for (int panel = 0; panel < 5; ++panel) {
        EXPECT_TRUE(Panel(panel).isEmpty()) << "panel " << panel;
        const auto* label = form_->findChild<QLabel*>(QStringLiteral("StatusPanel%1").arg(panel));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->width(), widths[panel]) << "panel " << panel;
    }
    const auto* statusBar = form_->findChild<QWidget*>(QStringLiteral("statusBar"));
    EXPECT_EQ(statusBar->geometry(), QRect(0, 499, 659, 22));
    EXPECT_FALSE(form_->GameTimerActive());
    EXPECT_TRUE(prompter_.informations.isEmpty());
}

TEST_F(MainWindowTest, OptionsCommandWritesTheStatusBarEvenBeforeAGame) {
    // The panels are empty until something writes them. Opening the options is enough to fill in
    // the zero counts and the zero clock, while the hint panel stays blank.
    form_->findChild<QAction*>(QStringLiteral("options"))->trigger();
    EXPECT_EQ(Panel(0), QStringLiteral("Kwinks: 0"));
    EXPECT_EQ(Panel(1), QStringLiteral("No Kwink: 0"));
    EXPECT_EQ(Panel(2), QStringLiteral("Cards left: 0"));
    EXPECT_EQ(Panel(3), QString());
    EXPECT_EQ(Panel(4), QStringLiteral("Playing time: 0:00:00"));
}

TEST_F(MainWindowTest, NewGameDealsTwelveCardsThatShowOnTheTable) {
    NewGame();
    ASSERT_EQ(form_->State().Table.size(), 12);
    EXPECT_TRUE(form_->GameTimerActive());
    EXPECT_FALSE(AddCards()->isHidden());
    EXPECT_EQ(Panel(0), QStringLiteral("Kwinks: 0"));
    // The full deck has 81 cards, and 81 - 12 dealt leaves 69.
    EXPECT_EQ(Panel(2), QStringLiteral("Cards left: 69"));
    EXPECT_EQ(Panel(4), QStringLiteral("Playing time: 0:00:00"));
    EXPECT_TRUE(prompter_.questions.isEmpty()) << "the first game asks nothing";

    const QImage& buffer = form_->Painter().BackBuffer();
    ASSERT_EQ(buffer.size(), QSize(659, 499));
    // Settings keep a colour as a number with red in the lowest byte, so it goes through ToQColor
    // before it can be compared with image pixels.
    const QRgb background = ToQColor(form_->Settings().BackgroundColor).rgb();
    for (int slot = 1; slot <= 15; ++slot) {
        // A dealt slot must differ from the background in more than 7000 of its 14000 pixels,
        // which a mere outline would not reach. Slots 13 to 15 must be untouched.
        if (slot <= 12)
            EXPECT_GT(ForegroundPixels(buffer, slot, background), 100 * 140 / 2) << slot;
        else
            EXPECT_EQ(ForegroundPixels(buffer, slot, background), 0) << slot;
    }

    // The table widget paints exactly what the back buffer holds.
    const QImage shown = form_->TableWidget()->grab().toImage().convertToFormat(buffer.format());
    ASSERT_EQ(shown.size(), buffer.size());
    // Slots 1, 5 and 12 hold cards and 15 is bare, so both card and background pixels are
    // compared.
    for (int slot : {1, 5, 12, 15}) {
        const QPoint p = SlotCentre(slot);
        EXPECT_EQ(shown.pixel(p), buffer.pixel(p)) << slot;
    }
}

TEST_F(MainWindowTest, ThreeClickedCardsAreJudged) {
    const struct {
        bool kwink;
        int found;
        int misses;
        QString message;
    } cases[] = {
        {true, 1, 0, QString::fromLatin1(kKwinkFound)},
        {false, 0, 1, MessageText(kMsgNotAKwink)},
    };
    // Both rounds run in the same window. The second expects 0 found after the first ended with 1,
    // so the new game must also have reset the counts.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kwink ? "a KWINK" : "a wrong group");
        prompter_.informations.clear();
        prompter_.answers = {true};  // a game is in progress from the second round on
        NewGame();
        // FindGroup looks for a KWINK when given true and for a wrong group when given false. Its
        // positions count from 0, hence the + 1 when clicking. The table must hold such a group,
        // as value() throws on an empty result.
        const auto group = FindGroup(form_->State().Table, c.kwink).value();
        for (int position : group) Click(position + 1);

        EXPECT_TRUE(form_->State().Selection.isEmpty());
        EXPECT_EQ(form_->State().FoundCount, c.found);
        EXPECT_EQ(form_->State().MissCount, c.misses);
        EXPECT_EQ(Panel(0), QStringLiteral("Kwinks: %1").arg(c.found));
        EXPECT_EQ(Panel(1), QStringLiteral("No Kwink: %1").arg(c.misses));
        // A KWINK draws three new cards from the deck, 69 - 3 = 66. A wrong group draws none.
        EXPECT_EQ(Panel(2), QStringLiteral("Cards left: %1").arg(c.kwink ? 66 : 69));
        EXPECT_EQ(prompter_.informations, QStringList{c.message});
    }
}

// Deal 1642194958 holds no KWINK in its first twelve cards, nor in the fifteen after "Add
// cards": the button comes again in a sixth column the window grows to show, and deals three
// more from the top of the deck. The game then plays to its end, the window as wide as its
// cards need and no wider.
TEST_F(MainWindowTest, AStuckDealOffersAddCardsInANewColumnAndPlaysToItsEnd) {
    constexpr DealNumber kStuckDeal = 1642194958;
    // The expected order of the cards, dealt separately from the window, so each later table can
    // be compared with the front of this list.
    const QStringList deck = DealDeck(kStuckDeal, false);
    // The window must be on screen, because the checks below use isVisible(), which is false for
    // children of a hidden window.
    form_->show();
    ASSERT_TRUE(form_->PlayDeal(kStuckDeal));
    ASSERT_FALSE(TableHasMatch(form_->State().Table));
    EXPECT_EQ(AddCards()->geometry(), QRect(553, 232, 75, 25));
    QTest::mouseClick(AddCards(), Qt::LeftButton);
    // The twelve dealt cards keep their places and the next three of the deck follow them.
    ASSERT_EQ(form_->State().Table, deck.mid(0, 15));
    ASSERT_FALSE(TableHasMatch(form_->State().Table));

    EXPECT_TRUE(AddCards()->isVisible()) << "the game can go on";
    // Each column is 130 pixels wide, so the button moves from x = 553 to 683 and the window grows
    // from 659 to 789. The height stays as it was, since columns only add width.
    EXPECT_EQ(AddCards()->geometry(), QRect(553 + 130, 232, 75, 25)) << "in the sixth column";
    EXPECT_EQ(form_->centralWidget()->size(), QSize(659 + 130, 521));
    EXPECT_EQ(form_->TableWidget()->geometry(), QRect(0, 0, 659 + 130, 499));
    const auto* statusBar = form_->findChild<QWidget*>(QStringLiteral("statusBar"));
    EXPECT_EQ(statusBar->geometry(), QRect(0, 499, 659 + 130, 22));
    // The point (5, 5) lies outside the card boxes, so it gives the background colour as painted.
    // It is sampled once and used again after the next three cards arrive.
    const QRgb background = form_->Painter().BackBuffer().pixel(5, 5);
    for (int slot : {16, 17, 18})
        EXPECT_EQ(
            ForegroundPixels(form_->Painter().BackBuffer(), form_->Layout(), slot, background), 0)
            << "slot " << slot << " is empty";

    // The button is pressed at its new place. Eighteen cards are then out, which leaves 81 - 18 =
    // 63.
    QTest::mouseClick(AddCards(), Qt::LeftButton);
    ASSERT_EQ(form_->State().Table, deck.mid(0, 18)) << "from the top of the deck";
    EXPECT_EQ(Panel(2), QStringLiteral("Cards left: 63"));
    for (int slot : {16, 17, 18})
        EXPECT_GT(
            ForegroundPixels(form_->Painter().BackBuffer(), form_->Layout(), slot, background),
            1000)
            << "slot " << slot << " shows its card";
    // A card beyond fifteen is picked with the mouse like any other.
    ClickOn(form_->Layout(), 17);
    EXPECT_EQ(form_->State().Selection, QStringList{"17"});
    // The loop below clicks exactly three cards for each KWINK, so it relies on this second click
    // leaving slot 17 unpicked. A card still picked would be judged together with the first two of
    // the next group.
    ClickOn(form_->Layout(), 17);

    // Each move takes a KWINK or adds three cards. Starting from twelve of 81 cards there can be
    // at most 27 of the first and 23 of the second, so reaching 100 moves means the game no longer
    // advances.
    for (int move = 0; !form_->State().GameOver; ++move) {
        ASSERT_LT(move, 100);
        // This is a reference to the live game, so all checks on it come before the clicks that
        // change it.
        const GameState& state = form_->State();
        // A stuck table counts one more column than its cards fill, to give the button a place:
        // fifteen cards without a KWINK use eighteen slots.
        const int slotCount =
            SlotsInUse(static_cast<int>(state.Table.size()), NeedsMoreCards(state));
        // Fifteen slots in five columns of three fit the window as designed. Eighteen slots give
        // extra = 1, a width of 789 and the button at x = 683. Fifteen or fewer must give 0.
        const int extra = (slotCount - 15) / 3;
        EXPECT_EQ(form_->centralWidget()->size(), QSize(659 + 130 * extra, 521))
            << state.Table.size() << " cards";
        // The button's visibility has to follow the rules of the game at every move, both when it
        // appears and when it goes away.
        EXPECT_EQ(AddCards()->isVisible(), form_->Play().AddCardsOffered());
        if (AddCards()->isVisible()) {
            EXPECT_EQ(AddCards()->geometry(), QRect(553 + 130 * extra, 232, 75, 25))
                << "in the last column";
        }
        // The positions are held by value, so they stay good while the clicks change the table.
        // The layout is asked for again at each click, because the window may change its width
        // during the game.
        if (const auto kwink = FindGroup(state.Table, true)) {
            for (int index : *kwink) ClickOn(form_->Layout(), index + 1);
        } else {
            // With no KWINK on the table and the game not over, adding cards is the only move
            // left. A hidden button here would leave the player stuck.
            ASSERT_TRUE(AddCards()->isVisible()) << "stuck with " << state.Table.size();
            QTest::mouseClick(AddCards(), Qt::LeftButton);
        }
    }
    EXPECT_TRUE(form_->State().Deck.isEmpty());
    // No card may be lost or doubled: three for each KWINK found plus those still lying there make
    // the full deck. For example, 24 KWINKs leave 9 cards, and 72 + 9 = 81.
    EXPECT_EQ(form_->State().FoundCount * 3 + form_->State().Table.size(), 81);
    // Only the last question matters here, the one asked when the game ends.
    EXPECT_EQ(prompter_.questions.back(), QStringLiteral("There's no KWINK left, deal again?"));
}

TEST_F(MainWindowTest, PressOnOneCardAndReleaseOnAnotherSelectsNothing) {
    NewGame();
    QWidget* table = form_->TableWidget();
    QTest::mousePress(table, Qt::LeftButton, Qt::NoModifier, SlotCentre(1));
    QTest::mouseRelease(table, Qt::LeftButton, Qt::NoModifier, SlotCentre(4));
    EXPECT_TRUE(form_->State().Selection.isEmpty());
    // Slots start at 1, so 0 means that no press is pending. The failed release must clear it, or
    // a later release could complete a press that is long over.
    EXPECT_EQ(form_->State().PressedSlot, 0);

    // An ordinary click straight afterwards must still work, which shows that the broken one left
    // nothing behind.
    Click(4);
    // The selection holds slot numbers as text, counted from 1.
    EXPECT_EQ(form_->State().Selection, QStringList{QStringLiteral("4")});
    // The selection frame is in the back buffer: its corner area takes the
    // selection colour, which differs from the background.
    const QPoint frame = TableLayout().CardOrigin(4) + QPoint(50, -2);
    // The point is two pixels above the top edge of the card and halfway along it. It lies outside
    // the card itself, so only the frame can have coloured it.
    EXPECT_NE(form_->Painter().BackBuffer().pixel(frame),
              ToQColor(form_->Settings().BackgroundColor).rgb());
}

TEST_F(MainWindowTest, CountsUpToAFullGameFitInTheirPanels) {
    NewGame();
    // 27 is the most a deck of 81 cards can give in groups of three.
    form_->Play().ArrangeForTest().FoundCount = 27;
    form_->Play().ArrangeForTest().MissCount = 999;
    form_->Play().ArrangeForTest().PlayingTimeMs = (23 * 3600 + 59 * 60 + 59) * 1000LL;
    // ArrangeForTest writes straight into the state, so the panels show the new values only after
    // this call.
    form_->UpdateStatusBar();
    // Panel 3 is left out because it carries the hint line and none of these counts.
    for (int panel : {0, 1, 2, 4}) {
        const auto* label = form_->findChild<QLabel*>(QStringLiteral("StatusPanel%1").arg(panel));
        // The room is what remains inside the label's margins once the indent is taken off on both
        // sides. The text must fit in that at the window's own font.
        const int room = label->contentsRect().width() - 2 * label->indent();
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), room)
            << label->text().toStdString();
    }
    EXPECT_EQ(Panel(0), QStringLiteral("Kwinks: 27"));
}

// Writes text as the settings file the next window reads.
void WriteSettingsFile(const QString& path, const char* text) {
    QFile file(path);
    // ASSERT_TRUE returns only from this helper and needs it to return void. On failure the
    // calling test goes on, with a recorded failure.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The text reaches the disk at the latest when file is destroyed on return, so the file is
    // complete before the caller makes a window that reads it.
    file.write(text);
}

TEST_F(MainWindowTest, StartsFromItsOwnSettingsFile) {
    const QString path = dir_.filePath(QStringLiteral("Tryngo.ini"));
    // BackGround=255 is 0x0000FF, pure red, since red is the lowest byte. HintSpeed=7 is outside
    // the known speeds and has to fall back to 1.
    WriteSettingsFile(path, "[Colors]\nBackGround=255\n[Options]\nHints=1\nHintSpeed=7\n");
    // The new window reads the file while it is being built. The previous window is destroyed only
    // afterwards, by the assignment.
    form_ = std::make_unique<AssembledWindow>(path);
    EXPECT_EQ(form_->Settings().BackgroundColor, 0x0000FFu);
    EXPECT_TRUE(form_->Settings().Hints);
    EXPECT_EQ(form_->Settings().HintSpeed, 1) << "an unknown hint speed reads as normal";
    EXPECT_EQ(form_->Painter().BackBuffer().pixel(5, 5), QColor(Qt::red).rgb());
    EXPECT_TRUE(prompter_.informations.isEmpty());
}

TEST_F(MainWindowTest, LanguageThatCannotBeLoadedAtStartUpIsReported) {
    // No language module lies beside the test program.
    const QString path = dir_.filePath(QStringLiteral("Tryngo.ini"));
    // Language 2 is Dutch, the same number as its item in the options dialog.
    WriteSettingsFile(path, "[Options]\nLanguage=2\n");
    form_ = std::make_unique<AssembledWindow>(path);
    EXPECT_EQ(prompter_.informations, QStringList{QString::fromLatin1(kLanguageFailed)});
    // A failed load is reported but does not stop the start: the window comes up with its built-in
    // English texts.
    EXPECT_EQ(form_->windowTitle(), QStringLiteral("Tryngo!"));
}

TEST_F(MainWindowTest, SavingShowsThePathOrTheError) {
    const QString path = dir_.filePath(QStringLiteral("Tryngo.ini"));
    form_->ChangeSettings().Set(Setting::Quiet, true);
    EXPECT_TRUE(SaveSettingsTold(form_->ChangeSettings()));
    EXPECT_EQ(prompter_.informations, QStringList{MessageText(kMsgSavedFile) + path});
    EXPECT_TRUE(prompter_.errors.isEmpty());
    // A separate window built on the same path reads the value back from disk, so the check does
    // not rest on what form_ still has in memory.
    EXPECT_TRUE(AssembledWindow(path).Settings().Quiet) << "a new window reads what was saved";

    prompter_.informations.clear();
    const QString unwritable = dir_.filePath(QStringLiteral("missing/folder/Tryngo.ini"));
    // The plain file takes the name of the first folder in the path, so that folder can be neither
    // found nor created and the save has to fail.
    QFile blocker(dir_.filePath(QStringLiteral("missing")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));  // a file where the folder should be
    blocker.close();
    // This window stands beside form_ and has a settings path of its own. Both report to the same
    // prompter, which is why the earlier notice was cleared.
    AssembledWindow blocked(unwritable);
    EXPECT_FALSE(SaveSettingsTold(blocked.ChangeSettings()));
    EXPECT_TRUE(prompter_.informations.isEmpty());
    ASSERT_EQ(prompter_.errors.size(), 1);
    // The message must name the file that could not be written, so the player knows which one is
    // meant.
    EXPECT_TRUE(prompter_.errors[0].contains(unwritable)) << prompter_.errors[0].toStdString();
}

TEST_F(MainWindowTest, ClosingAsksOnlyWhileAGameIsInProgressAndOnlyYesCloses) {
    enum class Game { None, Playing, Ended };
    const struct {
        Game game;
        bool answer;
        bool asks;
        bool closes;
    } cases[] = {
        {Game::None, false, false, true},
        {Game::Playing, false, true, false},
        {Game::Playing, true, true, true},
        {Game::Ended, false, false, true},
    };
    for (const auto& c : cases) {
        // The trace number packs the case: the tens give the game and the units the answer. An 11
        // is a game being played and answered yes, a 20 an ended game with the answer no.
        SCOPED_TRACE(static_cast<int>(c.game) * 10 + c.answer);
        Random::Shared().Pin(7);
        // The old window goes first, then the kept game is dropped, and only then is the next
        // window made. The Game::None round needs this, since it counts on starting with no game
        // in progress.
        form_.reset();
        ForgetKeptGame();
        form_ = std::make_unique<AssembledWindow>(dir_.filePath(QStringLiteral("Tryngo.ini")));
        form_->show();
        if (c.game != Game::None) NewGame();
        // The flag is set by hand, which spares playing a whole game. The cards stay on the table,
        // so only GameOver tells this round from the Playing one.
        if (c.game == Game::Ended) form_->Play().ArrangeForTest().GameOver = true;
        const QStringList table = form_->State().Table;
        prompter_.questions.clear();
        // The None and Ended rounds carry the answer no. Were a question asked there after all,
        // the window would stay open and the close check would fail too.
        prompter_.answers = {c.answer};

        EXPECT_EQ(form_->close(), c.closes);
        EXPECT_EQ(form_->isVisible(), !c.closes);
        EXPECT_EQ(prompter_.questions,
                  c.asks ? QStringList{MessageText(kMsgAbortGame)} : QStringList{});
        // A refused close must leave the game as it was: the same cards, with the clock still
        // running.
        if (!c.closes) {
            EXPECT_TRUE(form_->GameTimerActive());
            EXPECT_EQ(form_->State().Table, table);
        }
    }
}

TEST_F(MainWindowTest, ExitCommandGoesThroughTheClosingRule) {
    form_->show();
    NewGame();
    // Answering no makes the effect visible: an exit that skipped the question would close the
    // window at once.
    prompter_.answers = {false};
    form_->findChild<QAction*>(QStringLiteral("exit"))->trigger();
    EXPECT_TRUE(form_->isVisible());
    EXPECT_EQ(prompter_.questions, QStringList{MessageText(kMsgAbortGame)});
}

TEST_F(MainWindowTest, MinimizingPausesTheTimerAndRestoringResumesAGameInProgress) {
    enum class Game { None, Playing, EndedAndDeclined };
    const struct {
        Game game;
        bool timerAfterRestore;
    } cases[] = {
        {Game::None, false},
        {Game::Playing, true},
        // GameRunning is still on, but the ended game stays stopped.
        {Game::EndedAndDeclined, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.game));
        form_ = std::make_unique<AssembledWindow>(dir_.filePath(QStringLiteral("Tryngo.ini")));
        form_->show();
        if (c.game != Game::None) NewGame();
        if (c.game == Game::EndedAndDeclined) {
            // Timer and flag are set by hand to bring about an ended game whose offer of a new
            // deal was turned down.
            form_->SetGameTimer(false);
            form_->Play().ArrangeForTest().GameOver = true;
        }
        form_->setWindowState(Qt::WindowMinimized);
        // This must hold in each round. For a game being played it is a real stop, for the other
        // two the timer was off already.
        EXPECT_FALSE(form_->GameTimerActive());
        form_->setWindowState(Qt::WindowNoState);
        EXPECT_EQ(form_->GameTimerActive(), c.timerAfterRestore);
    }
}

TEST_F(MainWindowTest, TicksAdvanceThePlayingTimeAndWriteTheHintLine) {
    form_->ChangeSettings().Set(Setting::Hints, true);
    NewGame();
    // Each tick takes one off the countdown. From 2, the first tick leaves 1 and writes nothing,
    // and the second reaches 0 and writes the hint.
    form_->Play().ArrangeForTest().HintCountdown = 2;
    form_->Tick();
    EXPECT_EQ(Panel(4), QStringLiteral("Playing time: 0:00:01"));
    EXPECT_TRUE(Panel(3).isEmpty());

    form_->Tick();
    EXPECT_EQ(Panel(4), QStringLiteral("Playing time: 0:00:02"));
    EXPECT_TRUE(Panel(3).startsWith(QStringLiteral("Hint 1: "))) << Panel(3).toStdString();
    // The prefix "Hint 1: " is itself eight characters long, so anything longer proves that a hint
    // follows it.
    EXPECT_GT(Panel(3).size(), 8);
    EXPECT_GE(form_->State().HintCountdown, 15) << "a fresh delay for the normal speed";

    // With hints off the countdown still runs out and is drawn anew, unseen.
    form_->ChangeSettings().Set(Setting::Hints, false);
    // The panel still shows the hint from above. Once it is cleared, an empty panel after the next
    // tick means that the tick wrote nothing.
    form_->ClearHintPanel();
    form_->Play().ArrangeForTest().HintCountdown = 1;
    form_->Tick();
    EXPECT_TRUE(Panel(3).isEmpty());
    EXPECT_GE(form_->State().HintCountdown, 15);
    EXPECT_EQ(Panel(4), QStringLiteral("Playing time: 0:00:03"));
}

// The hours are not wrapped at 24 and may grow to three digits. One tick adds 1000 ms, so 23:59:59
// becomes 24:00:00 and 99:59:59 becomes 100:00:00.
TEST_F(MainWindowTest, ThePlayingTimeGoesOnPastADay) {
    NewGame();
    const struct {
        std::int64_t beforeTickMs;
        const char* shown;
    } cases[] = {
        {(23 * 3600 + 59 * 60 + 58) * 1000LL, "Playing time: 23:59:59"},
        {(23 * 3600 + 59 * 60 + 59) * 1000LL, "Playing time: 24:00:00"},
        {(99 * 3600 + 59 * 60 + 59) * 1000LL, "Playing time: 100:00:00"},
    };
    for (const auto& c : cases) {
        form_->Play().ArrangeForTest().PlayingTimeMs = c.beforeTickMs;
        form_->Tick();
        EXPECT_EQ(Panel(4), QLatin1String(c.shown));
    }
}

// Activated runs when the window is first activated and whenever the
// activation comes from another window of the program, never when the player
// comes back from another program.
TEST_F(MainWindowTest, SmallScreensPutTheTopEdgeAtZeroWhenActivatedFromTheProgram) {
    // The limit lies between 767 and 768: a screen 767 high counts as small, one 768 high does
    // not. The cases use both values.
    int screenHeight = 767;
    // The variable is captured by reference, so each case can change the height without setting
    // the source again.
    form_->SetScreenHeightSource([&screenHeight] { return screenHeight; });
    form_->move(40, 50);
    form_->show();
    QApplication::setActiveWindow(form_.get());
    QCoreApplication::processEvents();
    EXPECT_EQ(form_->pos().y(), 0) << "the first activation";

    // A dialog of the program that was active and closes; Qt leaves no window
    // active until the next one is activated.
    QDialog dialog(form_.get());
    const auto dialogCloses = [&dialog] {
        dialog.show();
        QCoreApplication::processEvents();
        // The dialog has to be the active window before it is hidden. Otherwise the main window
        // would not see an activation that comes from within the program.
        QApplication::setActiveWindow(&dialog);
        dialog.hide();
    };
    // Another program takes the focus: the platform leaves no window active
    // and tells the application it is inactive.
    const auto otherProgram = [] {
        // The order copies what the platform does: first no window is active, then the application
        // as a whole is told that it is inactive.
        QApplication::setActiveWindow(nullptr);
        QApplicationStateChangeEvent inactive(Qt::ApplicationInactive);
        QCoreApplication::sendEvent(qApp, &inactive);
    };
    const struct {
        const char* name;
        std::function<void()> before;  // what was active before the window
        int height;
        int expectedTop;
    } cases[] = {
        {"a dialog closed", dialogCloses, 767, 0},
        {"back from another program", otherProgram, 767, 50},
        {"another program, then a dialog",
         [&] {
             // The last event before the activation decides. A dialog that closes after the other
             // program brings the top edge to 0, while the reverse order below leaves the window
             // at 50.
             otherProgram();
             dialogCloses();
         },
         600, 0},
        {"a dialog closed, then another program",
         [&] {
             dialogCloses();
             otherProgram();
         },
         600, 50},
        {"a dialog closed on a large screen", dialogCloses, 768, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        screenHeight = c.height;
        // The window is put back at y = 50 before the events, so a top edge of 0 can only come
        // from the activation in this round.
        form_->move(40, 50);
        c.before();
        // With no window active, the next call is a real change of activation. If form_ were
        // active already, it would change nothing.
        EXPECT_EQ(QApplication::activeWindow(), nullptr);
        QApplication::setActiveWindow(form_.get());
        // Only the top edge may move. The horizontal place of 40 is kept in every case.
        EXPECT_EQ(form_->pos(), QPoint(40, c.expectedTop));
    }
}

// Half the spare room is rounded down, also below zero. 1280 - 667 = 613 gives 306, and 640 - 667
// = -27 gives -14, where plain integer division would give -13. The area's own corner is then
// added, as for the screen starting at (1280, 24).
TEST(Placement, FrameCentredOnTheAreaWithTheOddPixelLeftAndUp) {
    const struct {
        QRect area;
        QSize frame;
        QPoint expected;
    } cases[] = {
        {{0, 0, 1280, 1024}, {667, 566}, {306, 229}},
        {{0, 0, 1280, 1024}, {668, 567}, {306, 228}},
        {{1280, 24, 1920, 1056}, {553, 545}, {1280 + 683, 24 + 255}},
        {{0, 0, 640, 480}, {667, 566}, {-14, -43}},  // larger than the screen
    };
    for (const auto& c : cases)
        EXPECT_EQ(CentredTopLeft(c.area, c.frame), c.expected) << c.frame.width();
}

TEST_F(MainWindowTest, OpensCentredOnTheScreen) {
    form_->show();
    // The size of the frame around the window is known for certain only once the window is on
    // screen, so the geometry is read after this wait.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
    const QRect area = form_->screen()->availableGeometry();
    const QRect frame = form_->frameGeometry();
    // One pixel of play is allowed, because the centres of both rectangles are rounded to whole
    // pixels.
    EXPECT_LE(std::abs(frame.center().x() - area.center().x()), 1);
    EXPECT_LE(std::abs(frame.center().y() - area.center().y()), 1);
}

// A dialog is made when its command first asks for it, not with the window, and
// the one made is kept for every later opening; an empty maker shows nothing.
TEST_F(MainWindowTest, ADialogIsMadeWhenFirstOpenedAndThenKept) {
    // The box lives on the stack with the window as its parent. It is destroyed at the end of the
    // test, before form_, and so takes itself off the parent's list of children in time.
    AboutBox about(form_.get());
    int made = 0;
    // Only the maker for the about box is filled in. The others stay empty, which the last step of
    // the test makes use of.
    MainWindow::DialogMakers dialogs;
    dialogs.about = [&] {
        ++made;
        return &about;
    };
    form_->SetDialogs(dialogs);
    // Handing over the makers must not call them yet.
    EXPECT_EQ(made, 0);
    for (int opening = 0; opening < 2; ++opening) {
        // Queued before the command, this runs once the dialog's own event loop is going and
        // closes it. Without it, trigger() would not return.
        QTimer::singleShot(0, &about, [&about] { about.reject(); });
        form_->findChild<QAction*>(QStringLiteral("about"))->trigger();
    }
    EXPECT_EQ(made, 1);
    // There is no maker for the help window, so the command has to return without opening
    // anything.
    form_->findChild<QAction*>(QStringLiteral("help"))->trigger();
}

// Whatever changes a setting through the settings service calls nothing else: the table
// takes new colours on, the menu shows a new choice, and a menu's choice is on disk at once,
// while an option waits for Save.
TEST_F(MainWindowTest, ASettingChangedThroughTheServiceRepaintsAndSaves) {
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
    NewGame();
    // Ten pixels in from the corner of the first card, this point shows the bare card colour.
    const QPoint face = TableLayout().CardOrigin(1) + QPoint(10, 10);
    // A reference to the live buffer, so the later pixel reads see each repaint without fetching
    // the image again.
    const QImage& buffer = form_->Painter().BackBuffer();
    ASSERT_EQ(buffer.pixel(5, 5), qRgb(0x00, 0x80, 0x80));

    SettingsService& settings = form_->ChangeSettings();
    settings.Set(Setting::BackgroundColor, 0x0000FF);  // red
    settings.Set(Setting::CardColor, 0x00FFFF);        // yellow
    // No events are processed between the change and this check, so the buffer has to be redrawn
    // within the call to Set itself.
    EXPECT_EQ(buffer.pixel(5, 5), qRgb(255, 0, 0));
    EXPECT_EQ(buffer.pixel(face), qRgb(255, 255, 0));
    EXPECT_FALSE(QFile::exists(IniPath())) << "the colours wait for Save";

    // Unlike the colours, this choice is written at once, and the menu item has to follow although
    // nobody clicked it.
    settings.SetAutoPause(true);
    EXPECT_TRUE(Action("autoPause")->isChecked());
    settings.SetKeepGame(true);
    EXPECT_TRUE(Action("keepGameOnExit")->isChecked());
    QFile file(IniPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    EXPECT_TRUE(written.contains("AutoPause=1") && written.contains("KeepGame=1"))
        << written.constData();
    // The colours changed above are still unsaved. Writing a menu choice must not carry them to
    // disk along with it.
    EXPECT_FALSE(written.contains("BackGround")) << written.constData();
    EXPECT_TRUE(prompter_.errors.isEmpty());
}

// The table shows the settings in force: colours restored in the options dialog,
// which then answers Cancel, and at every expose it is drawn afresh from the game
// and the settings, even after a change no one was told of.
TEST_F(MainWindowTest, ExposedTableShowsTheSettingsInForce) {
    // Both colours are moved away from their defaults first, so that restoring them in the dialog
    // makes a visible difference.
    form_->ChangeSettings().Set(Setting::BackgroundColor, 0x0000FF);  // red
    form_->ChangeSettings().Set(Setting::CardColor, 0x00FFFF);        // yellow
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
    NewGame();
    const QPoint face = TableLayout().CardOrigin(1) + QPoint(10, 10);
    const QImage& buffer = form_->Painter().BackBuffer();
    ASSERT_EQ(buffer.pixel(5, 5), qRgb(255, 0, 0));
    ASSERT_EQ(buffer.pixel(face), qRgb(255, 255, 0));

    OptionsDialog options(form_->ChangeSettings(), {}, form_.get());
    MainWindow::DialogMakers dialogs;
    dialogs.options = [&options] { return &options; };
    form_->SetDialogs(dialogs);
    // This has to be queued before the options command, because trigger() returns only when the
    // dialog has closed.
    QTimer::singleShot(0, &options, [&options] {
        QTest::mouseClick(options.findChild<QPushButton*>(QStringLiteral("RestoreColorsButton")),
                          Qt::LeftButton);
        QTest::keyClick(&options, Qt::Key_Escape);
    });
    form_->findChild<QAction*>(QStringLiteral("options"))->trigger();
    ASSERT_EQ(options.result(), QDialog::Rejected) << "Escape answers Cancel";
    // The colours stay restored although the dialog was cancelled. With red in the lowest byte,
    // 0x808000 is red 00, green 80, blue 80, the teal the buffer is checked for below.
    ASSERT_EQ(form_->Settings().BackgroundColor, 0x808000u);
    ASSERT_EQ(form_->Settings().CardColor, 0xE1FFFFu);

    // The main window is active again and the table repainted (twice: the
    // first paint gives the window the new background, which asks for another).
    for (int round = 0; round < 3; ++round) QCoreApplication::processEvents();
    EXPECT_EQ(buffer.pixel(5, 5), qRgb(0x00, 0x80, 0x80));
    EXPECT_EQ(buffer.pixel(face), qRgb(0xFF, 0xFF, 0xE1));

    // Nothing but an expose: another window passed over the table. The colour changes
    // unheard, so only the expose can show it.
    {
        // The service changes the value but sends no signal, so the window does not hear of it.
        // Signals work again when the block ends.
        const QSignalBlocker unheard(form_->ChangeSettings());
        form_->ChangeSettings().Set(Setting::CardColor, 0xFF0000);  // blue
    }
    // Gives any repaint that might be pending the chance to run, so the old card colour below
    // proves that none was waiting.
    QCoreApplication::processEvents();
    ASSERT_EQ(buffer.pixel(face), qRgb(0xFF, 0xFF, 0xE1)) << "no repaint was asked for";
    QExposeEvent exposed(QRegion(100, 100, 300, 200));
    // The event goes to the native window behind the widget, which exists because the window has
    // been shown.
    QCoreApplication::sendEvent(form_->windowHandle(), &exposed);
    QCoreApplication::processEvents();
    EXPECT_EQ(buffer.pixel(5, 5), qRgb(0x00, 0x80, 0x80));
    EXPECT_EQ(buffer.pixel(face), qRgb(0x00, 0x00, 0xFF));
    // Checks the widget as well as the buffer, so the new colour is known to reach what the player
    // sees.
    const QImage shown = form_->TableWidget()->grab().toImage().convertToFormat(buffer.format());
    EXPECT_EQ(shown.pixel(face), qRgb(0x00, 0x00, 0xFF));
    EXPECT_EQ(form_->State().Table.size(), 12) << "the cards are those of the game";
}

// Answers in the window's own context, as a language module does.
class ShoutingTranslator : public QTranslator {
public:
    // A null string tells Qt that this translator has no answer, so texts of other classes keep
    // their own wording. Within the window's context, "&Game" becomes "&GAME".
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (QLatin1String(context) != QLatin1String("tryngo::MainWindow")) return QString();
        return QString::fromLatin1(source).toUpper();
    }
    // A QTranslator with no file loaded counts as empty, and Qt announces no language change when
    // an empty one is installed. Without this override the window would never be told to rewrite
    // its texts.
    bool isEmpty() const override { return false; }
};

TEST_F(MainWindowTest, InstalledTranslatorRetranslatesTheWindowTexts) {
    ShoutingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // The language change reaches the windows as a posted event, so the texts are new only after
    // the events have been processed.
    QCoreApplication::processEvents();
    EXPECT_EQ(form_->windowTitle(), QStringLiteral("TRYNGO!"));
    EXPECT_EQ(form_->findChild<QMenu*>(QStringLiteral("gameMenu"))->title(), "&GAME");
    EXPECT_EQ(form_->findChild<QAction*>(QStringLiteral("about"))->text(), "&ABOUT");
    EXPECT_EQ(AddCards()->text(), QStringLiteral("&ADD CARDS"));

    // Taking the translator out brings a second language change, after which the built-in English
    // texts must all come back.
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::processEvents();
    EXPECT_EQ(form_->windowTitle(), QStringLiteral("Tryngo!"));
    EXPECT_EQ(AddCards()->toolTip(),
              QStringLiteral("If there's no KWINK on the table, you can add 3 cards..."));
}

}  // namespace
