// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A game kept across starts of the real windows: continued from the menu after the program
// stopped, kept without a question on closing with "Keep the game on exit", recorded once over
// several starts, bad files set aside with their message; and a real process killed mid-game.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <functional>
#include <memory>

#include "FileBytes.h"
#include "FindGroup.h"
#include "FullDisk.h"
#include "GameKeeper.h"
#include "GameKeeping.h"
#include "GameWords.h"
#include "ProgramWindows.h"
#include "Prompts.h"
#include "Random.h"
#include "SameGame.h"
#include "ScriptedPrompter.h"

using namespace tryngo;

namespace {

const QString kAbort = QStringLiteral("Do you want to abort the current game?");

class GameKeepingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        Random::Shared().Pin(4242);
    }
    void TearDown() override {
        windows.reset();
        Random::Shared().Unpin();
    }

    // A start of the program; the one before ends without closing, as a crash would leave it
    // once the last write is on disk.
    void Start() {
        windows.reset();
        windows = std::make_unique<ProgramWindows>(Path("Tryngo.ini"));
        Form().show();
    }
    AssembledWindow& Form() const { return *windows->main; }
    QAction* Item(const char* name) const {
        return Form().findChild<QAction*>(QString::fromLatin1(name));
    }
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // The Game menu opens, and looks at the disk afresh.
    void OpenGameMenu() const {
        emit Form().findChild<QMenu*>(QStringLiteral("gameMenu"))->aboutToShow();
    }
    std::vector<GameRecord> Records() const {
        return ParseRecords(ReadBytes(Path("Tryngo.records"))).records;
    }
    QString News() const {
        QCoreApplication::processEvents();
        return Form().findChild<QLabel*>(QStringLiteral("StatusNotice"))->text();
    }
    // A KWINK when one lies, cards added otherwise, with seconds of play before each.
    void Moves(int count) {
        for (int move = 0; move < count && Form().State().GameInProgress(); ++move) {
            for (int tick = 0; tick < 4; ++tick) Form().Tick();
            if (const auto kwink = FindGroup(Form().State().Table, true))
                for (int index : *kwink) Form().Play().ToggleSlot(index + 1);
            else
                Form().AddCards();
        }
    }

    QTemporaryDir dir;
    ScriptedPrompter prompter;
    ScopedPrompter scoped{prompter};
    std::unique_ptr<ProgramWindows> windows;
};

}  // namespace

TEST_F(GameKeepingTest, AnInterruptedGameWaitsBehindContinueLastGame) {
    Start();
    EXPECT_FALSE(Item("continueLastGame")->isEnabled());
    EXPECT_FALSE(Item("keepGameOnExit")->isChecked());
    Form().PlayDeal(4242);
    Moves(5);
    const GameState played = Form().State();
    ASSERT_GE(played.FoundCount, 3);

    // The default start: the designed empty table, and no question.
    Start();
    EXPECT_FALSE(Form().State().GameRunning);
    EXPECT_TRUE(Form().State().Table.isEmpty());
    EXPECT_TRUE(Item("continueLastGame")->isEnabled());
    EXPECT_TRUE(prompter.questions.isEmpty());

    Item("continueLastGame")->trigger();
    EXPECT_TRUE(SameGame(Form().State(), played));
    EXPECT_TRUE(Form().Play().IsPaused());
    EXPECT_TRUE(Item("pause")->isChecked());
    EXPECT_FALSE(Form().GameTimerActive()) << "the player starts the clock";
    EXPECT_FALSE(Item("continueLastGame")->isEnabled());
    const QString news = News();
    EXPECT_TRUE(news.startsWith(QStringLiteral("Last game continued, paused.")))
        << news.toStdString();
    EXPECT_TRUE(news.contains(QStringLiteral("Kwinks: %1,").arg(played.FoundCount)));
    EXPECT_TRUE(news.contains(FormatPlayingTime(played.PlayingTimeMs)));

    // Deals, restarts and the pause behave as in a game never interrupted.
    Item("pause")->trigger();
    EXPECT_TRUE(Form().GameTimerActive());
    prompter.answers = {true};
    Item("restartDeal")->trigger();
    EXPECT_EQ(Form().State().Deal, 4242u);
    EXPECT_EQ(Form().State().FoundCount, 0);
    EXPECT_EQ(Form().State().Deck.size(), 69);
    const std::vector<GameRecord> records = Records();
    ASSERT_EQ(records.size(), 1u) << "abandoned after continuing, recorded once";
    EXPECT_FALSE(records[0].finished);
    EXPECT_EQ(records[0].finds, played.FoundCount);
    EXPECT_EQ(records[0].playingTimeMs, played.PlayingTimeMs / 1000 * 1000);
    Form().Keeping().Keeper().Flush();
    const KeptGameReading kept = ParseKeptGame(ReadBytes(Path("Tryngo.game")));
    ASSERT_TRUE(kept.game) << "the new deal is kept in its place";
    EXPECT_EQ(kept.game->FoundCount, 0);
    EXPECT_EQ(kept.game->Deck, Form().State().Deck);
}

TEST_F(GameKeepingTest, ClosingWithKeepGameAsksNothingAndTheNextStartContinues) {
    Start();
    Item("keepGameOnExit")->trigger();
    EXPECT_TRUE(ReadBytes(Path("Tryngo.ini")).contains("[Options]\nKeepGame=1\n"));
    Form().PlayDeal(4242);
    Moves(4);
    const GameState played = Form().State();
    EXPECT_TRUE(Form().close());
    EXPECT_TRUE(prompter.questions.isEmpty());
    EXPECT_TRUE(Records().empty());

    Start();
    EXPECT_TRUE(Form().State().GameInProgress());
    EXPECT_TRUE(SameGame(Form().State(), played));
    EXPECT_TRUE(Form().Play().IsPaused());
    EXPECT_TRUE(Item("keepGameOnExit")->isChecked());
    EXPECT_TRUE(prompter.questions.isEmpty());

    // Without the choice, closing asks as ever, and Yes abandons the game for good.
    Item("keepGameOnExit")->trigger();
    prompter.answers = {true};
    EXPECT_TRUE(Form().close());
    EXPECT_EQ(prompter.questions, QStringList{kAbort});
    EXPECT_EQ(Records().size(), 1u);
    EXPECT_FALSE(QFile::exists(Path("Tryngo.game")));
}

TEST_F(GameKeepingTest, TheEndOfTheSessionKeepsTheGameWithoutAQuestion) {
    Start();
    Form().PlayDeal(4242);
    Moves(3);
    const GameState played = Form().State();
    // What Qt's session management asks when the player logs out.
    Form().Keeping().SessionEnding();
    EXPECT_TRUE(Form().close());
    EXPECT_TRUE(prompter.questions.isEmpty());
    EXPECT_TRUE(Records().empty());

    Start();
    EXPECT_FALSE(Form().State().GameRunning) << "without the choice, the designed start";
    Item("continueLastGame")->trigger();
    EXPECT_TRUE(SameGame(Form().State(), played));
}

TEST_F(GameKeepingTest, AGamePlayedOverThreeStartsIsRecordedOnceWithItsWholeTime) {
    Start();
    Item("keepGameOnExit")->trigger();
    Form().PlayDeal(4242);
    Moves(6);
    std::int64_t ms = Form().State().PlayingTimeMs;
    Form().close();
    for (int start = 2; start <= 3; ++start) {
        SCOPED_TRACE(start);
        Start();
        ASSERT_TRUE(Form().State().GameInProgress());
        // Closing keeps the part of a second that ran since the last tick as well.
        EXPECT_GE(Form().State().PlayingTimeMs, ms);
        EXPECT_LT(Form().State().PlayingTimeMs, ms + 1000);
        Form().Play().Resume();
        if (start == 2) {
            Moves(6);
            ms = Form().State().PlayingTimeMs;
            Form().close();
        }
    }
    Moves(200);
    ASSERT_TRUE(Form().State().GameOver);
    const std::vector<GameRecord> records = Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_TRUE(records[0].finished);
    EXPECT_EQ(records[0].finds, Form().State().FoundCount);
    // The records hold whole seconds.
    EXPECT_EQ(records[0].playingTimeMs, Form().State().PlayingTimeMs / 1000 * 1000);
    EXPECT_FALSE(QFile::exists(Path("Tryngo.game")));
    Start();
    EXPECT_FALSE(Form().State().GameRunning);
    EXPECT_EQ(Records().size(), 1u);
}

TEST_F(GameKeepingTest, ABadFileIsRefusedWithItsMessageAndSetAside) {
    // A good file to spoil: a game of deal 4242 after a few moves.
    Start();
    Form().PlayDeal(4242);
    Moves(3);
    windows.reset();
    const QByteArray good = ReadBytes(Path("Tryngo.game"));
    ASSERT_TRUE(good.startsWith("Tryngo game 1\n"));
    const QByteArray table = good.mid(good.indexOf("table=") + 6, 4);

    const struct {
        const char* what;
        QByteArray bytes;
        const char* reason;
    } cases[] = {
        {"not a kept game", "[Options]\nQuiet=1\n", "It is not a game kept by Tryngo."},
        {"a newer program's", QByteArray(good).replace("Tryngo game 1", "Tryngo game 2"),
         "It was kept by an older or newer version of Tryngo."},
        {"cut short", good.first(40), "A line of it is missing or damaged."},
        {"a card of no deck", QByteArray(good).replace("table=" + table, "table=3334"),
         "It holds a card that is not in the game's deck."},
        {"a card twice",
         QByteArray(good).replace("table=" + table,
                                  "table=" + good.mid(good.indexOf("table=") + 11, 4)),
         "It holds a card twice."},
        {"counts that do not add up", QByteArray(good).replace("\nfinds=", "\nfinds=1"),
         "The cards in it do not match the number of KWINKs found."},
        {"another deal's deck", QByteArray(good).replace("deal=4242", "deal=4243"),
         "Its deck is not the deck of its deal."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(Path("Tryngo.game.bad"));
        WriteBytes(Path("Tryngo.game"), c.bytes);
        prompter.warnings.clear();
        Start();
        EXPECT_TRUE(prompter.errors.isEmpty()) << "a warning, not an error";
        ASSERT_EQ(prompter.warnings.size(), 1);
        const QString& message = prompter.warnings.at(0);
        EXPECT_TRUE(message.contains(QString::fromLatin1(c.reason))) << message.toStdString();
        EXPECT_TRUE(message.contains(Path("Tryngo.game.bad"))) << message.toStdString();
        EXPECT_EQ(ReadBytes(Path("Tryngo.game.bad")), c.bytes);
        EXPECT_FALSE(QFile::exists(Path("Tryngo.game")));
        EXPECT_FALSE(Item("continueLastGame")->isEnabled());
        EXPECT_FALSE(Form().State().GameRunning);
    }
}

TEST_F(GameKeepingTest, EveryWayToStartAnotherGameAsksBeforeAbortingAWaitingGame) {
    // A game cut short: it waits on disk for the next start.
    Start();
    Form().PlayDeal(4242);
    Moves(3);
    const int waitingFinds = Form().State().FoundCount;
    windows.reset();
    const QByteArray waiting = ReadBytes(Path("Tryngo.game"));
    ASSERT_TRUE(ParseKeptGame(waiting).game);
    const QString question =
        QStringLiteral("Your last game is waiting to be continued. Do you want to abort it?");

    const struct {
        const char* way;
        // Brings the window to where the way is offered; the game waiting is written after.
        std::function<void()> before;
        std::function<void()> start;
    } ways[] = {
        {"New game", [] {}, [this] { Item("newGame")->trigger(); }},
        {"Deal number", [] {},
         [this] {
             prompter.dealNumbers = {QStringLiteral("77")};
             Item("dealNumber")->trigger();
         }},
        {"Deal of the day", [] {}, [this] { Item("dealOfTheDay")->trigger(); }},
        {"--deal", [] {}, [this] { Form().PlayDeal(77); }},
        // A deal played to its end in this copy, while another copy left its game waiting.
        {"Restart deal",
         [this] {
             Form().PlayDeal(77);
             Moves(200);
             ASSERT_TRUE(Form().State().GameOver);
         },
         [this] { Item("restartDeal")->trigger(); }},
    };
    for (const auto& way : ways) {
        for (const bool yes : {false, true}) {
            SCOPED_TRACE(std::string(way.way) + (yes ? ", Yes" : ", No"));
            QFile::remove(Path("Tryngo.game"));
            QFile::remove(Path("Tryngo.records"));
            Start();
            way.before();
            WriteBytes(Path("Tryngo.game"), waiting);
            OpenGameMenu();
            const std::vector<GameRecord> before = Records();
            const GameState was = Form().State();
            prompter.questions.clear();
            prompter.defaults.clear();
            prompter.answers = {yes};

            way.start();
            ASSERT_EQ(prompter.questions, QStringList{question});
            EXPECT_EQ(prompter.defaults, std::vector{DefaultButton::No});
            const std::vector<GameRecord> after = Records();
            if (!yes) {
                EXPECT_EQ(ReadBytes(Path("Tryngo.game")), waiting);
                EXPECT_EQ(after.size(), before.size());
                EXPECT_EQ(Form().State().Deal, was.Deal) << "nothing dealt";
                EXPECT_EQ(Form().State().GameRunning, was.GameRunning);
                EXPECT_TRUE(Item("continueLastGame")->isEnabled());
                continue;
            }
            ASSERT_EQ(after.size(), before.size() + 1);
            EXPECT_FALSE(after.back().finished);
            EXPECT_EQ(after.back().deal, 4242u);
            EXPECT_EQ(after.back().finds, waitingFinds);
            EXPECT_TRUE(Form().State().GameInProgress());
            EXPECT_EQ(Form().State().FoundCount, 0);
            Form().Keeping().Keeper().Flush();
            const KeptGameReading kept = ParseKeptGame(ReadBytes(Path("Tryngo.game")));
            ASSERT_TRUE(kept.game) << "the new game is kept in its place";
            EXPECT_EQ(kept.game->Deal, Form().State().Deal);
        }
    }
    // Continuing it is no new game: nothing to ask.
    prompter.questions.clear();
    QFile::remove(Path("Tryngo.game"));
    Start();
    WriteBytes(Path("Tryngo.game"), waiting);
    OpenGameMenu();
    Item("continueLastGame")->trigger();
    EXPECT_TRUE(prompter.questions.isEmpty());
    EXPECT_EQ(Form().State().FoundCount, waitingFinds);
}

TEST_F(GameKeepingTest, AStartThatFindsAGameWaitingSaysSoOnce) {
    const QString notice = QStringLiteral("Your last game is waiting: Game → Continue last game");
    QLabel* news = nullptr;
    const auto heard = [&] {
        QCoreApplication::processEvents();
        news = Form().findChild<QLabel*>(QStringLiteral("StatusNotice"));
        return news->isVisible() ? news->text() : QString();
    };

    // Without a game waiting, the designed start: nothing in the status bar.
    Start();
    EXPECT_EQ(Form().StatusPanelText(3), QString());
    EXPECT_EQ(heard(), QString());
    Form().PlayDeal(4242);
    Moves(2);
    windows.reset();

    // The start after a crash: seen in the status bar, heard by screen readers.
    int shown = 0;
    Start();
    EXPECT_EQ(Form().StatusPanelText(3), notice);
    EXPECT_EQ(heard(), notice);
    // Once: the notice is not told again while the window is used.
    struct ShowCounter : QObject {
        int& count;
        explicit ShowCounter(int& c) : count(c) {}
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Show) ++count;
            return false;
        }
    } counter(shown);
    news->installEventFilter(&counter);
    OpenGameMenu();
    Form().Tick();
    heard();
    EXPECT_EQ(shown, 0);
    news->removeEventFilter(&counter);

    // Continued, the notice has done its work.
    Item("continueLastGame")->trigger();
    EXPECT_EQ(Form().StatusPanelText(3), QString());
    EXPECT_TRUE(heard().startsWith(QStringLiteral("Last game continued"))) << heard().toStdString();

    // With "Keep the game on exit" the game is continued at once, and nothing needs telling.
    Item("keepGameOnExit")->trigger();
    windows.reset();
    Start();
    EXPECT_TRUE(Form().State().GameInProgress());
    EXPECT_EQ(Form().StatusPanelText(3), QString());
    EXPECT_FALSE(heard().contains(QStringLiteral("waiting")));
}

namespace {

// The probe process of KeepProbe.cpp, reading its lines as they come.
class Probe {
public:
    Probe(const QString& ini, const char* mode) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QStringLiteral(TRYNGO_KEEP_PROBE), {ini, QString::fromLatin1(mode)});
    }
    // The next line that starts with prefix (without it); empty when the process ended first.
    QString Next(const QString& prefix) {
        for (;;) {
            while (process.canReadLine()) {
                const QString line = QString::fromUtf8(process.readLine()).trimmed();
                if (line.startsWith(prefix)) return line.mid(prefix.size());
            }
            if (!process.waitForReadyRead(30000)) return {};
        }
    }
    QProcess process;
};

}  // namespace

TEST_F(GameKeepingTest, AProcessKilledMidGameIsContinuedAtItsLastWrite) {
    const QString ini = Path("Tryngo.ini");
    const struct {
        const char* what;
        int signal;
        std::int64_t mayLoseMs;
    } cases[] = {
        {"SIGKILL", SIGKILL, GameKeeping::kSaveIntervalMs + 1000},
        {"SIGTERM", SIGTERM, 0},
        {"SIGHUP", SIGHUP, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Probe playing(ini, "play");
        const QString game = playing.Next(QStringLiteral("ready "));
        ASSERT_FALSE(game.isEmpty());
        std::int64_t lastTick = 0;
        for (int tick = 0; tick < 7; ++tick)
            lastTick = playing.Next(QStringLiteral("tick ")).toLongLong();
        ASSERT_GT(lastTick, 0);
        ::kill(static_cast<pid_t>(playing.process.processId()), c.signal);
        ASSERT_TRUE(playing.process.waitForFinished(30000));
        if (c.signal != SIGKILL) {
            EXPECT_EQ(playing.process.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(playing.process.exitCode(), 0);
        }

        Probe looking(ini, "look");
        EXPECT_EQ(looking.Next(QStringLiteral("continue ")), QStringLiteral("1"));
        const QStringList continued = looking.Next(QStringLiteral("game ")).split(' ');
        ASSERT_EQ(continued.size(), 6);
        EXPECT_EQ(continued.mid(0, 4).join(' '), game) << "the same cards and counts";
        const std::int64_t ms = continued.at(4).toLongLong();
        EXPECT_GE(ms, lastTick - c.mayLoseMs);
        EXPECT_LT(ms, lastTick + 2000);
        EXPECT_EQ(continued.at(5), QStringLiteral("1")) << "continued paused";
        ASSERT_TRUE(looking.process.waitForFinished(30000));
    }
}

TEST_F(GameKeepingTest, AFullDiskIsToldOnceAndTheLastWholeGameStays) {
    // The game is kept beside its settings, on a disk of its own.
    const QString disk = Path("disk");
    ASSERT_TRUE(QDir().mkpath(disk));
    FullDisk full(disk);
    ASSERT_TRUE(full.Mounted()) << "mount -t tmpfs needs root, as CI runs";
    const QString ini = disk + QStringLiteral("/Tryngo.ini");
    const QString kept = disk + QStringLiteral("/Tryngo.game");
    windows = std::make_unique<ProgramWindows>(ini);
    Form().show();
    GameKeeping& keeping = Form().Keeping();
    QSignalSpy notices(&keeping, &GameKeeping::Notice);
    Form().PlayDeal(4242);
    Moves(3);
    keeping.KeepNow();
    const QByteArray whole = ReadBytes(kept);
    ASSERT_TRUE(ParseKeptGame(whole).game);
    EXPECT_EQ(notices.count(), 0) << "nothing is told while the game is saved";

    const auto files = [&] { return QDir(disk).entryList(QDir::Files | QDir::Hidden); };
    ASSERT_NO_FATAL_FAILURE(full.Fill());
    const QStringList filled = files();
    // Told at the first save after one that failed, in the status bar and to screen readers.
    // Saves are written in the background: each is let land before the next move looks.
    for (int move = 0; move < 3 && notices.isEmpty(); ++move) {
        Moves(1);
        keeping.KeepNow();
    }
    ASSERT_EQ(notices.count(), 1);
    const QString told = notices.at(0).at(0).toString();
    EXPECT_TRUE(told.contains(QStringLiteral("cannot be saved"))) << told.toStdString();
    EXPECT_EQ(Form().StatusPanelText(3), told);
    EXPECT_TRUE(News().contains(told)) << News().toStdString();
    Moves(3);
    keeping.KeepNow();
    ASSERT_TRUE(Form().State().GameInProgress()) << "the game goes on";
    EXPECT_EQ(ReadBytes(kept), whole) << "the last whole game stays as it was";
    EXPECT_EQ(files(), filled) << "nothing half-written is left beside it";
    EXPECT_EQ(notices.count(), 1) << "told once, not at every save";
    EXPECT_TRUE(prompter.questions.isEmpty());
    EXPECT_TRUE(prompter.errors.isEmpty());
    EXPECT_TRUE(prompter.warnings.isEmpty());

    // Room again: the next save catches up, and says so once.
    ASSERT_NO_FATAL_FAILURE(full.Free());
    Moves(2);
    keeping.KeepNow();
    Moves(1);
    ASSERT_TRUE(Form().State().GameInProgress());
    keeping.KeepNow();
    ASSERT_EQ(notices.count(), 2);
    EXPECT_EQ(notices.at(1).at(0).toString(), QStringLiteral("Your game is saved again."));
    const GameState played = Form().State();

    // A crash now: the next start continues with every find made.
    windows.reset();
    windows = std::make_unique<ProgramWindows>(ini);
    Form().show();
    ASSERT_TRUE(Form().Keeping().ContinueLastGame());
    EXPECT_TRUE(SameGame(Form().State(), played));
}
