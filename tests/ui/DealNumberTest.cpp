// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Deal numbers in the window: the menu items, the "Deal number" box and its
// answers, Restart deal with its record, and --deal given to the real program.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "Deal.h"
#include "DealNumberDialog.h"
#include "GameRecord.h"
#include "LanguageModules.h"
#include "MainWindow.h"
#include "MainWindowFixture.h"
#include "MessageCatalogue.h"
#include "Prompts.h"
#include "Random.h"
#include "ScriptedPrompter.h"

using namespace tryngo;

namespace {

const QStringList kDeal4242 = {"1223", "2312", "1332", "1211", "1333", "3223",
                               "3222", "1132", "1323", "3213", "2212", "3122"};

class DealNumberTest : public MainWindowFixture {
protected:
    DealNumberTest() : MainWindowFixture(20261216) {}

    // Game -> Deal number..., answered with typed (nothing: cancelled).
    void AskForDeal(const std::optional<QString>& typed) {
        prompter_.dealNumbers.clear();
        if (typed) prompter_.dealNumbers.push_back(*typed);
        Action("dealNumber")->trigger();
    }
    std::vector<GameRecord> Records() const {
        return ReadRecordsFile(dir_.filePath(QStringLiteral("Tryngo.records"))).records;
    }
};

}  // namespace

TEST_F(DealNumberTest, RestartAndDealNumberFollowNewGameInTheGameMenu) {
    QStringList names, texts;
    for (const QAction* action : form_->findChild<QMenu*>(QStringLiteral("gameMenu"))->actions()) {
        names << action->objectName();
        texts << action->text();
    }
    ASSERT_GE(names.size(), 4);
    EXPECT_EQ(names.mid(0, 3), (QStringList{"newGame", "restartDeal", "dealNumber"}));
    EXPECT_EQ(texts.mid(1, 2), (QStringList{"&Restart deal", "&Deal number…"}));
    EXPECT_FALSE(Action("restartDeal")->isEnabled()) << "nothing to restart before a deal";
    EXPECT_TRUE(Action("dealNumber")->isEnabled());
    Action("newGame")->trigger();
    EXPECT_TRUE(Action("restartDeal")->isEnabled());
}

TEST_F(DealNumberTest, TheBoxShowsTheDealOnTheTableAndPlaysATypedOne) {
    // Before any deal the box has no number to show.
    AskForDeal(std::nullopt);
    EXPECT_EQ(prompter_.dealNumbersShown, std::vector<std::uint32_t>{0});

    Action("newGame")->trigger();
    EXPECT_EQ(form_->State().Deal, 20261216u) << "the pinned seed is the first deal";
    AskForDeal(QStringLiteral(" 4242 "));
    EXPECT_EQ(prompter_.dealNumbersShown.back(), 20261216u);
    // A fresh deal, nothing played yet... but a game all the same: it asks first.
    EXPECT_EQ(prompter_.questions, QStringList{MessageText(kMsgAbortGame)});
    EXPECT_EQ(form_->State().Deal, 20261216u) << "No keeps the game";

    prompter_.answers = {true};
    AskForDeal(QStringLiteral("4242"));
    EXPECT_EQ(form_->State().Deal, 4242u);
    EXPECT_EQ(form_->State().Table, kDeal4242);
    EXPECT_EQ(form_->StatusPanelText(0), QStringLiteral("Kwinks: 0"));
    EXPECT_TRUE(form_->GameTimerActive());
    EXPECT_TRUE(prompter_.errors.isEmpty());
    // The abandoned game is recorded with its deal.
    ASSERT_EQ(Records().size(), 1u);
    EXPECT_EQ(Records()[0].deal, 20261216u);
    EXPECT_FALSE(Records()[0].finished);

    // Cancelled: nothing changes.
    prompter_.questions.clear();
    AskForDeal(std::nullopt);
    EXPECT_EQ(form_->State().Deal, 4242u);
    EXPECT_TRUE(prompter_.questions.isEmpty());
}

TEST_F(DealNumberTest, BadInputIsToldAndDealsNothing) {
    const QString range = QStringLiteral("4294967295");
    const struct {
        const char* typed;
        const char* message;
    } cases[] = {
        {"abc",
         "\"abc\" is not a deal number. A deal number is a whole number from 1 to 4294967295."},
        {"12 34",
         "\"12 34\" is not a deal number. A deal number is a whole number from 1 to 4294967295."},
        {"0", "There is no deal 0. Deal numbers go from 1 to 4294967295."},
        {"-7", "There is no deal -7. Deal numbers go from 1 to 4294967295."},
        {"4294967296", "There is no deal 4294967296. Deal numbers go from 1 to 4294967295."},
        {"", "Type a deal number from 1 to 4294967295."},
        {"   ", "Type a deal number from 1 to 4294967295."},
    };
    Action("newGame")->trigger();
    const GameState before = form_->State();
    for (const auto& c : cases) {
        prompter_.errors.clear();
        prompter_.answers = {true};
        AskForDeal(QString::fromUtf8(c.typed));
        EXPECT_EQ(prompter_.errors, QStringList{QString::fromUtf8(c.message)}) << c.typed;
        EXPECT_TRUE(prompter_.questions.isEmpty()) << c.typed << ": nothing to abandon for";
        EXPECT_EQ(form_->State().Deal, before.Deal) << c.typed;
        EXPECT_EQ(form_->State().Table, before.Table) << c.typed;
    }
    EXPECT_TRUE(Records().empty());
}

TEST_F(DealNumberTest, ACorrectedEntryAfterABadOneDealsIt) {
    Action("newGame")->trigger();
    prompter_.answers = {true};
    prompter_.dealNumbers = {QStringLiteral("42x"), QStringLiteral("4242")};
    Action("dealNumber")->trigger();
    EXPECT_EQ(prompter_.errors,
              QStringList{QStringLiteral("\"42x\" is not a deal number. A deal number is a whole "
                                         "number from 1 to 4294967295.")});
    EXPECT_EQ(prompter_.dealNumbersShown.size(), 1u) << "one box, kept open";
    EXPECT_EQ(form_->State().Deal, 4242u);
    EXPECT_EQ(form_->State().Table, kDeal4242);
}

// The real box: OK on a bad entry has the check tell what is wrong and leaves
// the box open with the entry selected; a good one closes it.
TEST(DealNumberDialog, ABadEntryKeepsTheBoxOpenWithTheEntrySelected) {
    ScriptedPrompter prompter;
    DealNumberDialog box(4242);
    box.SetCheck([&prompter](const QString& typed) {
        if (typed == QLatin1String("7")) return true;
        prompter.Error(QStringLiteral("wrong: ") + typed);
        return false;
    });
    auto* edit = box.findChild<QLineEdit*>(QStringLiteral("NumberEdit"));
    auto* ok = box.findChild<QPushButton*>(QStringLiteral("OkButton"));
    ASSERT_TRUE(edit && ok);
    box.show();
    edit->setText(QStringLiteral("12a"));
    edit->deselect();
    ok->click();
    EXPECT_EQ(prompter.errors, QStringList{QStringLiteral("wrong: 12a")});
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(box.result(), QDialog::Rejected) << "not accepted";
    EXPECT_EQ(edit->selectedText(), QStringLiteral("12a"));

    edit->setText(QStringLiteral("7"));
    ok->click();
    EXPECT_EQ(prompter.errors.size(), 1);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.result(), QDialog::Accepted);
}

namespace {

// The real "Deal number" box; every question answered Yes and every notice only noted, so
// nothing else waits for a player.
class RealDealNumberBox : public MessageBoxPrompter {
public:
    void Information(const QString& text) override { notices.append(text); }
    void Error(const QString& text) override { notices.append(text); }
    bool Confirm(const QString&) override { return true; }
    bool ConfirmWithDetail(const QString&, const QString&) override { return true; }
    bool ConfirmWithAction(const QString&, const QString&, const BoxAction&) override {
        return true;
    }
    QStringList notices;
};

// Pastes line into the real box with Ctrl+V and presses OK; what the entry held then.
QString PasteIntoDealNumberBox(QAction& item, const QString& line) {
    QString entered;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<DealNumberDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        auto* edit = box->findChild<QLineEdit*>(QStringLiteral("NumberEdit"));
        QGuiApplication::clipboard()->setText(line);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        entered = edit->text();
        box->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
    });
    item.trigger();
    return entered;
}

}  // namespace

// A shared result line replays the cards it names, those of the easy or of the full game, in
// the wording of any language and whatever the option says; the option stays as the player
// set it. A plain number follows the option. The whole line goes through the real box.
TEST_F(DealNumberTest, APastedResultLinePlaysTheDeckItNamesAndKeepsTheOption) {
    RealDealNumberBox boxes;
    ScopedPrompter real(boxes);
    const struct {
        const char* pasted;
        bool easyOption;
        DealNumber deal;
        bool easyDeck;
    } cases[] = {
        {"Tryngo! deal 2821297566: 0:45, 0 misses, no hints", true, 2821297566u, false},
        {"Tryngo! easy deal 20261218: 1:02:03, 1 miss, with hints", false, 20261218u, true},
        {"Tryngo! Spiel 4242: 3:12, 2 Fehlgriffe, ohne Tipps", true, 4242u, false},
        {"Tryngo! leichtes Spiel 4242: 3:12, 1 Fehlgriff, mit Tipps", false, 4242u, true},
        {"Tryngo! donne facile 7\u00a0: 0:59, 1 erreur, avec indices", false, 7u, true},
        {"Tryngo! donne 7\u00a0: 0:59, 0 erreur, sans indices", true, 7u, false},
        {"Tryngo! makkelijk spel 99: 4:00, 0 missers, zonder hints", false, 99u, true},
        {"Tryngo! spel 99: 4:00, 0 missers, zonder hints", true, 99u, false},
        {" 4242 ", true, 4242u, true},
        {"4242", false, 4242u, false},
    };
    // The language in force makes no difference: the program reads every language's line.
    for (const char* module : {static_cast<const char*>(nullptr), TRYNGO_FRENCH_MODULE}) {
        SCOPED_TRACE(module ? module : "built-in English");
        if (module) {
            ASSERT_EQ(LoadLanguageModule(QString::fromUtf8(module)), ModuleLoad::Loaded);
        }
        for (const auto& c : cases) {
            const QString line = QString::fromUtf8(c.pasted);
            SCOPED_TRACE(c.pasted);
            form_->ChangeSettings().Set(Setting::SimpleGame, c.easyOption);
            EXPECT_EQ(PasteIntoDealNumberBox(*Action("dealNumber"), line), line)
                << "the whole line, however long";
            EXPECT_TRUE(boxes.notices.isEmpty()) << boxes.notices.join(u'|').toStdString();
            EXPECT_EQ(form_->State().Deal, c.deal);
            EXPECT_EQ(form_->State().SimpleDeck, c.easyDeck);
            EXPECT_EQ(form_->State().Table + form_->State().Deck, DealDeck(c.deal, c.easyDeck));
            EXPECT_EQ(form_->Settings().SimpleGame, c.easyOption) << "the option stays";
            // The deal restarts with its own deck; the next new game follows the option.
            Action("restartDeal")->trigger();
            EXPECT_EQ(form_->State().Table + form_->State().Deck, DealDeck(c.deal, c.easyDeck));
            Action("newGame")->trigger();
            EXPECT_EQ(form_->State().SimpleDeck, c.easyOption);
        }
    }
    UnloadLanguageModule();
}

TEST_F(DealNumberTest, RestartDealDealsTheSameCardsAndRecordsTheAbandonedGame) {
    form_->PlayDeal(4242);
    form_->Tick();
    form_->Tick();
    form_->Play().ArrangeForTest().MissCount = 2;

    prompter_.answers = {false};
    Action("restartDeal")->trigger();
    EXPECT_EQ(prompter_.questions, QStringList{MessageText(kMsgAbortGame)});
    EXPECT_EQ(form_->State().MissCount, 2);
    EXPECT_TRUE(Records().empty());

    prompter_.answers = {true};
    Action("restartDeal")->trigger();
    EXPECT_EQ(form_->State().Deal, 4242u);
    EXPECT_EQ(form_->State().Table, kDeal4242);
    EXPECT_EQ(form_->State().MissCount, 0);
    EXPECT_EQ(form_->StatusPanelText(4), QStringLiteral("Playing time: 0:00:00"));
    const std::vector<GameRecord> records = Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_FALSE(records[0].finished);
    EXPECT_EQ(records[0].deal, 4242u);
    EXPECT_EQ(records[0].misses, 2);
    EXPECT_EQ(records[0].playingTimeMs, 2000);
}

TEST(DealNumberDialog, ShowsTheNumberSelectedToCopyInEveryLanguage) {
    DealNumberDialog box(4242);
    const auto* current = box.findChild<QLabel*>(QStringLiteral("CurrentLabel"));
    const auto* edit = box.findChild<QLineEdit*>(QStringLiteral("NumberEdit"));
    ASSERT_TRUE(current && edit);
    EXPECT_EQ(current->text(), QStringLiteral("This game is deal 4242."));
    EXPECT_TRUE(current->textInteractionFlags() & Qt::TextSelectableByMouse);
    EXPECT_FALSE(current->isHidden());
    EXPECT_EQ(edit->text(), QStringLiteral("4242"));
    EXPECT_EQ(edit->selectedText(), QStringLiteral("4242"));
    EXPECT_EQ(box.TypedText(), QStringLiteral("4242"));

    DealNumberDialog first(0);
    EXPECT_TRUE(first.findChild<QLabel*>(QStringLiteral("CurrentLabel"))->isHidden());
    EXPECT_TRUE(first.TypedText().isEmpty());

    const struct {
        const char* module;
        const char* title;
        const char* current;
        const char* cancel;
    } languages[] = {
        {"NL", "Spelnummer", "Dit is spel 4242.", "Annuleren"},
        {"DE", "Spielnummer", "Dies ist Spiel 4242.", "Abbrechen"},
        {"FR", "Numéro de donne", "Cette partie est la donne 4242.", "Annuler"},
    };
    for (const auto& l : languages) {
        ASSERT_EQ(LoadLanguageModule(QStringLiteral(TRYNGO_MODULE_DIR "/Tryngo.") +
                                     QLatin1String(l.module)),
                  ModuleLoad::Loaded)
            << l.module;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        EXPECT_EQ(box.windowTitle(), QString::fromUtf8(l.title));
        EXPECT_EQ(current->text(), QString::fromUtf8(l.current));
        EXPECT_EQ(box.findChild<QPushButton*>(QStringLiteral("CancelButton"))->text(),
                  QString::fromUtf8(l.cancel));
    }
    UnloadLanguageModule();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

// The program itself, started from outside as a player would from a terminal.
TEST(DealCommandLine, TheProgramStartsWithTheDealItIsGiven) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // A copy of the program, so that the game it keeps lies beside the copy, not in the build.
    const QString copy = home.filePath(QStringLiteral("Tryngo"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TRYNGO_PROGRAM), copy));
    const struct {
        QStringList arguments;
        const char* seed;  // TRYNGO_SEED, or none
        int status;
        QString out;  // the start of standard output
        QString err;  // a part of standard error
    } cases[] = {
        {{"--deal", "4242"}, nullptr, 0, "deal 4242: " + kDeal4242.join(' ') + "\n", {}},
        {{"--deal=4294967295"}, nullptr, 0, "deal 4294967295: 1211 2122 2223 ", {}},
        // The environment's seed deals the same first game when it is asked for.
        {{}, "4242", 0, "deal 0: \n", {}},
        {{"--deal", "7"}, "4242", 0, "deal 7: ", {}},
        {{"--deal", "abc"}, nullptr, 1, {}, "'abc' is not a deal number"},
        {{"--deal", "0"}, nullptr, 1, {}, "'0' is not a deal number"},
        {{"--deal", "-3"}, nullptr, 1, {}, "'-3' is not a deal number"},
        {{"--deal", "4294967296"}, nullptr, 1, {}, "'4294967296' is not a deal number"},
        {{"--deal"}, nullptr, 1, {}, "Missing value after '--deal'"},
        {{"--shuffle"}, nullptr, 1, {}, "Unknown option 'shuffle'"},
        {{"--help"}, nullptr, 0, "Usage: Tryngo [options]", {}},
        {{"--version"}, nullptr, 0, "Tryngo ", {}},
    };
    for (const auto& c : cases) {
        const std::string trace = c.arguments.join(' ').toStdString();
        // Each run a first start: the game the run before kept would be asked about first.
        QFile::remove(home.filePath(QStringLiteral("Tryngo.game")));
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("TRYNGO_PRINT_DEAL"), QStringLiteral("1"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
        env.remove(QStringLiteral("TRYNGO_SEED"));
        if (c.seed) env.insert(QStringLiteral("TRYNGO_SEED"), QLatin1String(c.seed));
        program.setProcessEnvironment(env);
        program.start(copy, c.arguments);
        ASSERT_TRUE(program.waitForFinished(60000)) << trace;
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << trace;
        EXPECT_EQ(program.exitCode(), c.status) << trace;
        const QString out = QString::fromUtf8(program.readAllStandardOutput());
        const QString err = QString::fromUtf8(program.readAllStandardError());
        EXPECT_TRUE(out.startsWith(c.out)) << trace << ": " << out.toStdString();
        if (c.status != 0) {
            EXPECT_TRUE(out.isEmpty()) << trace;
        }
        EXPECT_TRUE(err.contains(c.err)) << trace << ": " << err.toStdString();
    }

    // Without a display, what needs no window is still answered, not a crash.
    const struct {
        QStringList arguments;
        int status;
        QString text;  // a part of standard output, or of standard error on a refusal
    } withoutDisplay[] = {
        {{"--deal", "abc"}, 1, "'abc' is not a deal number"},
        {{"--deal", "0"}, 1, "'0' is not a deal number"},
        {{"--help"}, 0, "--deal <number>"},
        {{"--version"}, 0, "Tryngo "},
    };
    for (const auto& c : withoutDisplay) {
        const std::string trace = c.arguments.join(' ').toStdString();
        // Each run a first start: the game the run before kept would be asked about first.
        QFile::remove(home.filePath(QStringLiteral("Tryngo.game")));
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        program.setProcessEnvironment(env);
        program.start(copy, c.arguments);
        ASSERT_TRUE(program.waitForFinished(60000)) << trace;
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << trace;
        EXPECT_EQ(program.exitCode(), c.status) << trace;
        const QByteArray said =
            c.status == 0 ? program.readAllStandardOutput() : program.readAllStandardError();
        EXPECT_TRUE(QString::fromUtf8(said).contains(c.text))
            << trace << ": " << said.toStdString();
    }
}
