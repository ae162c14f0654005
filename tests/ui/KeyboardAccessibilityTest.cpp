// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Keyboard play and screen-reader access on the main window: the arrow keys
// never land on an empty slot, Space and Enter judge exactly as clicks do, the
// focus mark never touches a card pixel and shows only between a key and the
// next mouse press; the table's items carry the cards' names and selection in
// the language in force and report their changes.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "../game/TestTables.h"
#include "Cards.h"
#include "Colors.h"
#include "FindGroup.h"
#include "FocusMark.h"
#include "HelpWindow.h"
#include "LanguageModules.h"
#include "MainWindow.h"
#include "MainWindowFixture.h"
#include "MessageCatalogue.h"
#include "Prompts.h"
#include "Random.h"
#include "ScriptedPrompter.h"
#include "SpokenTexts.h"
#include "TableAccessibility.h"
#include "TableAccessibleInterfaces.h"
#include "TableKeyboard.h"
#include "TablePainter.h"

using namespace tryngo;

namespace {

// Passed to the fixture, and pinned again by GroupJudgedByKeysEndsAsTheSameGroupClicked before
// each of its two deals, so that the clicked and the keyed run start from the same cards.
constexpr std::uint32_t kSeed = 20240611;

// A place lies where it lies however many columns are in use.
QPoint SlotCentre(int slot) { return TableLayout(1, kMostSlots).CardOrigin(slot) + QPoint(50, 70); }
// Slots count from 1 down each column of three, so slot 5 is column 1, row 1: (5 - 1) / 3 = 1 and
// (5 - 1) % 3 = 1. MoveTo depends on this numbering to choose its arrow keys.
int Column(int slot) { return (slot - 1) / 3; }
int Row(int slot) { return (slot - 1) % 3; }

// Shared helpers for driving the main window through real key and mouse events. Tests change the
// game through those events, or put cards on the table with ArrangeForTest followed by PaintTable;
// without the repaint the widget and its accessible items would still show the earlier cards.
class KeyboardTest : public MainWindowFixture {
protected:
    KeyboardTest() : MainWindowFixture(kSeed) {}

    // Looks the object up by type among the window's children, so it works for the fixture's form_
    // and for the separate forms that a test makes itself.
    static TableKeyboard& Keyboard(const MainWindow& form) {
        auto* keyboard = form.findChild<TableKeyboard*>();
        EXPECT_NE(keyboard, nullptr);
        return *keyboard;
    }
    // Triggers the menu's own action, so the window's question about a game in progress comes up
    // here too; a test that already has a game running queues a "yes" in prompter_.answers first.
    static void NewGame(MainWindow& form) {
        form.findChild<QAction*>(QStringLiteral("newGame"))->trigger();
    }
    // Sends the key to the table widget itself, not to whatever has the focus. A test that needs
    // another receiver, such as the Add cards button, calls QTest::keyClick directly.
    static void Key(MainWindow& form, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(form.TableWidget(), key, modifiers);
    }
    static void Click(MainWindow& form, int slot) {
        QTest::mouseClick(form.TableWidget(), Qt::LeftButton, Qt::NoModifier, SlotCentre(slot));
    }
    // Walks the mark to target with the arrow keys only.
    static void MoveTo(MainWindow& form, int target) {
        // Settles the column first and then the row, one key per pass. From slot 1 to slot 8
        // (column 2, row 1) the keys are Right to 4, Right to 7, Down to 8. The row is compared
        // only once the columns agree, so a step that lands in another row of a short column is
        // put right afterwards.
        TableKeyboard& keyboard = Keyboard(form);
        // With a hidden mark the first arrow shows it without moving. If the target already had
        // the focus, the loop below would send no key at all and the mark would stay hidden, which
        // the callers do not expect.
        if (!keyboard.MarkVisible()) Key(form, Qt::Key_Right);  // shows where the keys stand
        for (int steps = 0; keyboard.FocusSlot() != target; ++steps) {
            // Turns a walk that never arrives into a failure instead of an endless loop. Among
            // fifteen cards the longest walk is six keys: four columns and two rows. The assertion
            // leaves MoveTo but not the test that called it.
            ASSERT_LT(steps, 20) << "cannot reach slot " << target;
            const int at = keyboard.FocusSlot();
            if (Column(target) != Column(at))
                Key(form, Column(target) > Column(at) ? Qt::Key_Right : Qt::Key_Left);
            else
                Key(form, Row(target) > Row(at) ? Qt::Key_Down : Qt::Key_Up);
        }
    }
    // What the table shows on the screen, overlay and all.
    static QImage Shown(const MainWindow& form) {
        // One fixed pixel format lets images be compared with == and lets them match the painter's
        // back buffer when that is converted the same way.
        return form.TableWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // Puts fifteen given cards on the table, as a game in progress.
    void LayFifteen() {
        // ArrangeForTest gives the live game state to write to. Slots 1, 2 and 15 hold a KWINK and
        // slots 1, 2 and 3 do not, which several tests rely on when they judge a group. Counts and
        // clock are left as they were, so a test that lays the cards twice must read the counts
        // first.
        GameState& state = form_->Play().ArrangeForTest();
        state.Table = {"1111", "2222", "3332", "1232", "2313", "3121", "1333", "2112",
                       "3223", "1213", "2331", "3132", "1321", "2123", "3333"};
        state.Deck = {"1122", "2211", "3311"};
        state.Selection.clear();
        state.GameRunning = true;
        state.GameOver = false;
        // The window learns of the new cards here; writing to the state alone changes neither the
        // picture nor the accessible items.
        form_->PaintTable();
    }
};

// The first part tries every start slot and every direction for one to fifteen cards and asks only
// that the result holds a card. The table below then fixes the exact slot for the cases at the
// edges.
TEST(SlotSteps, NeverLandOnAnEmptySlotAndStayWhenNothingLiesThatWay) {
    const SlotStep steps[] = {SlotStep::Left, SlotStep::Right, SlotStep::Up, SlotStep::Down};
    for (int cards = 1; cards <= 15; ++cards)
        for (int from = 1; from <= cards; ++from)
            for (SlotStep step : steps) {
                // A step that finds nothing must return the slot it started from, so the result is
                // never 0 here: from always holds a card.
                const int to = StepSlot(from, step, cards);
                EXPECT_TRUE(to >= 1 && to <= cards)
                    << "from " << from << " with " << cards << " cards: " << to;
            }

    // Steps do not wrap: Down from slot 3 stays on 3 and does not run on to slot 4. Where the
    // exact neighbour is empty, the nearest card in that direction is taken. With thirteen cards,
    // Right from 11 would reach 14, which is empty, so it lands on 13; Down from 13 finds nothing
    // under it in its own column and goes to 11, one column back and one row down.
    const struct {
        int from;
        SlotStep step;
        int cards;
        int expected;
    } cases[] = {
        {1, SlotStep::Right, 12, 4},   {4, SlotStep::Left, 12, 1},    {1, SlotStep::Left, 12, 1},
        {1, SlotStep::Up, 12, 1},      {3, SlotStep::Down, 12, 3},    {5, SlotStep::Up, 12, 4},
        {10, SlotStep::Right, 12, 10},                                 // slots 13 to 15 are empty
        {12, SlotStep::Right, 12, 12}, {11, SlotStep::Right, 13, 13},  // the only card there
        {12, SlotStep::Right, 13, 13}, {13, SlotStep::Down, 13, 11},   // nearest card below
        {14, SlotStep::Down, 14, 12},  {13, SlotStep::Down, 15, 14},  {7, SlotStep::Right, 9, 7},
        {15, SlotStep::Up, 15, 14},    {15, SlotStep::Left, 15, 12},  {2, SlotStep::Right, 15, 5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StepSlot(c.from, c.step, c.cards), c.expected)
            << "from " << c.from << " with " << c.cards << " cards";
}

TEST(SlotSteps, AMarkWhoseCardWentMovesToTheNearestCard) {
    // Nearest is meant by place, not by number. Slot 13 with twelve cards goes to 10, its
    // neighbour in the same row, and not to 12, the last card. Slot 12 with ten cards goes to 9,
    // one column away, and not to 10, which is two rows up. Slot 0 is brought up to 1, and an
    // empty table gives 0, which stands for no slot.
    const struct {
        int slot;
        int cards;
        int expected;
    } cases[] = {
        {5, 12, 5}, {0, 12, 1}, {13, 12, 10}, {14, 12, 11}, {15, 12, 12},
        {13, 9, 7}, {15, 9, 9}, {12, 10, 9},  {4, 0, 0},    {15, 1, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NearestCardSlot(c.slot, c.cards), c.expected)
            << "slot " << c.slot << " with " << c.cards << " cards";
}

TEST(FocusMarkDrawing, StaysInTheGapsAtEveryPixelRatio) {
    // Every pixel the mark paints lies in FocusMarkRect and outside every
    // slot's bitmap, also when the buffer holds more device pixels than
    // logical ones.
    for (qreal ratio : {1.0, 1.25, 1.5, 2.0, 3.0}) {
        // Rounded up, so that at a broken ratio such as 1.25 the last, partly covered row and
        // column of device pixels are part of the buffer and get checked.
        QImage before(qCeil(kTableWidth * ratio), qCeil(kTableHeight * ratio),
                      QImage::Format_RGB32);
        before.setDevicePixelRatio(ratio);
        // The mark is drawn in black and white, so a ground that is neither makes both of its
        // colours show up as changed pixels.
        before.fill(QColor(0x80, 0x80, 0x00));
        for (int slot = 1; slot <= 15; ++slot) {
            QImage after = before.copy();
            // The painter multiplies logical coordinates by this ratio. DrawFocusMark is given the
            // same logical layout at every ratio and the image does the scaling.
            after.setDevicePixelRatio(ratio);
            {
                // The inner block destroys the painter, and so finishes its drawing, before the
                // pixels are read.
                QPainter painter(&after);
                DrawFocusMark(painter, TableLayout(), slot);
            }
            int changed = 0;
            for (int y = 0; y < after.height(); ++y)
                for (int x = 0; x < after.width(); ++x) {
                    if (after.pixel(x, y) == before.pixel(x, y)) continue;
                    ++changed;
                    // The logical pixel this device pixel shows.
                    const QPoint logical(static_cast<int>((x + 0.5) / ratio),
                                         static_cast<int>((y + 0.5) / ratio));
                    // The added half takes the middle of the device pixel before scaling back: at
                    // ratio 1.5, device x 2 gives 2.5 / 1.5 = 1.67, logical pixel 1. A mark whose
                    // edges were rounded outwards at a broken ratio would fail here or in the slot
                    // check that follows.
                    ASSERT_TRUE(TableLayout().FocusMarkRect(slot).contains(logical))
                        << "ratio " << ratio << " slot " << slot << " device " << x << "," << y
                        << " logical " << logical.x() << "," << logical.y();
                    for (int other = 1; other <= 15; ++other)
                        ASSERT_FALSE(TableLayout().SlotRect(other).contains(logical))
                            << "ratio " << ratio << " slot " << slot << " paints into slot "
                            << other << " at " << logical.x() << "," << logical.y();
                }
            // A mark that painted nothing would pass all the checks above, hence this lower bound.
            // One logical pixel covers ratio times ratio device pixels, so the bound grows from
            // 500 at ratio 1 to 2000 at ratio 2.
            EXPECT_GT(changed, 500 * ratio * ratio) << "ratio " << ratio << " slot " << slot;
        }
    }
}

TEST_F(KeyboardTest, MarkShowsOnlyAfterAKeyAndGoesAtTheNextMouseClick) {
    NewGame(*form_);
    TableKeyboard& keyboard = Keyboard(*form_);
    // Taken before any key, as the picture without a mark to compare the later ones with.
    const QImage plain = Shown(*form_);
    EXPECT_FALSE(keyboard.MarkVisible());
    // The keys have a place even while the mark is hidden: slot 1 after a new game, and later the
    // slot that was last clicked.
    EXPECT_EQ(keyboard.FocusSlot(), 1);
    EXPECT_EQ(Shown(*form_), plain);

    Key(*form_, Qt::Key_Right);  // the first key only shows the mark
    EXPECT_TRUE(keyboard.MarkVisible());
    EXPECT_EQ(keyboard.FocusSlot(), 1);
    const QImage marked = Shown(*form_);
    EXPECT_NE(marked, plain);
    // Exact black or white proves that the mark is drawn without smoothing; a blended edge would
    // give grey or a tint of the background. QRect's bottom() and right() are the last pixels
    // inside, so both loops include them.
    for (const QRect& r : FocusMarkRegion(TableLayout(), 1)) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QRgb pixel = marked.pixel(x, y);
                EXPECT_TRUE(pixel == qRgb(0, 0, 0) || pixel == qRgb(255, 255, 255))
                    << x << "," << y;
            }
    }

    Key(*form_, Qt::Key_Right);
    Key(*form_, Qt::Key_Down);
    // Right goes from slot 1 to 4, the same row in the next column, and Down from there to 5.
    EXPECT_EQ(keyboard.FocusSlot(), 5);
    EXPECT_TRUE(form_->State().Selection.isEmpty()) << "moving selects nothing";

    // A mouse click takes the mark away; the keys go on from the clicked card.
    Click(*form_, 9);
    EXPECT_FALSE(keyboard.MarkVisible());
    EXPECT_EQ(keyboard.FocusSlot(), 9);
    // The selection holds slot numbers as text, counted from 1, in the order they were picked.
    EXPECT_EQ(form_->State().Selection, QStringList{QStringLiteral("9")});
    const QImage clicked = Shown(*form_);
    // The mark is laid over the picture when the widget paints and never enters the back buffer.
    // That is why hiding it needs no card to be drawn again, and why the two images are equal
    // here.
    EXPECT_EQ(clicked, form_->Painter().BackBuffer().convertToFormat(QImage::Format_RGB32))
        << "without the mark the table shows exactly the painter's picture";

    // Space on a hidden mark shows it and toggles the card it stands on.
    Key(*form_, Qt::Key_Space);
    EXPECT_TRUE(keyboard.MarkVisible());
    // The click had selected slot 9, so this Space takes it out again. Space acts at once on a
    // hidden mark, while an arrow in the same situation would only show it.
    EXPECT_TRUE(form_->State().Selection.isEmpty());
    // Keys with Alt, Ctrl or Shift are not the table's.
    for (Qt::KeyboardModifier modifier :
         {Qt::AltModifier, Qt::ControlModifier, Qt::ShiftModifier}) {
        Key(*form_, Qt::Key_Left, modifier);
        Key(*form_, Qt::Key_Space, modifier);
    }
    // The mark is visible by now, so a plain Left would have moved it to slot 6 and a plain Space
    // would have selected slot 9. Both values unchanged shows that each modifier kept the keys
    // from the table.
    EXPECT_EQ(keyboard.FocusSlot(), 9);
    EXPECT_TRUE(form_->State().Selection.isEmpty());
}

TEST_F(KeyboardTest, MarkNeverChangesACardOrFramePixel) {
    LayFifteen();
    Click(*form_, 2);
    Click(*form_, 14);  // two frames, so frame pixels are compared as well
    // Taken after the clicks, which hide the mark but leave the frames of slots 2 and 14, so the
    // mark is the one thing that may differ in the pictures below.
    const QImage plain = Shown(*form_);
    TableKeyboard& keyboard = Keyboard(*form_);
    for (int slot = 1; slot <= 15; ++slot) {
        // The first walk starts from slot 14, the last one clicked, and each later walk starts
        // where the one before it ended.
        MoveTo(*form_, slot);
        ASSERT_TRUE(keyboard.MarkVisible());
        const QImage marked = Shown(*form_);
        for (int other = 1; other <= 15; ++other) {
            const QRect area = TableLayout().SlotRect(other);
            EXPECT_EQ(marked.copy(area), plain.copy(area))
                << "mark on slot " << slot << " changes slot " << other;
        }
        // Outside the mark nothing else changes either.
        int differing = 0;
        // FocusMarkRegion holds the painted pixels themselves, a narrower claim than the
        // surrounding FocusMarkRect that the drawing test uses.
        const QRegion mark = FocusMarkRegion(TableLayout(), slot);
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x)
                if (marked.pixel(x, y) != plain.pixel(x, y)) {
                    ++differing;
                    ASSERT_TRUE(mark.contains(QPoint(x, y))) << x << "," << y;
                }
        EXPECT_GT(differing, 0) << "the mark of slot " << slot << " shows";
    }
    // A walk over all fifteen slots uses arrows alone and so must leave the selection as the two
    // clicks made it.
    EXPECT_EQ(form_->State().Selection, (QStringList{"2", "14"}));
}

TEST_F(KeyboardTest, GroupJudgedByKeysEndsAsTheSameGroupClicked) {
    // Each of the three judging keys gets a turn, and both outcomes are covered. Return and Enter
    // are two different keys to Qt, the second being the one on the number pad.
    const struct {
        bool kwink;
        Qt::Key key;
    } cases[] = {{true, Qt::Key_Space}, {false, Qt::Key_Return}, {true, Qt::Key_Enter}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kwink ? "a KWINK" : "a wrong group");
        struct Outcome {
            GameState state;
            QStringList panels;
            QStringList informations;
            bool addCardsHidden;
            QImage picture;
        };
        // Plays one group on a window of its own and returns all that a player could notice.
        // Everything except the way the slots are picked must be the same in both runs, or the
        // comparison below would blame the keys for another difference.
        const auto play = [&](bool byKeys) {
            ForgetKeptGame();
            auto form = MakeForm();
            form->ChangeSettings().Set(Setting::Sounds, false);
            // Pinned in each run and before the deal, since the first run has already used up
            // random numbers.
            Random::Shared().Pin(kSeed);
            // The prompter is shared by both runs, so messages from the first would otherwise
            // count as the second's.
            prompter_.informations.clear();
            NewGame(*form);
            // FindGroup gives positions counted from 0, which is why 1 is added below to get
            // slots. Asked with false it gives three cards that are not a KWINK. A table without
            // such a group makes value() throw and ends the test.
            const std::array<int, 3> group = FindGroup(form->State().Table, c.kwink).value();
            for (int position : group) {
                if (byKeys) {
                    MoveTo(*form, position + 1);
                    Key(*form, c.key);
                } else {
                    Click(*form, position + 1);
                }
            }
            // These values have to outlive the form, which is destroyed when play returns. The
            // button is asked isHidden() and not isVisible(), because a child of a window that has
            // not been shown is never visible, whatever the game decided about it.
            Outcome outcome{
                form->State(),
                {},
                prompter_.informations,
                form->findChild<QPushButton*>(QStringLiteral("addCardsButton"))->isHidden(),
                form->Painter().BackBuffer().copy()};
            for (int panel = 0; panel < MainWindow::kPanelCount; ++panel)
                outcome.panels << form->StatusPanelText(panel);
            return outcome;
        };
        const Outcome clicked = play(false);
        const Outcome keyed = play(true);

        // Checked against fixed numbers before the two runs are compared; otherwise two runs in
        // which nothing was judged would agree with each other and pass.
        EXPECT_EQ(keyed.state.FoundCount, c.kwink ? 1 : 0);
        EXPECT_EQ(keyed.state.MissCount, c.kwink ? 0 : 1);
        EXPECT_EQ(keyed.informations, QStringList{c.kwink ? QString::fromLatin1(kKwinkFound)
                                                          : MessageText(kMsgNotAKwink)});
        EXPECT_EQ(keyed.state.Table, clicked.state.Table);
        EXPECT_EQ(keyed.state.Deck, clicked.state.Deck);
        EXPECT_EQ(keyed.state.Selection, clicked.state.Selection);
        EXPECT_EQ(keyed.state.FoundCount, clicked.state.FoundCount);
        EXPECT_EQ(keyed.state.MissCount, clicked.state.MissCount);
        EXPECT_EQ(keyed.state.HintCount, clicked.state.HintCount);
        EXPECT_EQ(keyed.state.HintCountdown, clicked.state.HintCountdown);
        EXPECT_EQ(keyed.panels, clicked.panels);
        EXPECT_EQ(keyed.informations, clicked.informations);
        EXPECT_EQ(keyed.addCardsHidden, clicked.addCardsHidden);
        EXPECT_EQ(keyed.picture, clicked.picture) << "the same slots were repainted alike";
        if (c.kwink) {
            // Four digits of three values make 81 cards. Twelve are dealt and three more replace
            // the KWINK, which leaves 81 - 12 - 3 = 66.
            EXPECT_EQ(keyed.state.Deck.size(), 66) << "the cards were replaced";
        }
    }
}

TEST_F(KeyboardTest, MarkFollowsWhenItsCardIsRemoved) {
    LayFifteen();  // slots 1, 2 and 15 hold 1111, 2222 and 3333: a KWINK
    TableKeyboard& keyboard = Keyboard(*form_);
    for (int slot : {1, 2, 15}) {
        MoveTo(*form_, slot);
        Key(*form_, Qt::Key_Space);
    }
    EXPECT_EQ(form_->State().FoundCount, 1);
    // The deck still holds three cards, so the table shrinks because it had fifteen and not for
    // want of cards to deal.
    ASSERT_EQ(form_->State().Table.size(), 12) << "fifteen cards: the KWINK is removed";
    // The same rule as NearestCardSlot(15, 12) in the table above: same row, one column back.
    EXPECT_EQ(keyboard.FocusSlot(), 12) << "slot 15 is empty now; 12 is nearest";
    EXPECT_TRUE(keyboard.MarkVisible());
    const QImage shown = Shown(*form_);
    const QRect old = FocusMarkRegion(TableLayout(), 15).boundingRect();
    // The top left corner of the region belongs to the painted mark, so one pixel is enough to
    // tell whether a mark is there. It must differ from the background at slot 12 and equal it at
    // slot 15.
    EXPECT_NE(shown.pixel(FocusMarkRegion(TableLayout(), 12).boundingRect().topLeft()),
              ToQColor(form_->Settings().BackgroundColor).rgb());
    EXPECT_EQ(shown.pixel(old.topLeft()), ToQColor(form_->Settings().BackgroundColor).rgb())
        << "the old mark is gone";
    EXPECT_FALSE(form_->findChild<QPushButton*>(QStringLiteral("addCardsButton"))->isHidden());

    Key(*form_, Qt::Key_Right);
    EXPECT_EQ(keyboard.FocusSlot(), 12) << "nothing lies right of slot 12 any more";
}

TEST_F(KeyboardTest, TabStillReachesAddCardsAndAltStillOpensTheMenu) {
    NewGame(*form_);
    form_->show();
    QApplication::setActiveWindow(form_.get());
    // Qt names a focus widget only while one of its windows is active, so the focus checks below
    // mean nothing before this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    QWidget* table = form_->TableWidget();
    auto* addCards = form_->findChild<QPushButton*>(QStringLiteral("addCardsButton"));
    EXPECT_EQ(table->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(QApplication::focusWidget(), table) << "the table takes the keys first";

    Key(*form_, Qt::Key_Down);
    EXPECT_TRUE(Keyboard(*form_).MarkVisible());
    // Grabbed while the table still has the focus, so that the later picture of the button differs
    // from it by the focus cue.
    const QImage unfocused = addCards->grab().toImage();
    QTest::keyClick(table, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), addCards);
    // A cue that shows: pixels inside the button's face turn from light to
    // dark, not only its outline changes tint.
    const QImage focused = addCards->grab().toImage();
    ASSERT_EQ(focused.size(), unfocused.size());
    int cue = 0;
    // Three pixels are cut off on each side to leave the outline out of the count; a change of
    // tint there would not satisfy the test.
    const QRect face = QRect(QPoint(0, 0), addCards->size()).adjusted(3, 3, -3, -3);
    // A difference of 128 is half of the grey scale, so a slight shade does not count as a cue,
    // and the check below wants at least forty such pixels.
    for (int y = face.top(); y <= face.bottom(); ++y)
        for (int x = face.left(); x <= face.right(); ++x)
            if (std::abs(qGray(focused.pixel(x, y)) - qGray(unfocused.pixel(x, y))) >= 128) ++cue;
    EXPECT_GE(cue, 40) << "a visible focus cue on Add cards";
    EXPECT_FALSE(Keyboard(*form_).MarkVisible()) << "the keys have gone to the button";
    QTest::keyClick(addCards, Qt::Key_Tab);
    // Two Tabs come back to the table, so it and the button are the whole round and no other
    // widget of the window takes the focus in between.
    EXPECT_EQ(QApplication::focusWidget(), table);

    auto* game = form_->findChild<QMenu*>(QStringLiteral("gameMenu"));
    QTest::keyClick(table, Qt::Key_G, Qt::AltModifier);
    EXPECT_TRUE(game->isVisible()) << "Alt+G opens the Game menu";
    // An open menu takes the keyboard and mouse for itself, so it is closed before the test ends.
    game->close();
}

// The keys every desktop's games have: Ctrl+N and F2 deal, Ctrl+Q quits, F1 opens the help,
// from the table that plays the arrow keys, Space and Enter. The menus show them beside the
// designed captions, and no other item or key of the window has them.
TEST_F(KeyboardTest, DesktopKeysDealQuitAndHelpFromTheTable) {
    // The dialog lives on the stack of this test although form_ is its parent. It is destroyed
    // first and takes itself off the parent's list, so the window does not delete it a second
    // time.
    HelpWindow help(form_.get());
    MainWindow::DialogMakers dialogs;
    dialogs.help = [&help] { return &help; };
    form_->SetDialogs(dialogs);
    form_->show();
    QApplication::setActiveWindow(form_.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    QWidget* table = form_->TableWidget();
    table->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), table);

    // The order of the keys matters: the first one is what the menu shows beside the caption, so
    // New game shows Ctrl+N and not F2.
    const struct {
        const char* item;
        const char* menu;
        const char* caption;
        QList<QKeySequence> keys;
    } items[] = {
        {"newGame",
         "gameMenu",
         "&New game",
         {QKeySequence(Qt::CTRL | Qt::Key_N), QKeySequence(Qt::Key_F2)}},
        {"exit", "gameMenu", "&Exit", {QKeySequence(Qt::CTRL | Qt::Key_Q)}},
        {"help", "helpMenu", "&Help", {QKeySequence(Qt::Key_F1)}},
    };
    for (const auto& item : items) {
        QAction* action = form_->findChild<QAction*>(QLatin1String(item.item));
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), QLatin1String(item.caption)) << item.item;
        EXPECT_EQ(action->shortcuts(), item.keys) << item.item;
        // What the menu shows, and a screen reader reads, beside the caption.
        auto* menu = form_->findChild<QMenu*>(QLatin1String(item.menu));
        QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(menu);
        ASSERT_NE(shown, nullptr);
        const int index = static_cast<int>(menu->actions().indexOf(action));
        ASSERT_GE(index, 0);
        // A menu's accessible children follow the order of its actions, so the action's index
        // finds the matching item. The key is compared in its native spelling, which is the form a
        // player sees.
        EXPECT_EQ(shown->child(index)->text(QAccessible::Accelerator),
                  item.keys.first().toString(QKeySequence::NativeText))
            << item.item;
    }
    // Each key reaches one item, and none is a key the table plays with.
    std::map<QString, QString> owners;
    for (const QAction* action : form_->findChildren<QAction*>())
        for (const QKeySequence& key : action->shortcuts()) {
            // The map goes from a key to the item that owns it. emplace leaves an existing entry
            // alone and reports false, so the message can name both the first owner and the one
            // that repeats the key.
            const auto [it, fresh] = owners.emplace(key.toString(), action->objectName());
            EXPECT_TRUE(fresh) << key.toString().toStdString() << ": " << it->second.toStdString()
                               << " and " << action->objectName().toStdString();
        }
    for (const char* tableKey : {"Left", "Right", "Up", "Down", "Space", "Return", "Enter"})
        EXPECT_EQ(owners.count(QLatin1String(tableKey)), 0u) << tableKey;

    // Ctrl+N deals; F2 in a game asks first, as the menu item does.
    Key(*form_, Qt::Key_N, Qt::ControlModifier);
    ASSERT_TRUE(form_->State().GameInProgress());
    const std::uint32_t first = form_->State().Deal;
    // No game was in progress, so Ctrl+N had nothing to ask; the next deal does ask, and finds its
    // answer queued.
    EXPECT_TRUE(prompter_.questions.isEmpty());
    prompter_.answers = {true};
    table->setFocus();
    Key(*form_, Qt::Key_F2);
    EXPECT_EQ(prompter_.questions, QStringList{MessageText(kMsgAbortGame)});
    // A new deal number shows that the "yes" led to a fresh game and that F2 did more than ask.
    EXPECT_NE(form_->State().Deal, first);

    // F1: the help window.
    bool helped = false;
    // The help is modal, so the key press below does not return until it closes. The timer fires
    // inside the dialog's own event loop, notes that the help is the active modal window and
    // closes it; without that the test would wait for ever.
    QTimer::singleShot(0, [&] {
        helped = QApplication::activeModalWidget() == &help;
        help.close();
    });
    table->setFocus();
    Key(*form_, Qt::Key_F1);
    EXPECT_TRUE(helped);
    // Back at the table, as the window manager activates it (the offscreen platform does not).
    QApplication::setActiveWindow(form_.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));

    // Ctrl+Q goes through the closing rule: No keeps the game and the window.
    prompter_.questions.clear();
    prompter_.answers = {false};
    table->setFocus();
    Key(*form_, Qt::Key_Q, Qt::ControlModifier);
    // The list was cleared above, so this is the question that Ctrl+Q itself raised, the same one
    // as for a new game.
    EXPECT_EQ(prompter_.questions, QStringList{MessageText(kMsgAbortGame)});
    EXPECT_TRUE(form_->isVisible());
    prompter_.answers = {true};
    Key(*form_, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(form_->isVisible());
    // The window still holds a function that refers to the local help window, so it is taken away
    // before that object goes out of scope.
    form_->SetDialogs({});
}

// --- screen readers ---

struct Heard {
    QAccessible::Event type;
    int slot;  // 0: the table or another object
    // Filled for StateChanged events and left empty for others. A set bit says that this state
    // changed, not that it is now on: selecting and deselecting a card both set changed.selected.
    QAccessible::State changed;
};
// The listener is a plain function and cannot carry a test object with it, so what it hears is
// kept in a static list. The list outlives each test, and SetUp empties it.
std::vector<Heard>& HeardEvents() {
    static std::vector<Heard> heard;
    return heard;
}
// Receives the table's accessibility events and notes them by slot, so that tests can ask what was
// said about a card.
void Listen(QAccessibleEvent* event) {
    QAccessibleInterface* iface = event->accessibleInterface();
    int slot = 0;
    // A list item's place in its parent gives the slot. indexOfChild answers -1 for an item the
    // table no longer has, which becomes slot 0, the same as for an event about the table itself.
    if (iface && iface->role() == QAccessible::ListItem && iface->parent())
        slot = iface->parent()->indexOfChild(iface) + 1;
    QAccessible::State changed;
    // changedStates() exists in the event class for state changes alone, so the type must be
    // checked before the cast.
    if (event->type() == QAccessible::StateChanged)
        changed = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates();
    HeardEvents().push_back({event->type(), slot, changed});
}

// Adds a recorder of accessibility events to the keyboard helpers. The list grows until it is
// cleared, so a test clears it just before the step whose events it wants to see.
class ScreenReaderTest : public KeyboardTest {
protected:
    void SetUp() override {
        // The base comes first, so events raised while it sets up are not recorded.
        KeyboardTest::SetUp();
        TableAccessibility::SetEventListener(Listen);
        HeardEvents().clear();
    }
    void TearDown() override {
        // Taken off before the base tears down, so that nothing it does reaches the list.
        TableAccessibility::SetEventListener(nullptr);
        KeyboardTest::TearDown();
    }
    // Qt owns the interface and gives the same one for the same widget each time, so it must not
    // be deleted here and may be compared by pointer.
    QAccessibleInterface* Table() const {
        return QAccessible::queryAccessibleInterface(form_->TableWidget());
    }
    // Looks at everything since the last clear and ignores order and number, so it cannot tell one
    // event from several.
    bool HeardAbout(int slot, QAccessible::Event type) const {
        for (const Heard& heard : HeardEvents())
            if (heard.slot == slot && heard.type == type) return true;
        return false;
    }
    // True when the selection of the slot changed either way; whether the card is selected now has
    // to be read from the item's state.
    bool HeardSelectionOf(int slot) const {
        for (const Heard& heard : HeardEvents())
            if (heard.slot == slot && heard.type == QAccessible::StateChanged &&
                heard.changed.selected)
                return true;
        return false;
    }
};

TEST_F(ScreenReaderTest, TableListsOneNamedItemPerCard) {
    QAccessibleInterface* table = Table();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::List);
    EXPECT_EQ(table->text(QAccessible::Name), QStringLiteral("Cards on the table"));
    EXPECT_EQ(table->childCount(), 0) << "no cards before the first game";

    // Set before the cards are laid, so that their names use it. The names of cards in the third
    // colour then end up with "color 3", while the other two keep their words.
    form_->ChangeSettings().Set(Setting::FigureColor3,
                                0x123456);  // no colour name: its number instead
    LayFifteen();
    ASSERT_EQ(table->childCount(), 15);
    const struct {
        int slot;
        const char* name;
    } cases[] = {
        {1, "Slot 1: one rectangle, red, open"},       {2, "Slot 2: two ovals, green, solid"},
        {3, "Slot 3: three ovals, color 3, dotted"},   {7, "Slot 7: three waves, red, dotted"},
        {15, "Slot 15: three waves, color 3, dotted"},
    };
    for (const auto& c : cases) {
        QAccessibleInterface* item = table->child(c.slot - 1);
        ASSERT_NE(item, nullptr) << c.slot;
        EXPECT_EQ(item->role(), QAccessible::ListItem);
        EXPECT_EQ(item->text(QAccessible::Name), QString::fromUtf8(c.name));
        // Asking again must return the same object, not an equal copy; a screen reader holds on to
        // the items it has been given.
        EXPECT_EQ(item->parent(), table);
        EXPECT_EQ(table->indexOfChild(item), c.slot - 1);
        EXPECT_TRUE(item->state().selectable);
        EXPECT_FALSE(item->state().selected);
        // rect() and childAt() both use screen coordinates, so the middle of an item must lead
        // back to that item.
        const QPoint centre = item->rect().center();
        EXPECT_EQ(table->childAt(centre.x(), centre.y()), item);
    }
    EXPECT_EQ(table->child(15), nullptr);

    // Fewer cards, fewer items; the ones that went are announced.
    HeardEvents().clear();
    // Cuts the state down directly, without a judged group, so it is the repaint that has to
    // notice that three items have gone.
    form_->Play().ArrangeForTest().Table.resize(12);
    form_->PaintTable();
    EXPECT_EQ(table->childCount(), 12);
    // The event may be about the table or about the removed item, depending on how it is raised,
    // and either form will do.
    EXPECT_TRUE(HeardAbout(0, QAccessible::ObjectDestroyed) ||
                HeardAbout(13, QAccessible::ObjectDestroyed));
}

TEST_F(ScreenReaderTest, SelectionShowsInTheStateAndNameAndIsAnnounced) {
    LayFifteen();
    QAccessibleInterface* table = Table();
    QAccessibleInterface* four = table->child(3);
    ASSERT_NE(four, nullptr);
    // The card in slot 4 is 1232, and its digits stand for colour, number, filling and figure in
    // that order: 1 red, 2 two, 3 dotted, 2 ovals. The name speaks them in another order.
    EXPECT_EQ(four->text(QAccessible::Name), QStringLiteral("Slot 4: two ovals, red, dotted"));
    HeardEvents().clear();

    Click(*form_, 4);
    QCoreApplication::processEvents();  // the game records the selection after painting
    EXPECT_TRUE(four->state().selected);
    EXPECT_EQ(four->text(QAccessible::Name),
              QStringLiteral("Slot 4: two ovals, red, dotted, selected"));
    EXPECT_TRUE(HeardSelectionOf(4));
    // The word "selected" is part of the name, so picking a card changes its name as well as its
    // state, and both must be announced.
    EXPECT_TRUE(HeardAbout(4, QAccessible::NameChanged));
    // What a screen reader speaks as "selected".
    EXPECT_TRUE(HeardAbout(4, QAccessible::SelectionAdd));
    EXPECT_FALSE(HeardSelectionOf(5));

    // The screen reader's own toggle goes the way of a click.
    QAccessibleActionInterface* action = four->actionInterface();
    // This is how a screen reader acts on an item without a mouse or key event reaching the table.
    ASSERT_NE(action, nullptr);
    EXPECT_TRUE(action->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    HeardEvents().clear();
    action->doAction(QAccessibleActionInterface::toggleAction());
    QCoreApplication::processEvents();
    EXPECT_FALSE(four->state().selected);
    // The card has just been deselected; the selected bit is set here because that state changed.
    // SelectionRemove below tells the direction.
    EXPECT_TRUE(HeardSelectionOf(4));
    EXPECT_TRUE(HeardAbout(4, QAccessible::SelectionRemove));

    // A replaced card is announced by its new name.
    Click(*form_, 1);
    Click(*form_, 2);
    HeardEvents().clear();
    Click(*form_, 15);  // 1111, 2222, 3333: a KWINK among fifteen, removed
    QCoreApplication::processEvents();
    EXPECT_EQ(table->childCount(), 12);
    // Slot 1 still has an item after the removal but holds another card, so its change has to be
    // heard as a new name and not as a new item.
    EXPECT_TRUE(HeardAbout(1, QAccessible::NameChanged));
    EXPECT_FALSE(table->child(0)->state().selected);
}

TEST_F(ScreenReaderTest, KeyboardFocusIsTheFocusedItem) {
    LayFifteen();
    form_->show();
    QApplication::setActiveWindow(form_.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    form_->TableWidget()->setFocus();
    QAccessibleInterface* table = Table();
    HeardEvents().clear();
    // From slot 1 this takes four keys: one to show the mark, then Right, Right and Down.
    MoveTo(*form_, 8);
    EXPECT_TRUE(table->child(7)->state().focused);
    EXPECT_FALSE(table->child(0)->state().focused);
    // Compared by pointer: the focus child must be the very item that the table lists at that
    // place.
    EXPECT_EQ(table->focusChild(), table->child(7));
    EXPECT_TRUE(HeardAbout(8, QAccessible::Focus));
}

TEST_F(ScreenReaderTest, NamesFollowTheLanguage) {
    LayFifteen();
    Click(*form_, 4);
    QAccessibleInterface* table = Table();
    // The labels are named StatusPanel0 to StatusPanel4, so the panel number is the index into the
    // word lists below.
    const auto panelDescription = [this](int panel) {
        auto* label = form_->findChild<QLabel*>(QStringLiteral("StatusPanel%1").arg(panel));
        return QAccessible::queryAccessibleInterface(label)->text(QAccessible::Description);
    };
    const QStringList english = {"Finds", "Misses", "Cards left", "Hint", "Playing time"};
    for (int panel = 0; panel < 5; ++panel) EXPECT_EQ(panelDescription(panel), english[panel]);

    HeardEvents().clear();
    ASSERT_EQ(LoadLanguageModule(QStringLiteral(TRYNGO_DUTCH_MODULE)), ModuleLoad::Loaded);
    // The widgets hear of a new language through posted events, so the texts are old until these
    // have run.
    QCoreApplication::processEvents();
    EXPECT_EQ(table->child(3)->text(QAccessible::Name),
              QString::fromUtf8("Vak 4: twee ovalen, rood, gestippeld, geselecteerd"));
    // The third colour was not changed in this test, so it is read by its name, "paars", and not
    // by a number.
    EXPECT_EQ(table->child(2)->text(QAccessible::Name),
              QString::fromUtf8("Vak 3: drie ovalen, paars, gestippeld"));
    EXPECT_EQ(table->text(QAccessible::Name), QStringLiteral("Kaarten op tafel"));
    EXPECT_TRUE(table->child(3)->state().selected);
    EXPECT_TRUE(HeardAbout(4, QAccessible::NameChanged)) << "a screen reader hears of it";
    const QStringList dutch = {"Gevonden", "Missers", "Kaarten over", "Hint", "Speeltijd"};
    for (int panel = 0; panel < 5; ++panel) EXPECT_EQ(panelDescription(panel), dutch[panel]);

    // A loaded module counts for the whole process. Unloading it restores the built-in English for
    // the check below and for later tests.
    UnloadLanguageModule();
    QCoreApplication::processEvents();
    EXPECT_EQ(table->child(3)->text(QAccessible::Name),
              QStringLiteral("Slot 4: two ovals, red, dotted, selected"));
}

QLabel* Panel(const MainWindow& form, int panel) {
    return form.findChild<QLabel*>(QStringLiteral("StatusPanel%1").arg(panel));
}

TEST_F(ScreenReaderTest, StatusBarReadsWhatItShows) {
    auto* bar = form_->findChild<QWidget*>(QStringLiteral("statusBar"));
    QAccessibleInterface* status = QAccessible::queryAccessibleInterface(bar);
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->role(), QAccessible::StatusBar);

    LayFifteen();
    GameState& state = form_->Play().ArrangeForTest();
    state.FoundCount = 3;
    state.MissCount = 1;
    // The panel shows how many cards are left and not which, so 54 copies of one card will do.
    state.Deck = QStringList(54, QStringLiteral("1111"));
    // Eleven seconds past four minutes, 251000 ms; the Tick below adds one second, so the panel
    // must read 0:04:12.
    state.PlayingTimeMs = (4 * 60 + 11) * 1000;
    state.HintCount = 1;
    // With one second left before a hint, the same Tick that moves the clock also raises the count
    // from 1 to 2.
    state.HintCountdown = 1;
    form_->ChangeSettings().Set(Setting::Hints, true);
    form_->UpdateStatusBar();
    form_->Tick();  // a second on, and the second hint
    ASSERT_TRUE(form_->StatusPanelText(3).startsWith(QStringLiteral("Hint 2: ")));

    // The text of the hint row is read from the panel itself, because its start was checked just
    // above and the rest depends on the cards.
    const struct {
        int panel;
        QString name;
        const char* description;
    } cases[] = {
        {0, QStringLiteral("Kwinks: 3"), "Finds"},
        {1, QStringLiteral("No Kwink: 1"), "Misses"},
        {2, QStringLiteral("Cards left: 54"), "Cards left"},
        {3, form_->StatusPanelText(3), "Hint"},
        {4, QStringLiteral("Playing time: 0:04:12"), "Playing time"},
    };
    for (const auto& c : cases) {
        QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(Panel(*form_, c.panel));
        ASSERT_NE(panel, nullptr) << c.panel;
        EXPECT_EQ(panel->parent(), status) << c.panel;
        EXPECT_EQ(panel->role(), QAccessible::StaticText) << c.panel;
        EXPECT_EQ(panel->text(QAccessible::Name), c.name) << c.panel;
        // The row's own text guards against a panel and its name being wrong together; this line
        // guards against their drifting apart.
        EXPECT_EQ(panel->text(QAccessible::Name), form_->StatusPanelText(c.panel)) << c.panel;
        EXPECT_EQ(panel->text(QAccessible::Description), QString::fromLatin1(c.description));
    }
}

// News reaches a screen reader as a notification that shows; each showing is
// one piece of news heard.
class NewsTest : public ScreenReaderTest {
protected:
    // Notes the label's text each time it is shown. A new text on a label that stays visible is
    // not counted, while the same text shown a second time is, which is how a repeated miss can be
    // told apart.
    struct ShowCounter : QObject {
        bool eventFilter(QObject* watched, QEvent* event) override {
            // The cast holds because the filter is installed on the notice label alone. The text
            // is read at the moment of showing, so it has to be set before the label is shown.
            if (event->type() == QEvent::Show) heard << static_cast<QLabel*>(watched)->text();
            return false;
        }
        QStringList heard;
    };

    void SetUp() override {
        ScreenReaderTest::SetUp();
        notice_ = form_->findChild<QLabel*>(QStringLiteral("StatusNotice"));
        ASSERT_NE(notice_, nullptr);
        notice_->installEventFilter(&news_);
        form_->ChangeSettings().Set(Setting::Sounds, false);
        form_->ChangeSettings().Set(Setting::Hints, true);
        // A child gets its Show event only when the window around it is visible; without this the
        // counter would hear nothing.
        form_->show();
        LayFifteen();
    }
    // Clicks the slots in the order given, which matters where the find is replaced, and then runs
    // the events the clicks have posted, so that the news has been told when it returns.
    void Judge(std::initializer_list<int> picked) {
        for (int slot : picked) Click(*form_, slot);
        QCoreApplication::processEvents();
    }
    void HintDue() {
        // One second to go, so the Tick that follows gives the hint at once. The playing time
        // moves on by that second too.
        form_->Play().ArrangeForTest().HintCountdown = 1;
        form_->Tick();
    }

    QLabel* notice_ = nullptr;
    ShowCounter news_;
};

TEST_F(NewsTest, NotificationIsHiddenAndTakesNoRoom) {
    QAccessibleInterface* notice = QAccessible::queryAccessibleInterface(notice_);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->role(), QAccessible::Notification);
    EXPECT_EQ(notice->parent()->role(), QAccessible::StatusBar);
    EXPECT_TRUE(notice_->isHidden()) << "no news before the first";
    HintDue();
    EXPECT_TRUE(notice_->isVisible());
    EXPECT_EQ(notice->text(QAccessible::Name), form_->StatusPanelText(3));
    // The label has to count as visible to be announced and yet must not change the window, so it
    // is shown with an empty size.
    EXPECT_TRUE(notice_->size().isEmpty()) << "nothing to see on the screen";
    EXPECT_TRUE(notice_->testAttribute(Qt::WA_TransparentForMouseEvents));
}

// A screen reader connects a moment after the window shows: news told before
// then is told again once, when it does, and nothing told while it listened is.
TEST_F(NewsTest, NewsToldBeforeAScreenReaderListensIsToldAgainWhenItDoes) {
    // The test depends on starting without a listener; otherwise the first hint would count as
    // heard and would not be told again.
    ASSERT_FALSE(QAccessible::isActive());
    HintDue();
    const QString hint = form_->StatusPanelText(3);
    ASSERT_EQ(news_.heard, QStringList{hint});
    // Told again once the event loop runs: Qt puts the program on the accessibility bus only
    // after telling of the activation, and news told before would go nowhere.
    QAccessible::setActive(true);
    EXPECT_EQ(news_.heard, QStringList{hint}) << "not while the program is not on the bus yet";
    QCoreApplication::processEvents();
    EXPECT_EQ(news_.heard, QStringList({hint, hint}));
    const auto activate = [] {
        QAccessible::setActive(true);
        QCoreApplication::processEvents();
    };
    QAccessible::setActive(false);
    activate();
    // The news was told again at the first activation, so turning the listening off and on does
    // not bring it back.
    EXPECT_EQ(news_.heard.size(), 2) << "told again only once";
    news_.heard.clear();
    HintDue();
    // The listening is on at this point, after activate(), so this hint counts as heard.
    ASSERT_EQ(news_.heard.size(), 1);
    QAccessible::setActive(false);
    activate();
    EXPECT_EQ(news_.heard.size(), 1) << "heard while one listened: not again";
    // Whether accessibility is active holds for the whole process, so it is switched off again for
    // the tests that follow.
    QAccessible::setActive(false);
}

TEST_F(NewsTest, FindMissAndHintAreHeardWithoutMessagesAndOnlyThen) {
    for (bool quiet : {true, false}) {
        SCOPED_TRACE(quiet ? "messages off" : "messages on");
        form_->ChangeSettings().Set(Setting::Quiet, quiet);
        news_.heard.clear();
        prompter_.informations.clear();
        // LayFifteen does not put the counts back, so the second pass starts from what the first
        // one left: two misses and one find. The expected texts count on from these values.
        const int misses = form_->State().MissCount;
        const int finds = form_->State().FoundCount;

        Judge({1, 2, 3});  // 1111, 2222, 3332: no KWINK
        Judge({1, 2, 3});  // the same miss again is heard again
        HintDue();
        const QString hint = form_->StatusPanelText(3);
        form_->UpdateStatusBar();  // a rewrite without a judged group tells nothing
        form_->Tick();             // nor does a tick without a hint
        LayFifteen();
        Judge({1, 2, 15});  // 1111, 2222, 3333: a KWINK

        const QString miss1 =
            MessageText(kMsgNotAKwink) + QStringLiteral(" No Kwink: %1").arg(misses + 1);
        const QString miss2 =
            MessageText(kMsgNotAKwink) + QStringLiteral(" No Kwink: %1").arg(misses + 2);
        const QString found = QStringLiteral("KWINK! Kwinks: %1").arg(finds + 1);
        if (quiet) {
            EXPECT_EQ(news_.heard, (QStringList{miss1, miss2, hint, found}));
            EXPECT_TRUE(prompter_.informations.isEmpty());
        } else {
            // A hint has no message box, so it is news in both modes. The two misses and the find
            // each have one, which makes the three informations below.
            EXPECT_EQ(news_.heard, QStringList{hint}) << "the message boxes tell the rest";
            EXPECT_EQ(prompter_.informations.size(), 3);
        }
    }

    // A new game puts the counts back: nothing to tell.
    news_.heard.clear();
    // Answers the question whether to give up the game in progress.
    prompter_.answers.push_back(true);
    NewGame(*form_);
    EXPECT_TRUE(news_.heard.isEmpty());
}

// News of what no focus or state change tells: the card the keys stay on,
// cards dealt, and the result of a game with its last question.
class DetailPrompter : public ScriptedPrompter {
public:
    // Notes the spoken detail and passes the question to Confirm, so the base class still records
    // it and answers it.
    bool ConfirmWithDetail(const QString& text, const QString& spokenDetail) override {
        details.append(spokenDetail);
        return Confirm(text);
    }
    QStringList details;
};

TEST_F(NewsTest, AnArrowThatMovesNothingNamesTheCardItStaysOn) {
    QApplication::setActiveWindow(form_.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    form_->TableWidget()->setFocus();
    const QString one = SlotName(1, form_->State(), form_->Settings());
    news_.heard.clear();
    Key(*form_, Qt::Key_Right);  // the first arrow only shows the mark
    Key(*form_, Qt::Key_Left);   // nothing left of slot 1
    Key(*form_, Qt::Key_Up);     // nor above it
    Key(*form_, Qt::Key_Right);  // slot 4: its focus tells of it
    // Slot 1 is named three times: when the mark appears, at Left and at Up. The move to slot 4
    // adds nothing, since its focus event already tells of it.
    EXPECT_EQ(news_.heard, (QStringList{one, one, one}));
    EXPECT_TRUE(HeardAbout(4, QAccessible::Focus));
}

TEST_F(NewsTest, DealtCardsAreNamedAfterTheFindOrAloneAfterAddCards) {
    // Builds the expected text from the state as it is when called, so it has to be called after
    // the cards were dealt. The names follow the order of the slots passed in.
    const auto named = [this](std::initializer_list<int> dealt) {
        QStringList names;
        for (int slot : dealt) names << SlotName(slot, form_->State(), form_->Settings());
        return QStringLiteral("New cards: ") + names.join(QStringLiteral("; "));
    };
    GameState& state = form_->Play().ArrangeForTest();
    for (bool quiet : {true, false}) {
        SCOPED_TRACE(quiet ? "messages off" : "messages on");
        form_->ChangeSettings().Set(Setting::Quiet, quiet);
        state.Table = {"1111", "2222", "3333", "1232", "2313", "3121",
                       "1333", "2112", "3223", "1213", "2331", "3132"};
        state.Deck = {"1122", "2211", "3311", "1112", "1121", "1211"};
        // Put back in each pass, so that the expected count is 1 both times.
        state.FoundCount = 0;
        form_->PaintTable();
        news_.heard.clear();
        // The picking order decides where the new cards go. The deck gives 1122 to slot 3, then
        // 2211 to slot 1 and 3311 to slot 2, which is the order checked below. The news still
        // names them by slot: 1, 2, 3.
        Judge({3, 1, 2});
        ASSERT_EQ(state.Table.mid(0, 3), (QStringList{"2211", "3311", "1122"}));
        const QString dealt = named({1, 2, 3});
        EXPECT_EQ(news_.heard,
                  QStringList{quiet ? QStringLiteral("KWINK! Kwinks: 1. ") + dealt : dealt});
    }

    // No KWINK among these twelve: "Add cards" deals three and only they are news.
    state.Table = {"1111", "1112", "1121", "1122", "1211", "1212",
                   "1221", "1222", "2111", "2112", "2121", "2122"};
    // Dealt from the front of the deck: 3333 to slot 13, 3332 to slot 14 and 3331 to slot 15. They
    // differ in the last digit alone, the figure, hence waves, ovals and rectangles in the text.
    state.Deck = {"3333", "3332", "3331"};
    form_->PaintTable();
    news_.heard.clear();
    form_->AddCards();
    QCoreApplication::processEvents();
    ASSERT_EQ(state.Table.size(), 15);
    EXPECT_EQ(news_.heard,
              QStringList{QStringLiteral(
                  "New cards: Slot 13: three waves, purple, dotted; Slot 14: three "
                  "ovals, purple, dotted; Slot 15: three rectangles, purple, dotted")});
}

// Cards dealt beside fifteen without a KWINK are news, items of the table and places the
// arrow keys reach, as any other; the items go again with the cards.
TEST_F(NewsTest, CardsBeyondFifteenAreHeardListedAndReachedByKeys) {
    const QStringList twenty = tryngo::testing::TwentyWithoutKwink();
    GameState& state = form_->Play().ArrangeForTest();
    state.Table = twenty.mid(0, 15);
    // The three cards after the first fifteen come from the same set of twenty, so eighteen cards
    // still hold no KWINK. The last three stay in the deck and keep it from running out.
    state.Deck = twenty.mid(15, 3) + QStringList{"1111", "1112", "1113"};
    state.Selection.clear();
    form_->PaintTable();
    QAccessibleInterface* table = Table();
    ASSERT_EQ(table->childCount(), 15);
    news_.heard.clear();
    HeardEvents().clear();
    form_->AddCards();
    QCoreApplication::processEvents();
    ASSERT_EQ(state.Table.size(), 18);
    QStringList names;
    for (int slot : {16, 17, 18}) names << SlotName(slot, state, form_->Settings());
    EXPECT_EQ(news_.heard, QStringList{QStringLiteral("New cards: ") + names.join("; ")});
    ASSERT_EQ(table->childCount(), 18);
    for (int slot : {16, 17, 18}) {
        // A new item must be announced as well as listed, or a screen reader that has already read
        // the table would not know of it.
        EXPECT_TRUE(HeardAbout(slot, QAccessible::ObjectCreated)) << slot;
        QAccessibleInterface* item = table->child(slot - 1);
        ASSERT_NE(item, nullptr) << slot;
        EXPECT_EQ(item->text(QAccessible::Name), SlotName(slot, state, form_->Settings()));
        const QPoint centre = item->rect().center();
        EXPECT_EQ(table->childAt(centre.x(), centre.y()), item) << slot;
    }

    // The keys walk onto the new column and select there.
    form_->TableWidget()->setFocus();
    MoveTo(*form_, 13);
    Key(*form_, Qt::Key_Right);
    // Slot 13 is the top of the fifth column, so Right leads to the top of the sixth, 13 + 3 = 16,
    // and the Down that follows reaches 17.
    EXPECT_EQ(Keyboard(*form_).FocusSlot(), 16);
    Key(*form_, Qt::Key_Down);
    Key(*form_, Qt::Key_Space);
    EXPECT_EQ(state.Selection, QStringList{"17"});
    const QRect mark = form_->Layout().FocusMarkRect(17);
    // Uses the form's current layout, since the table has grown by a column; the mark of the new
    // column must fit inside the widened widget and not be cut off.
    EXPECT_TRUE(QRect(QPoint(0, 0), form_->TableWidget()->size()).contains(mark));
    // Takes slot 17 out of the selection again, so that the three clicks below make up the whole
    // group.
    Key(*form_, Qt::Key_Space);

    // A KWINK among them goes, and the table is fifteen again.
    state.Table[17] = tryngo::testing::Third(state.Table.at(0), state.Table.at(1));
    form_->PaintTable();
    Judge({1, 2, 18});
    ASSERT_EQ(state.Table.size(), 15);
    EXPECT_EQ(table->childCount(), 15);
    EXPECT_EQ(table->child(15), nullptr);
    EXPECT_EQ(form_->TableWidget()->width(), 659 + 130) << "fifteen without a KWINK again";
}

TEST_F(NewsTest, TheEndOfAGameTellsItsResultWithTheQuestionAndNewGameForgetsOldNews) {
    DetailPrompter prompter;
    // Stands in for the fixture's prompter until the test ends, because the spoken detail of the
    // last question has to be recorded.
    ScopedPrompter scoped(prompter);
    form_->ChangeSettings().Set(Setting::Quiet, true);
    GameState& state = form_->Play().ArrangeForTest();
    // The whole table is one KWINK and the deck is empty, so judging it ends the game.
    state.Table = {"1111", "2222", "3333"};
    state.Deck.clear();
    state.FoundCount = 4;
    state.MissCount = 2;
    // 187000 ms, spoken as 0:03:07. No Tick runs in this test, so the time stays as set.
    state.PlayingTimeMs = (3 * 60 + 7) * 1000;
    form_->PaintTable();
    form_->UpdateStatusBar();
    news_.heard.clear();
    Judge({1, 2, 3});
    EXPECT_EQ(prompter.questions, QStringList{MessageText(kMsgDealAgain)});
    EXPECT_EQ(prompter.details,
              QStringList{QStringLiteral("Game over: 5 found, 2 missed, playing time 0:03:07")});
    // The find alone is news. The result of the game goes with the question as its detail and is
    // not told a second time here.
    EXPECT_EQ(news_.heard, QStringList{QStringLiteral("KWINK! Kwinks: 5")});
    EXPECT_TRUE(notice_->isVisible());

    // Old news goes with a new game, and with a change of language.
    NewGame(*form_);
    EXPECT_TRUE(notice_->isHidden());
    Judge({1, 2, 3});  // most likely a miss on a fresh deal; news either way
    EXPECT_TRUE(notice_->isVisible());
    ASSERT_EQ(LoadLanguageModule(QStringLiteral(TRYNGO_DUTCH_MODULE)), ModuleLoad::Loaded);
    // Delivers the language change and no other posted events, so it is this change that takes the
    // old news away.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_TRUE(notice_->isHidden());
    // Sixteen characters cover the first word, fifteen letters, and the space after it; that is
    // enough to tell the language without fixing the whole sentence.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form_->TableWidget())
                  ->text(QAccessible::Description)
                  .left(16),
              QStringLiteral("Pijltjestoetsen "))
        << "the keys are told in the player's language";
    UnloadLanguageModule();
}

TEST(ColorNames, KnownColoursByValueOtherwiseByNumber) {
    // The lowest byte of a value is red and the highest of the three is blue: 0x0000FF is red and
    // 0xFF0000 is blue. Only an exact match has a name, so 0x0000FE, one step away from red, is
    // read as "color 1", with the number passed in.
    const struct {
        ColorValue value;
        int number;
        const char* name;
    } cases[] = {
        {0x0000FF, 1, "red"},     {0x008000, 2, "green"}, {0x800080, 3, "purple"},
        {0x000000, 1, "black"},   {0xFFFFFF, 2, "white"}, {0x808000, 3, "teal"},
        {0x00FFFF, 1, "yellow"},  {0xFF0000, 2, "blue"},  {0x0000FE, 1, "color 1"},
        {0x123456, 3, "color 3"}, {0xFF0000FF, 1, "red"},  // bits above the 24 do not count
    };
    for (const auto& c : cases)
        EXPECT_EQ(ColorName(c.value, c.number), QString::fromLatin1(c.name)) << c.name;
}

// A player who cannot tell the safe colours apart by sight hears their names.
TEST(ColorNames, TheColourBlindSafeSetIsNamedInEveryLanguage) {
    // The set is indexed by colour number from 1 to 3, while the names below count from 0, hence
    // the colour - 1 in the comparison.
    const auto safe = FigureColorsOf(ColorSet::ColorBlindSafe);
    const struct {
        const char* module;  // nullptr: the built-in English texts
        const char* names[3];
    } cases[] = {
        {nullptr, {"blue", "orange", "black"}},
        {TRYNGO_DUTCH_MODULE, {"blauw", "oranje", "zwart"}},
        {TRYNGO_GERMAN_MODULE, {"blau", "orange", "schwarz"}},
        {TRYNGO_FRENCH_MODULE, {"bleu", "orange", "noir"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.module ? c.module : "built-in");
        if (c.module) {
            ASSERT_EQ(LoadLanguageModule(QString::fromUtf8(c.module)), ModuleLoad::Loaded);
        }
        for (int colour = 1; colour <= 3; ++colour)
            EXPECT_EQ(ColorName(safe[colour], colour), QString::fromUtf8(c.names[colour - 1]));
        // Returns to the built-in texts, so that neither the next case nor a later test reads the
        // words of this one.
        UnloadLanguageModule();
    }
}

}  // namespace
