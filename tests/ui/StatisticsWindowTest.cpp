// SPDX-FileCopyrightText: 2026 The Tryngo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics window over a small set of records, in English and Dutch; its Reset, its
// keyboard use, the notice about a records file it cannot read; and a game finished in the
// main window that shows up in it.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "FileBytes.h"
#include "GameRecorder.h"
#include "LanguageModules.h"
#include "MainWindow.h"
#include "MainWindowFixture.h"
#include "Prompts.h"
#include "Random.h"
#include "RecordsStore.h"
#include "ScriptedPrompter.h"
#include "StatisticsDialog.h"
#include "TablePainter.h"

using namespace tryngo;

namespace {

// Full deck: two games without hints (4:32 with 3 misses from before games had numbers, 3:10
// with 5 of deal 4242), a faster one with hints, an aborted one. Easy deck: one finished game, with
// hints. And a line nobody can read.
const QByteArray kFixture =
    "Tryngo records 1\n"
    "2026-12-01T20:00:00 finished full seconds=272 finds=27 misses=3 hints-shown=0 hints=off\n"
    "2026-12-02T21:30:00 finished full seconds=190 finds=25 misses=5 hints-shown=0 hints=off "
    "deal=4242\n"
    "2026-12-03T08:00:00 finished full seconds=120 finds=27 misses=0 hints-shown=6 hints=on\n"
    "2026-12-04T09:00:00 aborted full seconds=60 finds=3 misses=0 hints-shown=0 hints=off\n"
    "scribbled by hand\n"
    "2026-12-05T10:00:00 finished simple seconds=90 finds=9 misses=1 hints-shown=2 hints=on\n";

// The figure column of each deck as displayed, top to bottom. A test can compare all five texts of
// a deck in one expectation: games played, games finished, best time, average time, fewest misses.
struct Figures {
    QStringList full;
    QStringList simple;
};

// Takes the texts from the form itself rather than from the store, so a form that has not
// refreshed after a change shows up as a mismatch. The flag passed to FigureText picks the deck:
// false for full, true for simple.
Figures Read(const StatisticsDialog& form) {
    Figures figures;
    for (int row = 0; row < StatisticsDialog::kFigureRows; ++row) {
        figures.full << form.FigureText(row, false);
        figures.simple << form.FigureText(row, true);
    }
    return figures;
}

// Puts the row's vertical header in front of its cells, so each index is one higher than the
// table's column: 0 is the rank, 1 the date, 2 the time, 3 the misses and 4 the deal. Every cell
// in the row must have an item, as the pointers are used unchecked.
QStringList Row(const QTableWidget* table, int row) {
    QStringList cells{table->verticalHeaderItem(row)->text()};
    for (int c = 0; c < table->columnCount(); ++c) cells << table->item(row, c)->text();
    return cells;
}

// Gives each test its own temporary directory, a path for the records file and a scripted prompter
// in place of real boxes. The file is not created here: each test writes the content it needs
// before it builds the store.
class StatisticsWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath(QStringLiteral("Tryngo.records"));
    }
    // The language module is loaded for the whole process, not for one form. Unloading it here
    // also covers a test that an ASSERT ended halfway, so the next one starts in English.
    void TearDown() override {
        UnloadLanguageModule();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    // The path is captured by value, so the returned function stays usable without the fixture.
    // Both paths of the location are the same file.
    std::function<SettingsLocation()> Here() const {
        return [p = path_] { return SettingsLocation{p, p, false}; };
    }
    // The deck is "Full" or "Simple", matching the tables' object names. Any other text yields
    // null, which the callers do not check for.
    QTableWidget* Fastest(StatisticsDialog& form, const char* deck) {
        return form.findChild<QTableWidget*>(QStringLiteral("Fastest") + QLatin1String(deck));
    }

    // The order of these members matters: they are destroyed in reverse, so scoped_ goes before
    // the prompter_ it was given.
    QTemporaryDir dir_;
    QString path_;
    ScriptedPrompter prompter_;
    ScopedPrompter scoped_{prompter_};
};

}  // namespace

// Runs one form through both languages. The widget pointers fetched during the English half are
// used again in the Dutch half, so the form must change its texts in place and not rebuild its
// tables or group boxes.
TEST_F(StatisticsWindowTest, ShowsTheFiguresOfTheRecordsInEnglishAndDutch) {
    WriteBytes(path_, kFixture);
    RecordsStore store(Here());
    StatisticsDialog form(store);
    form.ShowRecords();

    EXPECT_EQ(form.windowTitle(), QStringLiteral("Statistics"));
    // All four games count as played and three as finished, but the times and misses leave out the
    // game with hints. The best is 190 s, or 3:10, and the average (272 + 190) / 2 = 231 s, or
    // 3:51. The fewest misses are 3, although the hinted game had 0. The unreadable line counts
    // nowhere.
    EXPECT_EQ(Read(form).full, (QStringList{"4", "3", "3:10", "3:51", "3"}));
    // The only game here was finished with hints, so it counts in the first two figures and leaves
    // the other three without a value.
    EXPECT_EQ(Read(form).simple, (QStringList{"1", "1", "none", "none", "none"}));
    QTableWidget* full = Fastest(form, "Full");
    // Only the two finished games without hints are ranked, quickest first. The hinted game's 120
    // s would otherwise have led the table.
    ASSERT_EQ(full->rowCount(), 2);
    // Dates in the short form of the language in force (the C locale is of no language),
    // with the year in full.
    EXPECT_EQ(Row(full, 0), (QStringList{"1", "12/2/2026 9:30 PM", "3:10", "5", "4242"}));
    // This record has no deal field, so its cell is empty rather than showing a zero.
    EXPECT_EQ(Row(full, 1), (QStringList{"2", "12/1/2026 8:00 PM", "4:32", "3", ""}));
    EXPECT_EQ(full->horizontalHeaderItem(3)->text(), QStringLiteral("Deal"));
    EXPECT_EQ(Fastest(form, "Simple")->rowCount(), 0);
    EXPECT_EQ(full->horizontalHeaderItem(0)->text(), QStringLiteral("Date"));
    const auto boxes = form.findChildren<QGroupBox*>();
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[0]->title(), QStringLiteral("Full game"));
    EXPECT_EQ(boxes[1]->title(), QStringLiteral("Easy game"));

    // No event loop runs in this test. The language change stays queued until sendPostedEvents
    // delivers it, and until then the form would still show English.
    ASSERT_EQ(LoadLanguageModule(QStringLiteral(TRYNGO_DUTCH_MODULE)), ModuleLoad::Loaded);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Statistieken"));
    EXPECT_EQ(Read(form).full, (QStringList{"4", "3", "3:10", "3:51", "3"}));
    EXPECT_EQ(Read(form).simple, (QStringList{"1", "1", "geen", "geen", "geen"}));
    EXPECT_EQ(boxes[0]->title(), QStringLiteral("Volledig spel"));
    EXPECT_EQ(boxes[1]->title(), QStringLiteral("Makkelijk spel"));
    EXPECT_EQ(full->horizontalHeaderItem(0)->text(), QStringLiteral("Datum"));
    // The same record as before, now with a day-month date and a 24-hour clock. The rank, time,
    // misses and deal do not depend on the language.
    EXPECT_EQ(Row(full, 0), (QStringList{"1", "02-12-2026 21:30", "3:10", "5", "4242"}));
    EXPECT_EQ(full->horizontalHeaderItem(3)->text(), QStringLiteral("Spel"));
    EXPECT_EQ(full->horizontalHeaderItem(2)->text(), QStringLiteral("Missers"));
    EXPECT_EQ(form.findChild<QPushButton*>(QStringLiteral("ResetButton"))->text(), "&Wissen");
    EXPECT_EQ(form.findChild<QPushButton*>(QStringLiteral("CloseButton"))->text(), "&Sluiten");
    EXPECT_EQ(full->accessibleName(),
              QStringLiteral("Snelste spellen zonder hints: Volledig spel"));
    EXPECT_EQ(ReadBytes(path_), kFixture) << "looking writes nothing";
    // The new-best box speaks the language in force too.
    EXPECT_EQ(GameRecorder::NewBestText(272000), QStringLiteral("Nieuwe beste tijd: 4:32!"));
}

// Clicks Reset twice on the same form, first refusing and then agreeing, to show that the answer
// alone decides whether the file changes.
TEST_F(StatisticsWindowTest, ResetAsksFirstThenEmptiesTheRecords) {
    WriteBytes(path_, kFixture);
    RecordsStore store(Here());
    StatisticsDialog form(store);
    form.ShowRecords();
    auto* reset = form.findChild<QPushButton*>(QStringLiteral("ResetButton"));

    // Answers are queued before the click, because the question is asked and answered inside
    // click().
    prompter_.answers = {false};
    reset->click();
    EXPECT_EQ(prompter_.questions, QStringList{"Do you want to erase the records of all games?"});
    EXPECT_EQ(prompter_.defaults, std::vector{DefaultButton::No}) << "Enter keeps the records";
    EXPECT_EQ(ReadBytes(path_), kFixture);

    prompter_.answers = {true};
    reset->click();
    // The header line stays behind, so the result is still a valid records file with no games in
    // it.
    EXPECT_EQ(ReadBytes(path_), QByteArray("Tryngo records 1\n"));
    // ShowRecords is not called again here: the form must have refreshed itself after the reset.
    EXPECT_EQ(Read(form).full, (QStringList{"0", "0", "none", "none", "none"}));
    EXPECT_EQ(Fastest(form, "Full")->rowCount(), 0);
    EXPECT_TRUE(prompter_.errors.isEmpty());
}

// The real box, as the player meets it: a stray Enter in the question answers No.
TEST_F(StatisticsWindowTest, EnterInTheRealResetQuestionKeepsTheRecords) {
    WriteBytes(path_, kFixture);
    RecordsStore store(Here());
    StatisticsDialog form(store);
    form.show();
    form.ShowRecords();
    // Replaces the fixture's scripted prompter for this test, so that a real message box opens.
    // The scoped object is declared after the prompter and is therefore destroyed first.
    MessageBoxPrompter real;
    ScopedPrompter boxes(real);
    QString asked;
    QString defaultButton;
    // The click below does not return while the modal box is open, so the key press has to come
    // from a timer that fires inside the box's own event loop.
    QTimer answer;
    answer.setInterval(20);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The box may not be up yet at this tick. The timer keeps repeating every 20 ms until it
        // is.
        if (!box) return;
        // Stopped before the key is sent, so that a later tick cannot press Enter a second time.
        answer.stop();
        asked = box->text();
        defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
        QTest::keyClick(box, Qt::Key_Return);
    });
    // Must be started before the click, which blocks until the box has been answered.
    answer.start();
    form.findChild<QPushButton*>(QStringLiteral("ResetButton"))->click();
    // Both strings stay empty if no box was ever found, so these checks also prove that the
    // question appeared.
    EXPECT_EQ(asked, QStringLiteral("Do you want to erase the records of all games?"));
    EXPECT_EQ(defaultButton, QStringLiteral("&No"));
    EXPECT_EQ(ReadBytes(path_), kFixture);
    EXPECT_EQ(Read(form).full.at(0), QStringLiteral("4"));
}

// Presses Enter with the focus on one widget of each kind, including the Reset button itself, and
// expects the form to close each time. It then checks the Tab order and what a screen reader is
// told.
TEST_F(StatisticsWindowTest, EnterClosesAndNeverResets) {
    WriteBytes(path_, kFixture);
    RecordsStore store(Here());
    for (const char* focus :
         {"FigureFull0", "DailyFull2", "ChartFull", "FastestFull", "ResetButton", "CloseButton"}) {
        SCOPED_TRACE(focus);
        // A new form for each widget, since Enter closes the one under test. The store is shared
        // by them all.
        StatisticsDialog form(store);
        auto* close = form.findChild<QPushButton*>(QStringLiteral("CloseButton"));
        auto* reset = form.findChild<QPushButton*>(QStringLiteral("ResetButton"));
        EXPECT_TRUE(close->isDefault());
        EXPECT_FALSE(reset->isDefault());
        // In a QDialog an auto-default button becomes the default while it has the focus. With
        // this property on, Enter on a focused Reset button would press it instead of Close.
        EXPECT_FALSE(reset->autoDefault());
        form.show();
        // A widget only gets the keyboard focus in the active window, so the form is activated
        // before setFocus.
        QApplication::setActiveWindow(&form);
        QWidget* target = form.findChild<QWidget*>(QLatin1String(focus));
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Return);
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(form.result(), QDialog::Accepted);
    }
    // The prompter has recorded across all six rounds, so an empty list shows that none of them
    // got as far as the reset question.
    EXPECT_TRUE(prompter_.questions.isEmpty());
    EXPECT_EQ(ReadBytes(path_), kFixture);

    // Tab reaches every figure, the chart and the fastest games, column by column, then both
    // buttons; a screen reader reads each figure as its number, labelled by its caption.
    StatisticsDialog form(store);
    form.ShowRecords();
    QStringList order;
    // The focus chain is a ring that also holds widgets Tab skips. The walk ends on coming back to
    // the form, and the policy test keeps only the real Tab stops.
    for (QWidget* w = form.nextInFocusChain(); w != &form; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus) order << w->objectName();
    EXPECT_EQ(order,
              (QStringList{"FigureFull0",   "FigureFull1",   "FigureFull2",   "FigureFull3",
                           "FigureFull4",   "DailyFull0",    "DailyFull1",    "DailyFull2",
                           "ChartFull",     "FastestFull",   "FigureSimple0", "FigureSimple1",
                           "FigureSimple2", "FigureSimple3", "FigureSimple4", "DailySimple0",
                           "DailySimple1",  "DailySimple2",  "ChartSimple",   "FastestSimple",
                           "ResetButton",   "CloseButton"}));
    const QStringList captions = {
        "Games played:", "Games finished:", "Best time:", "Average time:", "Fewest misses:"};
    const QStringList figures = {"4", "3", "3:10", "3:51", "3"};
    for (int row = 0; row < 5; ++row) {
        auto* figure = form.findChild<QLabel*>(QStringLiteral("FigureFull%1").arg(row));
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(figure);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->text(QAccessible::Name), figures[row]) << row;
        QStringList labels;  // the caption, and the group around it
        // Asks for the objects that label this figure. The caption must come from such a relation,
        // because the figure's own accessible name is just its number.
        for (const auto& [label, relation] : read->relations(QAccessible::Label))
            labels << label->text(QAccessible::Name);
        EXPECT_EQ(labels, (QStringList{captions[row], "Full game"})) << row;
    }
}

// The file holds something other than records. The form must report that, later games must be
// stored elsewhere, and the original bytes must survive both.
TEST_F(StatisticsWindowTest, AFileItCannotReadIsLeftAloneAndSaidSoOnce) {
    const QByteArray foreign = "[Colors]\n1=255\n";
    WriteBytes(path_, foreign);
    RecordsStore store(Here());
    {
        StatisticsDialog form(store);
        form.ShowRecords();
        const auto* notice = form.findChild<QLabel*>(QStringLiteral("Notice"));
        // isHidden is used because the form is not shown here: isVisible would be false for any
        // child of a window that is not on screen, whatever the notice's own state.
        EXPECT_FALSE(notice->isHidden());
        // Giving both paths to one arg call fills the two places in a single pass, so a percent
        // sign and digit in the first path cannot be taken for a placeholder.
        EXPECT_EQ(notice->text(), QStringLiteral("The records file %1 could not be read. It is "
                                                 "left as it is; new games are recorded in %2.")
                                      .arg(path_, path_ + QStringLiteral(".1")));
        EXPECT_EQ(Read(form).full.first(), QStringLiteral("0"));
        ASSERT_EQ(LoadLanguageModule(QStringLiteral(TRYNGO_DUTCH_MODULE)), ModuleLoad::Loaded);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        // Only the opening words are compared. This is enough to show that a notice already on
        // display is translated too.
        EXPECT_TRUE(notice->text().startsWith(QStringLiteral("Het bestand met spelgegevens ")))
            << notice->text().toStdString();
        UnloadLanguageModule();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    // A finished full game of 61000 ms without misses or hints. It goes through the same store
    // that met the unreadable file, so the store has to have switched to another file by now.
    ASSERT_TRUE(store.Append(
        GameRecord{QDate(2026, 12, 16), QTime(9, 0), true, false, 61000, 27, 0, 0, false}));
    // A second form on the same store: the notice has been given once and stays hidden, while the
    // new game is already counted, with 61 s shown as 1:01.
    StatisticsDialog again(store);
    again.ShowRecords();
    EXPECT_TRUE(again.findChild<QLabel*>(QStringLiteral("Notice"))->isHidden());
    EXPECT_EQ(Read(again).full, (QStringList{"1", "1", "1:01", "1:01", "0"}));
    // The figures above include the new game, yet this file is unchanged, so the game was written
    // somewhere else.
    EXPECT_EQ(ReadBytes(path_), foreign);
}

// Fills the table with the widest values and measures the columns in each language, since header
// texts and date formats differ in width.
TEST_F(StatisticsWindowTest, TenGamesWithTheLongestDealsFitTheirTableInEveryLanguage) {
    // Nine fast games and a tenth just made, all with ten-digit deals and a long date.
    QByteArray bytes = "Tryngo records 1\n";
    // Times run from 100 to 108 s, so all nine games rank above the one appended below. The deal
    // is the largest 32-bit unsigned number, which has ten digits.
    for (int game = 0; game < 9; ++game)
        bytes += "2026-12-22T23:59:00 finished full seconds=" + QByteArray::number(100 + game) +
                 " finds=27 misses=10 hints-shown=0 hints=off deal=4294967295\n";
    WriteBytes(path_, bytes);
    RecordsStore store(Here());
    GameRecord last;
    last.endedDate = QDate(2026, 12, 23);
    last.endedTime = QTime(23, 58, 59);
    last.finished = true;
    // 3599 s, or 59:59, is the slowest of the ten and puts this game in the last row, index 9. Its
    // deal is one lower than the others', which lets the loop below recognise it there.
    last.playingTimeMs = 3599000;
    last.misses = 100;
    last.deal = 4294967294u;
    ASSERT_TRUE(store.Append(last));
    StatisticsDialog form(store);
    form.show();
    QTableWidget* full = Fastest(form, "Full");
    // The empty name is the English pass and has to come first, as no module is unloaded between
    // the passes.
    for (const char* module : {"", "NL", "DE", "FR"}) {
        if (*module) {
            ASSERT_EQ(LoadLanguageModule(QStringLiteral(TRYNGO_MODULE_DIR "/Tryngo.") +
                                         QLatin1String(module)),
                      ModuleLoad::Loaded);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        }
        // Fills the table again in the language now in force. The events are then processed so
        // that the column widths are settled before they are measured.
        form.ShowRecords();
        QCoreApplication::processEvents();
        ASSERT_EQ(full->rowCount(), 10);
        ASSERT_EQ(full->item(9, 3)->text(), QStringLiteral("4294967294")) << module;
        // Nothing is cut off: every column has room for its widest text.
        const QHeaderView* header = full->horizontalHeader();
        // The columns together must fit the visible width, or the player would have to scroll
        // sideways.
        EXPECT_LE(header->length(), full->viewport()->width()) << module;
        for (int column = 0; column < full->columnCount(); ++column)
            EXPECT_GE(header->sectionSize(column), header->sectionSizeHint(column))
                << module << ", column " << column;
        // The size hint checked above comes from the header's own text, so the ten-digit cell is
        // measured separately. The column must be strictly wider than the digits, as a cell also
        // needs some margin.
        const int deal = full->fontMetrics().horizontalAdvance(full->item(9, 3)->text());
        EXPECT_GT(header->sectionSize(3), deal) << module;
    }
}

// --- in the main window -----------------------------------------------------------------------

namespace {

// Tests on the whole main window, with the seed fixed at 4242. That number returns as the deal of
// the recorded game.
class MainWindowRecordsTest : public MainWindowFixture {
protected:
    MainWindowRecordsTest() : MainWindowFixture(4242) {}

    void TearDown() override {
        MainWindowFixture::TearDown();
        UnloadLanguageModule();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    // Sends a press and a release at a point 50 right and 70 down from the card's corner, so that
    // the click lands on the card and not on its edge.
    void Click(int slot) {
        const QPoint centre = TableLayout().CardOrigin(slot) + QPoint(50, 70);
        QTest::mousePress(form_->TableWidget(), Qt::LeftButton, Qt::NoModifier, centre);
        QTest::mouseRelease(form_->TableWidget(), Qt::LeftButton, Qt::NoModifier, centre);
    }

    // Built from the base class's dir_, which already exists when this member is initialised. The
    // window under test keeps its records at this path.
    const QString records_ = dir_.filePath(QStringLiteral("Tryngo.records"));
};

}  // namespace

// Checks the menu item's place directly after Options, and that its mnemonic is unique in English
// and in Dutch.
TEST_F(MainWindowRecordsTest, StatisticsFollowOptionsInTheGameMenuWithAMnemonicOfItsOwn) {
    const auto* menu = form_->findChild<QMenu*>(QStringLiteral("gameMenu"));
    const QList<QAction*> actions = menu->actions();
    const auto options = std::find_if(actions.cbegin(), actions.cend(), [](const QAction* a) {
        return a->objectName() == QStringLiteral("options");
    });
    // Both conditions are needed before the next line: Options must be found, and something must
    // follow it.
    ASSERT_TRUE(options != actions.cend() && options + 1 != actions.cend());
    QAction* const statisticsItem = *(options + 1);
    EXPECT_EQ(statisticsItem->objectName(), QStringLiteral("statistics"));
    EXPECT_EQ(statisticsItem->text(), QStringLiteral("S&tatistics"));

    // Collects the keys anew at each call, since the texts change with the language. The titles of
    // the Game and Help menus are included, so a clash with those counts as well.
    const auto mnemonics = [this, menu] {
        QStringList keys;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator()) keys << QKeySequence::mnemonic(action->text()).toString();
        for (const char* name : {"gameMenu", "helpMenu"})
            keys << QKeySequence::mnemonic(form_->findChild<QMenu*>(QLatin1String(name))->title())
                        .toString();
        return keys;
    };
    for (bool dutch : {false, true}) {
        if (dutch) {
            ASSERT_EQ(LoadLanguageModule(QStringLiteral(TRYNGO_DUTCH_MODULE)), ModuleLoad::Loaded);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
            EXPECT_EQ(statisticsItem->text(), QStringLiteral("S&tatistieken"));
        }
        const QStringList keys = mnemonics();
        const QString statistics = QKeySequence::mnemonic(statisticsItem->text()).toString();
        // A text without an ampersand gives an empty key. That would say nothing about a clash, so
        // it is ruled out before counting.
        EXPECT_FALSE(statistics.isEmpty());
        // The item's own entry is in the list, so exactly one match means that nothing else uses
        // the key. "S&tatistics", for example, gives Alt+T.
        EXPECT_EQ(keys.count(statistics), 1) << keys.join(' ').toStdString();
    }
}

// Plays the last find of a game through real clicks, then follows the result from the message
// boxes to the file and on to the statistics window. At the end it abandons a second game.
TEST_F(MainWindowRecordsTest, AGameFinishedInTheWindowIsRecordedAndShownAsNew) {
    WriteBytes(records_,
               "Tryngo records 1\n"
               "2026-12-01T20:00:00 finished full seconds=600 finds=27 misses=3 "
               "hints-shown=0 hints=off\n");
    form_->findChild<QAction*>(QStringLiteral("newGame"))->trigger();
    // The last KWINK of a game lies on the table: the rest has been played.
    GameState& state = form_->Play().ArrangeForTest();
    // The three cards differ in every one of their four digits. With the deck empty and 26 finds
    // counted, taking them is the 27th find and leaves nothing to play.
    state.Table = {"1111", "2222", "3333"};
    state.Deck.clear();
    state.FoundCount = 26;
    // Each tick adds one second to the playing time. Five of them make 0:05, well under the 600 s
    // on file, so the game must be announced as a new best.
    for (int tick = 0; tick < 5; ++tick) form_->Tick();
    ASSERT_EQ(form_->StatusPanelText(4), QStringLiteral("Playing time: 0:00:05"));
    // The third click completes the find and ends the game, so the boxes checked below appear
    // during this loop.
    for (int slot : {1, 2, 3}) Click(slot);

    EXPECT_EQ(prompter_.informations, (QStringList{"      KWINK!", "New best time: 0:05!"}));
    EXPECT_EQ(prompter_.questions, QStringList{"There's no KWINK left, deal again?"});
    // Reads the file directly, without going through the window, to show that the game has been
    // saved by now.
    const RecordsContent content = ReadRecordsFile(records_);
    ASSERT_EQ(content.records.size(), 2u);
    const GameRecord& made = content.records.back();
    EXPECT_TRUE(made.finished);
    EXPECT_EQ(made.playingTimeMs, 5000);
    EXPECT_EQ(made.finds, 27);
    EXPECT_EQ(made.endedDate, QDate::currentDate());

    // The window reads the records as it opens and marks the game just made.
    QStringList firstRow;
    // Queued before the menu item is triggered, because the trigger does not return while the
    // modal dialog is open. The function runs inside the dialog's event loop.
    QTimer::singleShot(0, [&firstRow] {
        auto* dialog = qobject_cast<StatisticsDialog*>(QApplication::activeModalWidget());
        // If no dialog is open, firstRow stays empty and the size check below fails.
        if (!dialog) return;
        const auto* table = dialog->findChild<QTableWidget*>(QStringLiteral("FastestFull"));
        // The texts are copied out while the dialog is still open, so the checks do not depend on
        // its widgets afterwards.
        firstRow = Row(table, 0);
        // Closes the dialog, which lets the trigger below return.
        dialog->accept();
    });
    form_->findChild<QAction*>(QStringLiteral("statistics"))->trigger();
    // Five entries are the rank and four cells. The check stops the test before the indexing below
    // could run past the end.
    ASSERT_EQ(firstRow.size(), 5);
    EXPECT_EQ(firstRow[0], QStringLiteral("1 (new)"));
    EXPECT_EQ(firstRow[2], QStringLiteral("0:05"));
    EXPECT_EQ(firstRow[4], QStringLiteral("4242")) << "the pinned seed's deal";

    // Abandoning the next game with Yes records it as aborted.
    form_->findChild<QAction*>(QStringLiteral("newGame"))->trigger();
    // Set only now, for the question that closing in mid-game asks. A Yes lets close() succeed.
    prompter_.answers = {true};
    EXPECT_TRUE(form_->close());
    const RecordsContent after = ReadRecordsFile(records_);
    // The earlier record, the finished game and the abandoned one. New records go at the end, so
    // back() is the abandoned game.
    ASSERT_EQ(after.records.size(), 3u);
    EXPECT_FALSE(after.records.back().finished);
}
