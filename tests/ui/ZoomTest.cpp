// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Zoom steps and full screen: the steps a screen can show, the window at each
// step, the `[Window] Zoom` key, and the hit test, focus mark and screen-reader
// boxes following the table's scale.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "AssembledWindow.h"
#include "FileBytes.h"
#include "FocusMark.h"
#include "Random.h"
#include "ScriptedPrompter.h"
#include "TableKeyboard.h"
#include "TableLayout.h"
#include "ZoomSteps.h"

using namespace tryngo;

namespace {

// Room for every step, and a laptop's 1366 x 768 with a panel.
const QRect kLargeScreen(0, 0, 3840, 2160);
// The height is what limits this screen: 1366 across would hold the table at 200, but 740 down
// stops it at 125, as the cases of the first test show.
const QRect kSmallScreen(0, 0, 1366, 740);

// The widths 2636 and 2635 sit on either side of a limit: 2636 is 4 * 659, so one pixel less drops
// the answer from 400 to 300. A screen too small even for 100, such as 100 x 100, still gets 100,
// so the result is a usable step whatever the screen.
TEST(ZoomSteps, TheLargestStepIsTheLargestWholeWindowThatFits) {
    // The part of the window that does not zoom comes off the screen before the table is measured:
    // of 2036 down, 1996 are left, or 499 for each 100 percent at step 400.
    const QSize chrome(0, 40);
    const struct {
        QSize available;
        int largest;
    } cases[] = {
        {{3840, 2160}, 400}, {{2636, 2036}, 400}, {{2635, 2036}, 300}, {{1920, 1040}, 200},
        {{1366, 740}, 125},  {{1024, 768}, 125},  {{800, 600}, 100},   {{100, 100}, 100},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LargestFittingZoom(c.available, chrome), c.largest)
            << c.available.width() << "x" << c.available.height();
}

// The results agree with clamping first and looking for a step afterwards. 401 with room for 300
// becomes 300, which is a step, while 130 with room for 400 stays 130, which is none, and so falls
// back to 100 rather than to the nearest step.
TEST(ZoomSteps, AStoredZoomIsKeptClampedOrForgotten) {
    const struct {
        int stored, largest, expected;
    } cases[] = {
        {100, 400, 100}, {125, 400, 125}, {400, 400, 400},        {300, 200, 200},
        {400, 125, 125}, {130, 400, 100}, {0, 400, 100},          {-200, 400, 100},
        {99, 400, 100},  {401, 300, 300}, {2147483647, 200, 200},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StartingZoom(c.stored, c.largest), c.expected)
            << c.stored << " with room for " << c.largest;
}

// At either end the same zoom comes back instead of an error, so a caller can tell that there is
// no further step by comparing the result with what it passed in.
TEST(ZoomSteps, StepsGoUpAndDownWithinWhatFits) {
    EXPECT_EQ(NextZoom(100, 1, 400), 125);
    EXPECT_EQ(NextZoom(175, 1, 400), 200);
    EXPECT_EQ(NextZoom(300, 1, 400), 400);
    EXPECT_EQ(NextZoom(400, 1, 400), 400);
    EXPECT_EQ(NextZoom(200, 1, 200), 200);
    EXPECT_EQ(NextZoom(400, -1, 400), 300);
    EXPECT_EQ(NextZoom(125, -1, 400), 100);
    EXPECT_EQ(NextZoom(100, -1, 400), 100);
    // Full screen is not bound to the steps: the scale is the smaller of the two ratios, here the
    // height's, and in the next line the width's. The doubles are compared exactly, so the
    // function has to do the same single division.
    EXPECT_EQ(FittingScale(QSize(3840, 2138)), 2138.0 / kTableHeight);
    EXPECT_EQ(FittingScale(QSize(1000, 2000)), 1000.0 / kTableWidth);
}

// Each test gets a window over an ini file in its own temporary folder, with a pinned random
// generator, a scripted prompter and a screen of the test's choosing. The window is not made in
// SetUp, because a test may first have to write the ini that the window reads as it opens.
class WindowZoomTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        // The generator is shared by the whole program and outlives the fixture, so TearDown has
        // to undo this or the next test would start with it pinned.
        Random::Shared().Pin(20240611);
    }
    void TearDown() override {
        // The window goes while the generator is still pinned and the prompter still in place.
        form_.reset();
        Random::Shared().Unpin();
    }
    QString IniPath() const { return dir_.filePath(QStringLiteral("Tryngo.ini")); }
    void Open(QRect screen = kLargeScreen) {
        // The rectangle is captured by value, since the window may ask for it long after Open has
        // returned. The new window is built before the old one is let go, so tests that open
        // several reset form_ first.
        form_ = std::make_unique<AssembledWindow>(IniPath(), [screen] { return screen; });
    }
    // Gives null for a name that does not exist, and the callers use the result unchecked, so a
    // renamed action ends the test run with a crash.
    QAction* Action(const char* name) const {
        return form_->findChild<QAction*>(QString::fromLatin1(name));
    }
    // Climbs from 100 one step at a time, as a player would. A value that is no step fails at the
    // end: 130 would be passed on the way from 125 to 150. The assertions leave only this helper,
    // not the test that called it.
    void ZoomTo(int zoom) {
        Action("actualSize")->trigger();
        while (form_->Zoom() < zoom) {
            const int before = form_->Zoom();
            Action("zoomIn")->trigger();
            // Without this check the loop would never end when the next step does not fit the
            // screen.
            ASSERT_GT(form_->Zoom(), before) << "cannot reach " << zoom;
        }
        ASSERT_EQ(form_->Zoom(), zoom);
    }
    // Opened without the text flag, so line ends reach the disk exactly as given. The file is
    // closed when the function returns, before a window can read it.
    void WriteIni(const QByteArray& bytes) {
        QFile file(IniPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray ReadIni() const {
        QFile file(IniPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Members go in reverse order: the window first, then the scoped prompter, then the prompter
    // it refers to, and the folder last. Keep form_ at the end.
    QTemporaryDir dir_;
    ScriptedPrompter prompter_;
    ScopedPrompter scoped_{prompter_};
    std::unique_ptr<MainWindow> form_;
};

TEST_F(WindowZoomTest, EveryStepKeepsAFixedWindowWithTheTableScaledAndTheBarsAsTheyWere) {
    Open();
    const int barHeight = MainWindow::kStatusBarHeight;
    const auto* statusBar = form_->findChild<QWidget*>(QStringLiteral("statusBar"));
    const auto* button = form_->findChild<QPushButton*>(QStringLiteral("addCardsButton"));
    // Frame of reference for all steps: what the window has above its central widget must not grow
    // with the table. It is measured before the first zoom, like the button's text size below.
    const int menuHeight = form_->size().height() - form_->centralWidget()->height();
    const int buttonText = button->font().pixelSize();
    Action("actualSize")->trigger();
    for (const int zoom : kZoomSteps) {
        SCOPED_TRACE(zoom);
        ZoomTo(zoom);
        // Worked out apart from the window, so the expected sizes do not come from the object
        // under test.
        const TableLayout layout(zoom / 100.0);
        EXPECT_EQ(form_->Layout().TableSize(), layout.TableSize());
        EXPECT_EQ(form_->TableWidget()->geometry(), QRect(QPoint(0, 0), layout.TableSize()));
        EXPECT_EQ(form_->Painter().BackBuffer().size(), layout.TableSize());
        EXPECT_EQ(form_->centralWidget()->size(), layout.TableSize() + QSize(0, barHeight));
        EXPECT_EQ(form_->size().height() - form_->centralWidget()->height(), menuHeight);
        EXPECT_EQ(form_->minimumSize(), form_->maximumSize()) << "not resizable";
        EXPECT_FALSE(form_->windowFlags() & Qt::WindowMaximizeButtonHint);
        EXPECT_EQ(statusBar->geometry(),
                  QRect(0, layout.TableSize().height(), layout.TableSize().width(), barHeight));
        EXPECT_EQ(button->geometry(), layout.AddCardsRect());
        // Computed from the size at 100 each time, so rounding does not add up over the steps: a
        // text of 11 pixels is 13.75 at 125 and becomes 14.
        EXPECT_EQ(button->font().pixelSize(), qRound(buttonText * zoom / 100.0));
    }
    // No step beyond the last, and back down one at a time.
    Action("zoomIn")->trigger();
    EXPECT_EQ(form_->Zoom(), 400);
    EXPECT_FALSE(Action("zoomIn")->isEnabled());
    Action("zoomOut")->trigger();
    EXPECT_EQ(form_->Zoom(), 300);
    Action("actualSize")->trigger();
    EXPECT_EQ(form_->Zoom(), 100);
    EXPECT_EQ(form_->centralWidget()->size(), QSize(kTableWidth, kTableHeight + barHeight));
    EXPECT_FALSE(Action("zoomOut")->isEnabled());
    // Every step also writes the ini file, so a failed write would have left an error here.
    EXPECT_TRUE(prompter_.errors.isEmpty());
}

TEST_F(WindowZoomTest, TheShortcutsAreTheUsualOnes) {
    Open();
    const struct {
        const char* action;
        QList<QKeySequence> keys;
    } cases[] = {
        {"zoomIn", {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}},
        {"zoomOut", {QKeySequence(Qt::CTRL | Qt::Key_Minus)}},
        {"actualSize", {QKeySequence(Qt::CTRL | Qt::Key_0)}},
        {"fullScreen", {QKeySequence(Qt::Key_F11)}},
    };
    // The order of the keys counts too: Qt shows the first one in the menu. Ctrl with the equals
    // key stands beside Ctrl with plus because many keyboards need Shift for a plus.
    for (const auto& c : cases) EXPECT_EQ(Action(c.action)->shortcuts(), c.keys) << c.action;
}

TEST_F(WindowZoomTest, ASmallScreenOffersOnlyTheStepsItCanShow) {
    Open(kSmallScreen);
    EXPECT_EQ(form_->LargestZoom(), 125);
    Action("zoomIn")->trigger();
    // The first trigger reaches 125; this one must change nothing.
    Action("zoomIn")->trigger();
    EXPECT_EQ(form_->Zoom(), 125);
    EXPECT_FALSE(Action("zoomIn")->isEnabled());
}

TEST_F(WindowZoomTest, TheZoomIsWrittenAloneInPlaceAndReadBackClamped) {
    // A comment, another section, a key after Zoom and Windows line ends are there to show that a
    // write leaves its surroundings alone.
    const QByteArray before =
        "; my settings\r\n[Colors]\r\nBackgroundColor=8421376\r\n[Window]\r\nZoom=100\r\n"
        "Other=kept\r\n";
    WriteIni(before);
    Open();
    ZoomTo(175);
    QByteArray expected = before;
    expected.replace("Zoom=100", "Zoom=175");
    EXPECT_EQ(ReadIni(), expected) << "only the one line changed";
    // The loop below rewrites the file, which no open window should still be using.
    form_.reset();

    const struct {
        QByteArray value;
        QRect screen;
        int zoom;
    } cases[] = {
        {"175", kLargeScreen, 175}, {"400", kLargeScreen, 400},  {"400", kSmallScreen, 125},
        {"130", kLargeScreen, 100}, {"-100", kLargeScreen, 100}, {"x", kLargeScreen, 100},
        {"", kLargeScreen, 100},    {"9999", kLargeScreen, 400},
    };
    for (const auto& c : cases) {
        WriteIni("[Window]\nZoom=" + c.value + "\n");
        Open(c.screen);
        EXPECT_EQ(form_->Zoom(), c.zoom) << c.value.toStdString();
        EXPECT_EQ(form_->Layout().Scale(), c.zoom / 100.0) << c.value.toStdString();
        // A clamped zoom stays in memory only. The 400 opened on the small screen shows as 125,
        // yet the file still says 400, so a larger screen gets it back.
        EXPECT_EQ(ReadIni(), "[Window]\nZoom=" + c.value + "\n") << "read, not written";
        form_.reset();
    }
}

TEST_F(WindowZoomTest, FullScreenShowsTheLargestTableCentredAndIsNotRemembered) {
    WriteIni("[Window]\nZoom=150\n");
    Open();
    form_->show();
    form_->activateWindow();
    // Window shortcuts work only in the active window, and the Escape below depends on one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    Action("fullScreen")->trigger();
    ASSERT_TRUE(form_->isFullScreen());
    EXPECT_TRUE(Action("fullScreen")->isChecked());
    EXPECT_FALSE(Action("zoomIn")->isEnabled());
    // Taken from the widget and not from kLargeScreen, because full screen covers the real screen
    // of the test platform.
    const QSize client = form_->centralWidget()->size();
    const QSize area(client.width(), client.height() - MainWindow::kStatusBarHeight);
    const QRect table = form_->TableWidget()->geometry();
    EXPECT_EQ(form_->Layout().Scale(), FittingScale(area));
    EXPECT_TRUE(table.width() == area.width() || table.height() == area.height());
    // One pixel of slack for integer halves: a table of 659 in an area of 800 starts at 70 and
    // ends at 728, so its centre is 399 and not 400.
    EXPECT_LE(std::abs(table.center().x() - area.width() / 2), 1);
    EXPECT_LE(std::abs(table.center().y() - area.height() / 2), 1);
    const auto* button = form_->findChild<QPushButton*>(QStringLiteral("addCardsButton"));
    EXPECT_EQ(button->geometry(), form_->Layout().AddCardsRect().translated(table.topLeft()));

    // Escape leaves it, as F11 does.
    QTest::keyClick(form_->TableWidget(), Qt::Key_Escape);
    EXPECT_FALSE(form_->isFullScreen());
    EXPECT_EQ(form_->Zoom(), 150);
    EXPECT_EQ(form_->Layout().Scale(), 1.5);
    EXPECT_EQ(form_->minimumSize(), form_->maximumSize());
    EXPECT_EQ(ReadIni(), "[Window]\nZoom=150\n");

    // Outside full screen the window takes no Escape: the table gets it.
    struct EscapeSeen : QObject {
        // Set only by a key press that reaches the table. A shortcut still active in the window
        // would take the key before that, and the flag would stay false.
        bool seen = false;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::KeyPress &&
                static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
                seen = true;
            return false;
        }
    } escape;
    form_->TableWidget()->installEventFilter(&escape);
    QTest::keyClick(form_->TableWidget(), Qt::Key_Escape);
    form_->TableWidget()->removeEventFilter(&escape);
    EXPECT_TRUE(escape.seen);
}

// The hit test, the keyboard's mark and the screen readers' boxes at a scale.
TEST_F(WindowZoomTest, ClicksMarkAndScreenReaderBoxesFollowTheScale) {
    Open();
    form_->findChild<QAction*>(QStringLiteral("newGame"))->trigger();
    QWidget* table = form_->TableWidget();
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(table);
    ASSERT_NE(list, nullptr);
    auto* keyboard = form_->findChild<TableKeyboard*>();
    ASSERT_NE(keyboard, nullptr);
    for (const int zoom : {125, 200, 400}) {
        SCOPED_TRACE(zoom);
        ZoomTo(zoom);
        const TableLayout layout(zoom / 100.0);
        // A click just inside a card's corner selects it; one just outside does not.
        for (const int slot : {1, 8, 12}) {
            const QRect card = layout.CardRect(slot);
            // One pixel out on both axes lands in the gap. The selection must be empty here, which
            // the last click of the previous round sees to.
            QTest::mouseClick(table, Qt::LeftButton, {}, card.topLeft() - QPoint(1, 1));
            EXPECT_TRUE(form_->State().Selection.isEmpty()) << slot;
            // bottomRight() of a QRect is the last pixel inside it, so this click still hits the
            // card.
            QTest::mouseClick(table, Qt::LeftButton, {}, card.bottomRight());
            EXPECT_EQ(form_->State().Selection, QStringList{QString::number(slot)}) << slot;
            EXPECT_EQ(keyboard->FocusSlot(), slot);
            // Clicking the card again at its opposite corner deselects it. So no more than one
            // card is ever selected and the check of three cards never starts.
            QTest::mouseClick(table, Qt::LeftButton, {}, card.topLeft() + QPoint(1, 1));
            EXPECT_TRUE(form_->State().Selection.isEmpty()) << slot;
        }
        // The mark around the focused card, in the scaled gaps.
        QTest::keyClick(table, Qt::Key_Right);
        ASSERT_TRUE(keyboard->MarkVisible());
        const int focus = keyboard->FocusSlot();
        // Pixels are looked up by layout coordinates, which match the image only at a device pixel
        // ratio of 1.
        const QImage shown = table->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRegion mark = FocusMarkRegion(layout, focus);
        EXPECT_EQ(mark.boundingRect(), layout.FocusMarkRect(focus));
        int black = 0;
        for (const QRect& r : mark)
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x) {
                    const QRgb pixel = shown.pixel(x, y);
                    // The mark has no blended edges at any scale: a single grey or card-coloured
                    // pixel fails.
                    ASSERT_TRUE(pixel == qRgb(0, 0, 0) || pixel == qRgb(255, 255, 255))
                        << x << "," << y;
                    black += pixel == qRgb(0, 0, 0);
                }
        // The least amount of black grows with the scale: 250 pixels at 125, 400 at 200 and 800 at
        // 400.
        EXPECT_GT(black, 200 * zoom / 100);
        // Each card's box for a screen reader or a magnifier.
        for (int slot = 1; slot <= 12; ++slot) {
            // Slots count from 1, children from 0.
            QAccessibleInterface* item = list->child(slot - 1);
            ASSERT_NE(item, nullptr);
            const QRect card = layout.CardRect(slot);
            EXPECT_EQ(item->rect(), QRect(table->mapToGlobal(card.topLeft()), card.size()));
            const QPoint centre = item->rect().center();
            // Compares pointers, so asking by place must give the very object that asking by index
            // gave.
            EXPECT_EQ(list->childAt(centre.x(), centre.y()), item) << slot;
        }
        QTest::mouseClick(table, Qt::LeftButton, {}, QPoint(1, 1));  // the mark goes
    }
}

}  // namespace
