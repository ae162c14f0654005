// SPDX-FileCopyrightText: 2026 The Tryngo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Games played through the game play with the recording window: the line each finished or
// abandoned game leaves in the records file, and the new-best box before the last question.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <array>

#include "Cards.h"
#include "FileBytes.h"
#include "FindGroup.h"
#include "GamePlay.h"
#include "GameRecorder.h"
#include "Random.h"
#include "RecordingWindow.h"
#include "Statistics.h"

using namespace tryngo;
using Requests = std::vector<std::string>;

namespace {

const std::string kDealAgain = "Ask DealAgain";
const QDateTime kEnded(QDate(2026, 12, 16), QTime(10, 15, 30, 250));

// The recording window, with the recorder's requests in the same log.
class RecordingRecordsWindow : public RecordingWindow, public RecordRequests {
public:
    void ShowNewBestTime(std::int64_t playingTimeMs) override {
        Record("New best " + std::to_string(playingTimeMs));
    }
    void ShowRecordNotWritten(const QString& path) override {
        Record("Not written " + path.toStdString());
    }
};

class GameRecorderTest : public ::testing::Test {
protected:
    GameRecorderTest() {
        random.Pin(20261216);
        DefaultColors(settings);
        settings.HintSpeed = 0;
        // The window first, as in the program: it tells of the end before the recorder speaks.
        game.AddListener(window);
        game.AddListener(recorder);
    }

    void Click(int slot) {
        game.SlotPressed(Qt::LeftButton, slot);
        game.SlotReleased(Qt::LeftButton, slot);
    }
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) game.Tick();
    }
    // Three slots that form a KWINK (kwink true) or do not.
    std::optional<std::array<int, 3>> FindGroup(bool kwink) const {
        auto group = ::FindGroup(state.Table, kwink);
        if (group)
            for (int& position : *group) ++position;
        return group;
    }
    std::array<int, 3> Group(bool kwink) const {
        const auto group = FindGroup(kwink);
        if (!group) ADD_FAILURE() << "no such group on the table";
        return group.value_or(std::array<int, 3>{1, 2, 3});
    }
    // Plays the dealt game to its end: every KWINK found, cards added when none lies, a tick
    // between moves, and a wrong group now and then.
    void PlayToTheEnd(int wrongGroups) {
        for (int move = 0; !state.GameOver; ++move) {
            ASSERT_LT(move, 500);
            Ticks(7);
            if (const auto kwink = FindGroup(true)) {
                if (wrongGroups > 0) {
                    --wrongGroups;
                    for (int slot : Group(false)) Click(slot);
                }
                for (int slot : *kwink) Click(slot);
            } else {
                game.AddCards();
            }
        }
    }
    std::string FileText() const { return ReadBytes(path).toStdString(); }
    std::vector<GameRecord> Stored() const { return ParseRecords(ReadBytes(path)).records; }

    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("Tryngo.records"));
    SettingsRecord settings;
    Random random;
    RecordingRecordsWindow window;
    GamePlay game{settings, window, random};
    GameState& state = game.ArrangeForTest();
    RecordsStore store{[p = path] { return SettingsLocation{p, p, false}; }};
    GameRecorder recorder{state, settings, window, store, [] { return kEnded; }};
};

}  // namespace

TEST_F(GameRecorderTest, AFinishedGameLeavesItsLineBeforeTheLastQuestion) {
    // The file as it is while the question is on the screen: a player who quits there has
    // the game recorded.
    std::optional<std::string> atTheQuestion;
    window.onRecord = [&](const std::string& request) {
        if (request == kDealAgain && !atTheQuestion) atTheQuestion = FileText();
    };
    game.NewGame();
    PlayToTheEnd(2);
    // The deal of this seed ends with cards left and no KWINK among them.
    EXPECT_EQ(atTheQuestion,
              "Tryngo records 1\n"
              "2026-12-16T10:15:30 finished full seconds=175 finds=25 misses=2 hints-shown=0 "
              "hints=off deal=20261216\n");
    EXPECT_EQ(state.PlayingTimeMs, 175000) << "the status bar's time";
    EXPECT_EQ(state.FoundCount, 25);
    const Requests requests = window.Take();
    ASSERT_GE(requests.size(), 3u);
    EXPECT_EQ(Requests(requests.end() - 3, requests.end()),
              (Requests{"Clock stopped", "Ended", kDealAgain}));

    // Judging again after the end asks again, but the game is not recorded twice.
    for (int slot : {1, 2, 3}) Click(slot);
    EXPECT_EQ(window.Take().back(), kDealAgain);
    EXPECT_EQ(Stored().size(), 1u);
}

// Deal 1642194958 holds no KWINK in its first twelve cards nor in fifteen: the table grows
// beyond fifteen, and the game is played to its end and recorded as any other.
TEST_F(GameRecorderTest, AGameThatNeededMoreThanFifteenCardsIsRecordedWhenItEnds) {
    qsizetype most = 0;
    window.onRecord = [&](const std::string&) { most = std::max(most, state.Table.size()); };
    game.PlayDeal(1642194958);
    PlayToTheEnd(1);
    EXPECT_GT(most, 15);
    EXPECT_TRUE(state.Deck.isEmpty());
    const std::vector<GameRecord> stored = Stored();
    ASSERT_EQ(stored.size(), 1u);
    const GameRecord& record = stored.front();
    EXPECT_TRUE(record.finished);
    EXPECT_EQ(record.deal, 1642194958u);
    EXPECT_EQ(record.finds, state.FoundCount);
    EXPECT_EQ(record.finds * 3 + state.Table.size(), 81);
    EXPECT_EQ(record.misses, 1);
    EXPECT_EQ(record.playingTimeMs, state.PlayingTimeMs);
}

TEST_F(GameRecorderTest, HintsOnAtAnyTimeAndTheSimpleDeckAreRecorded) {
    settings.SimpleGame = true;
    game.NewGame();
    settings.SimpleGame = false;  // changed during the game: the deal counts
    settings.Hints = true;
    Ticks(12);  // short hints: at least one is written
    settings.Hints = false;
    const int hints = state.HintsShown;
    EXPECT_GE(hints, 1);
    PlayToTheEnd(0);
    ASSERT_EQ(Stored().size(), 1u);
    const GameRecord r = Stored().front();
    EXPECT_TRUE(r.simpleDeck);
    EXPECT_TRUE(r.hintsOn);
    EXPECT_EQ(r.hintsShown, hints);
    EXPECT_TRUE(r.finished);
}

TEST_F(GameRecorderTest, AnAbandonedGameIsRecordedOnlyWhenThePlayerAgrees) {
    game.NewGame();
    Ticks(42);
    for (int slot : Group(true)) Click(slot);
    for (int slot : Group(false)) Click(slot);

    window.answers = {false, false};
    game.NewGame();
    EXPECT_FALSE(game.MayClose());
    EXPECT_FALSE(QFile::exists(path)) << "declined: the game goes on";

    window.answers = {true};
    game.NewGame();
    const QByteArray first =
        "2026-12-16T10:15:30 aborted full seconds=42 finds=1 misses=1 hints-shown=0 hints=off "
        "deal=20261216\n";
    EXPECT_EQ(FileText(), ("Tryngo records 1\n" + first).toStdString());

    // Closing during the fresh game, with Yes.
    Ticks(3);
    window.answers = {true};
    EXPECT_TRUE(game.MayClose());
    EXPECT_EQ(FileText(), ("Tryngo records 1\n" + first +
                           "2026-12-16T10:15:30 aborted full seconds=3 finds=0 misses=0 "
                           "hints-shown=0 hints=off deal=1901403463\n")
                              .toStdString());
    // A game that has ended is no longer in progress: closing asks nothing, records nothing.
    state.GameOver = true;
    window.Take();
    EXPECT_TRUE(game.MayClose());
    EXPECT_TRUE(window.Take().empty());
    EXPECT_EQ(Stored().size(), 2u);
}

TEST_F(GameRecorderTest, PausedTimeIsNoPlayingTimeInTheRecord) {
    for (const bool finish : {true, false}) {
        SCOPED_TRACE(finish ? "finished" : "abandoned");
        game.NewGame();
        Ticks(5);
        game.Pause();
        // Ticks that arrive anyway, and the automatic pause coming and going meanwhile.
        Ticks(600);
        game.SetAutoPaused(true);
        game.SetAutoPaused(false);
        Ticks(600);
        game.SlotPressed(Qt::LeftButton, 1);  // a press on the table resumes
        game.SlotReleased(Qt::LeftButton, 1);
        ASSERT_FALSE(game.IsPaused());
        EXPECT_TRUE(state.Selection.isEmpty()) << "the press that resumed selected nothing";
        Ticks(2);
        const std::size_t stored = QFile::exists(path) ? Stored().size() : 0;
        if (finish) {
            PlayToTheEnd(2);
        } else {
            window.answers = {true};
            EXPECT_TRUE(game.MayClose());
        }
        ASSERT_EQ(Stored().size(), stored + 1);
        const GameRecord r = Stored().back();
        EXPECT_EQ(r.finished, finish);
        EXPECT_EQ(r.playingTimeMs, state.PlayingTimeMs);
        // 7 s before the end or the play to it, which ticks 7 s before each move; none of
        // the 1200 paused ticks.
        if (finish)
            EXPECT_EQ(r.playingTimeMs % 7000, 0);
        else
            EXPECT_EQ(r.playingTimeMs, 7000);
    }
}

TEST_F(GameRecorderTest, ANewBestIsSaidBeforeTheLastQuestionUnlessQuiet) {
    // The game played below takes 2:55 on the full deck.
    const QByteArray full176 =
        "finished full seconds=176 finds=27 misses=0 hints-shown=0 hints=off";
    const QByteArray full186 =
        "finished full seconds=186 finds=27 misses=0 hints-shown=0 hints=off";
    const struct {
        const char* what;
        std::vector<QByteArray> earlier;
        bool quiet;
        bool hints;
        bool box;
    } cases[] = {
        {"beats the best", {full176}, false, false, true},
        {"quiet", {full176}, true, false, false},
        {"equal is no better",
         {"finished full seconds=175 finds=27 misses=0 hints-shown=0 hints=off"},
         false,
         false,
         false},
        {"a faster game with hints does not count",
         {"finished full seconds=100 finds=27 misses=0 hints-shown=3 hints=on", full186},
         false,
         false,
         true},
        {"a faster easy game does not count",
         {"finished simple seconds=60 finds=9 misses=0 hints-shown=0 hints=off", full186},
         false,
         false,
         true},
        {"a faster abandoned game does not count",
         {"aborted full seconds=20 finds=2 misses=0 hints-shown=0 hints=off", full186},
         false,
         false,
         true},
        {"the first game without hints beats nothing",
         {"finished full seconds=100 finds=27 misses=0 hints-shown=3 hints=on"},
         false,
         false,
         false},
        {"this game had hints", {full176}, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray bytes = "Tryngo records 1\n";
        for (const QByteArray& line : c.earlier) bytes += "2026-12-02T09:00:00 " + line + "\n";
        WriteBytes(path, bytes);
        settings.Quiet = c.quiet;
        settings.Hints = c.hints;
        random.Pin(20261216);
        state = GameState{};
        game.NewGame();
        settings.Hints = false;
        window.Take();
        PlayToTheEnd(2);
        ASSERT_EQ(state.PlayingTimeMs, 175000);
        const Requests requests = window.Take();
        ASSERT_GE(requests.size(), 4u);
        const Requests tail(requests.end() - 4, requests.end());
        if (c.box)
            EXPECT_EQ(tail, (Requests{"Clock stopped", "Ended", "New best 175000", kDealAgain}));
        else
            EXPECT_EQ(Requests(tail.begin() + 1, tail.end()),
                      (Requests{"Clock stopped", "Ended", kDealAgain}));
        EXPECT_EQ(Stored().size(), c.earlier.size() + 1) << "recorded in every case";
    }
}

TEST_F(GameRecorderTest, ARecordThatCannotBeWrittenIsSaidAsAnError) {
    const QString blocked = dir.filePath(QStringLiteral("blocked"));
    WriteBytes(blocked, "x");  // a plain file where the folder should be
    const QString file = blocked + QStringLiteral("/Tryngo.records");
    RecordsStore closed([file] { return SettingsLocation{file, file, false}; });
    GameRecorder failing(state, settings, window, closed, [] { return kEnded; });
    game.RemoveListener(recorder);
    game.AddListener(failing);
    game.NewGame();
    window.answers = {true};
    window.Take();
    game.NewGame();
    const Requests requests = window.Take();
    ASSERT_GE(requests.size(), 3u);
    EXPECT_EQ(requests[1], "Aborted");
    EXPECT_EQ(requests[2], "Not written " + file.toStdString());
    EXPECT_EQ(ReadBytes(blocked), QByteArray("x"));
}

TEST(NewBestText, FollowsTheTimeFormat) {
    EXPECT_EQ(GameRecorder::NewBestText(272000), QStringLiteral("New best time: 4:32!"));
}
