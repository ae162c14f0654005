// SPDX-FileCopyrightText: 2026 The Tryngo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A game's snapshot is defined once: each member has its line in the kept game, and the kept
// game's text, its reading, the tests' comparison and the record all follow from that line.

#include <gtest/gtest.h>

#include <QSet>

#include "GameRecord.h"
#include "KeptGame.h"
#include "SameGame.h"

using namespace tryngo;

namespace {

const QDateTime kEnded(QDate(2026, 12, 17), QTime(1, 2, 3));

// A game of the easy deck after one find, every member away from its default.
GameState GameUnderWay() {
    const QStringList dealt = DealDeck(4242, true);
    GameState state;
    state.GameRunning = true;
    state.Restore({.Deal = 4242,
                   .SimpleDeck = true,
                   .Deck = dealt.mid(15),
                   .Table = dealt.mid(3, 12),
                   .Selection = {"2", "5"},
                   .FoundCount = 1,
                   .MissCount = 2,
                   .HintsShown = 3,
                   .HintCount = 1,
                   .HintCountdown = 7,
                   .HintsOn = true,
                   .PlayingTimeMs = 83'500,
                   .Paused = true});
    return state;
}

// Another value of a member's type, different enough for every use of it.
void Change(DealNumber& deal) { ++deal; }
void Change(int& count) { ++count; }
void Change(std::int64_t& ms) { ms += 1000; }
void Change(bool& flag) { flag = !flag; }
void Change(QStringList& words) { words.removeLast(); }

}  // namespace

// A member added to the snapshot needs its line (the build checks that), and then it is written,
// read, compared and recorded with no change anywhere else; this goes through every line.
TEST(GameSnapshot, EachMemberIsWrittenReadComparedAndRecordedThroughItsLine) {
    // What the records file keeps of a game.
    const QSet<QByteArray> recorded = {"deal",  "deck",       "finds",      "misses",
                                       "hints", "playing-ms", "hints-shown"};
    const GameState base = GameUnderWay();
    const KeptGame kept = KeptGameOf(base);
    const QList<QByteArray> baseLines = FormatKeptGame(kept).split('\n');
    const GameRecord baseRecord = RecordOf(base, false, kEnded);

    // Every member read back: none is at its default, so one left unread would show.
    const KeptGameReading read = ParseKeptGame(FormatKeptGame(kept));
    ASSERT_EQ(read.problem, KeptGameProblem::None);
    EXPECT_EQ(*read.game, kept);

    const GameSnapshot none;
    QSet<QByteArray> keys;
    ForEachKeptLine([&](const auto& line) {
        const QByteArray key = line.key;
        SCOPED_TRACE(key.toStdString());
        EXPECT_FALSE(keys.contains(key));
        keys.insert(key);
        EXPECT_NE(base.*line.member, none.*line.member) << "the test game leaves it";

        GameState changed = base;
        Change(changed.*line.member);
        const QList<QByteArray> lines = FormatKeptGame(KeptGameOf(changed)).split('\n');
        ASSERT_EQ(lines.size(), baseLines.size());
        for (qsizetype i = 0; i < lines.size(); ++i)
            EXPECT_EQ(lines[i] != baseLines[i], lines[i].startsWith(key + '=')) << lines[i].data();

        EXPECT_EQ(static_cast<bool>(SameGame(changed, base)), !ComparedInSameGame(line.key));
        EXPECT_EQ(RecordOf(changed, false, kEnded) != baseRecord, recorded.contains(key));
    });
    EXPECT_TRUE(keys.contains(recorded)) << "a line the records keep is in the kept game";
}
