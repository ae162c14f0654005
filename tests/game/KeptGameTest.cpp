// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A game kept as text and continued: written and read at several moments, it plays on to the
// same end as the game that was never interrupted; a file that does not add up is refused
// with the reason.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "FindGroup.h"
#include "GamePlay.h"
#include "KeptGame.h"
#include "Random.h"
#include "RecordingWindow.h"
#include "SameGame.h"

using namespace tryngo;

namespace {

// A game played the same way whatever state it starts from: a KWINK when one lies (after a
// wrong group now and then), cards added when none does, and three ticks before each move.
class Player {
public:
    // The seed serves only the game's own random numbers. The moves are worked out from the state,
    // so players with different seeds still play a given state alike.
    Player(bool simple, std::uint32_t seed) {
        random.Pin(seed);
        DefaultColors(settings);
        settings.SimpleGame = simple;
        settings.Quiet = true;
        game.AddListener(window);
    }

    void Move() {
        for (int i = 0; i < 3; ++i) game.Tick();
        // Gives positions counted from 0, or nothing when no KWINK lies. ToggleSlot counts from 1,
        // hence the index + 1 below.
        const auto kwink = FindGroup(state.Table, true);
        if (!kwink) {
            game.AddCards();
            return;
        }
        // Taken from the state alone, so a continued game makes the same moves.
        if ((state.FoundCount + state.MissCount) % 4 == 3)
            if (const auto wrong = FindGroup(state.Table, false))
                for (int index : *wrong) game.ToggleSlot(index + 1);
        for (int index : *kwink) game.ToggleSlot(index + 1);
    }
    void PlayUntil(const std::function<bool(const GameState&)>& moment) {
        // Also stops when the game ends before the moment comes, so callers that need the moment
        // have to check for it. The moment is tested before the first move, and a state that
        // already meets it is left untouched.
        for (int move = 0; !moment(state) && !state.GameOver; ++move) {
            // Turns a game that makes no progress into a failure instead of an endless loop.
            ASSERT_LT(move, 500);
            Move();
        }
    }
    void PlayToTheEnd() {
        PlayUntil([](const GameState&) { return false; });
    }

    SettingsRecord settings;
    Random random;
    RecordingWindow window;
    std::int64_t nowMs = 0;
    // The game reads its time from nowMs, so the clock moves only when a test moves it. The lambda
    // holds this, so a Player must stay where it was built.
    GamePlay game{settings, window, random, [this] { return nowMs; }};
    // A reference to the live state, which changes with every move. A test that needs an earlier
    // moment has to copy it.
    const GameState& state = game.State();
};

}  // namespace

TEST(KeptGame, ContinuedAtAnyMomentTheGamePlaysOnToTheSameEnd) {
    struct Case {
        const char* moment;
        bool simple;
        std::function<bool(const GameState&)> reached;
        bool pause;
        int selected;  // a slot selected when the game is kept, or 0
    };
    const Case cases[] = {
        {"after four finds", false, [](const GameState& s) { return s.FoundCount >= 4; }, false, 0},
        {"with fifteen cards", false, [](const GameState& s) { return s.Table.size() == 15; },
         false, 0},
        {"paused, a card selected", false, [](const GameState& s) { return s.FoundCount >= 2; },
         true, 5},
        {"the easy game", true, [](const GameState& s) { return s.FoundCount >= 2; }, false, 0},
        {"the deck dealt out", false, [](const GameState& s) { return s.Deck.isEmpty(); }, false,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moment);
        Player whole(c.simple, 4242);
        whole.game.PlayDeal(4242);
        whole.PlayUntil(c.reached);
        // PlayUntil returns at the end of the game too, and an ended game could not be continued.
        ASSERT_FALSE(whole.state.GameOver);
        ASSERT_TRUE(c.reached(whole.state));
        // Kept a quarter of a second into the running second, which a pause holds.
        whole.nowMs += 250;
        if (c.selected) whole.game.ToggleSlot(c.selected);
        // The order matters: the pause comes after the first 250 ms and before the next 400.
        if (c.pause) whole.game.Pause();
        whole.nowMs += 400;

        // The time since the last full second: 250 ms when the pause shut out the later 400,
        // otherwise 250 + 400 = 650.
        const std::int64_t part = c.pause ? 250 : 650;

        // Snapshot adds the part of a second that the state itself does not hold yet, which is why
        // the expected time below is the state's plus part.
        const KeptGame kept = KeptGameOf(whole.game.Snapshot());
        EXPECT_EQ(kept.PlayingTimeMs, whole.state.PlayingTimeMs + part);
        const KeptGameReading read = ParseKeptGame(FormatKeptGame(kept));
        ASSERT_EQ(read.problem, KeptGameProblem::None);
        ASSERT_TRUE(read.game);
        EXPECT_EQ(*read.game, kept);
        EXPECT_EQ(read.game->Paused, c.pause);

        // Another seed and, below, another deal: whatever matches afterwards can only have come
        // through the text.
        Player continued(c.simple, 1);
        // Another game is under way; continuing asks, as a new game does.
        continued.game.PlayDeal(77);
        continued.window.answers = {true};
        ASSERT_TRUE(continued.game.Continue(*read.game));
        EXPECT_TRUE(SameGame(continued.state, whole.state));
        // Compared separately, since SameGame has to hold although the two times differ by part.
        EXPECT_EQ(continued.state.PlayingTimeMs, whole.state.PlayingTimeMs + part);
        EXPECT_TRUE(continued.game.IsPaused()) << "continued games wait for the player";
        EXPECT_FALSE(continued.game.ClockRuns());
        continued.game.Resume();
        EXPECT_TRUE(continued.game.ClockRuns());
        // Called in every case, though only one of them paused this game.
        whole.game.Resume();

        whole.PlayToTheEnd();
        continued.PlayToTheEnd();
        EXPECT_TRUE(SameGame(continued.state, whole.state));
        EXPECT_TRUE(continued.state.GameOver);
        // Both games get the same ticks and neither clock is moved again, so the difference at the
        // end is still the one at the start.
        EXPECT_EQ(continued.state.PlayingTimeMs - whole.state.PlayingTimeMs, part);
    }
}

// A file kept by an earlier version reads into the game it holds and is written back to the
// same bytes: the lines, their order and their spelling are the file's, whatever the code.
TEST(KeptGame, AKeptFileReadsAndIsWrittenBackByteForByte) {
    // The cards add up for the simple deck: 15 in stock, 12 on the table and no finds make 27. The
    // reader also compares the cards with the deal named, so this text depends on how deal 7 is
    // dealt; a change to the dealing breaks this test and the files players have kept.
    const QByteArray file =
        "Tryngo game 1\n"
        "deal=7\n"
        "deck=simple\n"
        "stock=1323 1311 1312 1313 1231 1122 1221 1123 1132 1111 1232 1133 1223 1332 1113\n"
        "table=1211 1112 1331 1321 1233 1322 1222 1333 1212 1131 1213 1121\n"
        "selection=3 11\n"
        "finds=0\n"
        "misses=4\n"
        "hints-shown=6\n"
        "hint-count=2\n"
        "hint-countdown=5\n"
        "hints=on\n"
        "playing-ms=61250\n"
        "paused=yes\n";
    const KeptGameReading read = ParseKeptGame(file);
    ASSERT_EQ(read.problem, KeptGameProblem::None);
    const KeptGame& game = *read.game;
    const auto words = [](const char* text) { return QString::fromLatin1(text).split(' '); };
    // Designated initialisers must follow the order in which the members are declared.
    const GameSnapshot expected{
        .Deal = 7,
        .SimpleDeck = true,
        .Deck = words("1323 1311 1312 1313 1231 1122 1221 1123 1132 1111 1232 1133 1223 1332 1113"),
        .Table = words("1211 1112 1331 1321 1233 1322 1222 1333 1212 1131 1213 1121"),
        .Selection = {"3", "11"},
        .FoundCount = 0,
        .MissCount = 4,
        .HintsShown = 6,
        .HintCount = 2,
        .HintCountdown = 5,
        .HintsOn = true,
        .PlayingTimeMs = 61250,
        .Paused = true};
    // The cast compares only the part shared with GameSnapshot; the recording is checked on its
    // own.
    EXPECT_TRUE(static_cast<const GameSnapshot&>(game) == expected);
    EXPECT_TRUE(game.recording.isEmpty());
    EXPECT_EQ(FormatKeptGame(game), file);

    // The other choices, and a game being recorded.
    const QByteArray other = QByteArray(file)
                                 .replace("deck=simple", "deck=full")
                                 .replace("hints=on", "hints=off")
                                 .replace("paused=yes", "paused=no") +
                             "recording=2026-12-17T01:02:03 aborted simple seconds=61 finds=0 "
                             "misses=4 hints-shown=6 hints=on deal=7\n";
    // This game is written but never read back: 27 cards in all would not add up for a full deck.
    KeptGame changed = game;
    changed.SimpleDeck = false;
    changed.HintsOn = false;
    changed.Paused = false;
    changed.recording =
        "2026-12-17T01:02:03 aborted simple seconds=61 finds=0 misses=4 "
        "hints-shown=6 hints=on deal=7";
    EXPECT_EQ(FormatKeptGame(changed), other);
}

TEST(KeptGame, ContinuingDeclinedLeavesTheGameInProgress) {
    Player kept(false, 9);
    kept.game.PlayDeal(9);
    kept.PlayUntil([](const GameState& s) { return s.FoundCount >= 1; });
    const KeptGame game = KeptGameOf(kept.state);

    Player other(false, 10);
    other.game.PlayDeal(10);
    // A copy, because state refers to the live game and would compare equal to itself whatever
    // Continue did.
    const GameState before = other.state;
    other.window.answers = {false};
    EXPECT_FALSE(other.game.Continue(game));
    EXPECT_TRUE(SameGame(other.state, before));
    EXPECT_FALSE(other.game.IsPaused());
}

namespace {

// The line of key replaced (or removed when replacement is null).
QByteArray WithLine(QByteArray bytes, const char* key, const char* replacement) {
    const QByteArray start = QByteArray(key) + '=';
    // The leading line end and the equals sign make the key match whole, so hint-count does not
    // find hint-countdown. indexOf gives -1 when nothing is found, which the + 1 turns into 0.
    const qsizetype at = bytes.startsWith(start) ? 0 : bytes.indexOf('\n' + start) + 1;
    // Position 0 without the key at the start means there is no such line, and the bytes go back
    // unchanged.
    if (at <= 0 && !bytes.startsWith(start)) return bytes;
    // Counts the line end in, so that removing a line leaves no empty one. The line must therefore
    // end in a line break.
    const qsizetype end = bytes.indexOf('\n', at) + 1;
    return bytes.replace(at, end - at,
                         replacement ? QByteArray(replacement).append('\n') : QByteArray());
}

// Returns the line with its key but without its line end. The very first line of a text cannot be
// found, as a line end has to come before the key.
QByteArray LineOf(const QByteArray& bytes, const char* key) {
    const QByteArray start = '\n' + QByteArray(key) + '=';
    const qsizetype at = bytes.indexOf(start) + 1;
    return bytes.mid(at, bytes.indexOf('\n', at) - at);
}

}  // namespace

TEST(KeptGame, AFileThatDoesNotAddUpIsRefusedWithItsReason) {
    Player player(false, 4242);
    player.game.PlayDeal(4242);
    // A move adds at most one find, so the count stops at exactly 3. The case with 3 + 1 finds
    // depends on that.
    player.PlayUntil([](const GameState& s) { return s.FoundCount >= 3; });
    const QByteArray good = FormatKeptGame(KeptGameOf(player.state));
    // The untouched text must be accepted first, otherwise a refusal below would say nothing about
    // the change made there.
    ASSERT_EQ(ParseKeptGame(good).problem, KeptGameProblem::None);

    Player ended(false, 4242);
    ended.game.PlayDeal(4242);
    ended.PlayToTheEnd();
    const QByteArray over = FormatKeptGame(KeptGameOf(ended.state));

    const QStringList table = player.state.Table;
    // The first card followed by the first eleven: twelve codes, of which eleven differ.
    const QByteArray tableTwice =
        "table=" + table.at(0).toLatin1() + ' ' + table.mid(0, 11).join(' ').toLatin1();
    const QByteArray noCard = "table=1114 " + table.mid(1).join(' ').toLatin1();
    QByteArray stockSwapped = LineOf(good, "stock");
    // Exchanges the first two cards digit by digit. "stock=" takes up positions 0 to 5, the first
    // card 6 to 9, a space 10 and the second card 11 to 14. The same cards remain, so only their
    // order can give the change away.
    std::swap(stockSwapped[6], stockSwapped[11]);
    std::swap(stockSwapped[7], stockSwapped[12]);
    std::swap(stockSwapped[8], stockSwapped[13]);
    std::swap(stockSwapped[9], stockSwapped[14]);

    // Some texts break more than one rule, and the reason expected shows which is reported. With
    // deck=simple the total no longer fits either, but the cards of other colours are named first.
    const struct {
        const char* what;
        QByteArray bytes;
        KeptGameProblem problem;
    } cases[] = {
        {"empty", "", KeptGameProblem::NotAGameFile},
        {"another file", "[Options]\nQuiet=1\n", KeptGameProblem::NotAGameFile},
        {"the records", "Tryngo records 1\n", KeptGameProblem::NotAGameFile},
        {"a newer program's", QByteArray(good).replace("Tryngo game 1", "Tryngo game 2"),
         KeptGameProblem::OtherVersion},
        {"an older program's", QByteArray(good).replace("Tryngo game 1", "Tryngo game 0"),
         KeptGameProblem::OtherVersion},
        {"a line missing", WithLine(good, "misses", nullptr), KeptGameProblem::Broken},
        {"cut short", good.first(good.size() / 2), KeptGameProblem::Broken},
        {"no line end at its end", good.chopped(1), KeptGameProblem::Broken},
        {"a line too many", good + "colour=red\n", KeptGameProblem::Broken},
        {"a count that is no number", WithLine(good, "finds", "finds=three"),
         KeptGameProblem::Broken},
        {"a leading zero", WithLine(good, "finds", "finds=03"), KeptGameProblem::Broken},
        {"deal 0", WithLine(good, "deal", "deal=0"), KeptGameProblem::Broken},
        {"a hint countdown no delay gives", WithLine(good, "hint-countdown", "hint-countdown=50"),
         KeptGameProblem::Broken},
        {"a card of no deck", WithLine(good, "table", noCard), KeptGameProblem::UnknownCard},
        {"colours in the easy game", WithLine(good, "deck", "deck=simple"),
         KeptGameProblem::UnknownCard},
        {"a card twice", WithLine(good, "table", tableTwice), KeptGameProblem::CardTwice},
        {"a find too many",
         WithLine(good, "finds", QByteArray("finds=" + QByteArray::number(3 + 1)).constData()),
         KeptGameProblem::CountsDisagree},
        {"a card missing from the table",
         WithLine(good, "table", ("table=" + table.mid(1).join(' ').toLatin1()).constData()),
         KeptGameProblem::CountsDisagree},
        {"a selected slot without a card", WithLine(good, "selection", "selection=14"),
         KeptGameProblem::CountsDisagree},
        {"another deal", WithLine(good, "deal", "deal=4243"), KeptGameProblem::NotTheDeal},
        {"the deck reordered", WithLine(good, "stock", stockSwapped.constData()),
         KeptGameProblem::NotTheDeal},
        {"a game that had ended", over, KeptGameProblem::Ended},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const KeptGameReading read = ParseKeptGame(c.bytes);
        EXPECT_EQ(read.problem, c.problem);
        // A refused text must not hand over a half-read game along with the reason.
        EXPECT_FALSE(read.game);
    }
    // A game that ended while its record was being written is still taken, to be recorded.
    const KeptGameReading recording =
        ParseKeptGame(over +
                      "recording=2026-12-16T10:15:30 finished full seconds=1 finds=25 "
                      "misses=0 hints-shown=0 hints=off deal=4242\n");
    // The same text without its last line is refused above as Ended, so the recording line alone
    // makes the difference.
    EXPECT_EQ(recording.problem, KeptGameProblem::None);
}

// A deal whose first twelve and fifteen cards hold no KWINK grows to eighteen: such a table is
// kept and continued like any other, and a table no game can reach is still refused.
TEST(KeptGame, ATableGrownBeyondFifteenIsKeptAndContinued) {
    constexpr DealNumber kStuckDeal = 1642194958;
    Player whole(false, 5);
    whole.game.PlayDeal(kStuckDeal);
    whole.PlayUntil([](const GameState& s) { return s.Table.size() == 18; });
    // PlayUntil also stops at the end of a game, so reaching eighteen cards has to be checked. If
    // dealing ever changed, this deal number would fail here first.
    ASSERT_EQ(whole.state.Table.size(), 18);
    // Slot 17 lies among the last three cards, so the selection has to survive beyond slot 15 as
    // well.
    whole.game.ToggleSlot(17);
    const KeptGame kept = KeptGameOf(whole.state);
    const QByteArray good = FormatKeptGame(kept);
    const KeptGameReading read = ParseKeptGame(good);
    ASSERT_EQ(read.problem, KeptGameProblem::None);
    ASSERT_TRUE(read.game);
    EXPECT_EQ(*read.game, kept);

    Player continued(false, 6);
    // No answer is prepared, as this player has no game in progress to give up.
    ASSERT_TRUE(continued.game.Continue(*read.game));
    EXPECT_TRUE(SameGame(continued.state, whole.state));
    EXPECT_EQ(continued.state.Selection, QStringList{"17"});
    continued.game.Resume();
    // Cleared in both games before they play on: with 17 still selected, the first two slots of
    // the next KWINK would already make up a group of three.
    continued.game.ToggleSlot(17);
    whole.game.ToggleSlot(17);
    whole.PlayToTheEnd();
    continued.PlayToTheEnd();
    EXPECT_TRUE(SameGame(continued.state, whole.state));
    EXPECT_TRUE(continued.state.GameOver);
    EXPECT_TRUE(continued.state.Deck.isEmpty());

    // A KWINK among the first fifteen: the three beyond them were never dealt onto it.
    QStringList moved = kept.Table;
    const auto kwink = FindGroup(moved, true);
    // The first fifteen hold no KWINK, so one among the eighteen needs a card at position 15 or
    // later. Checked before kwink is read below.
    ASSERT_TRUE(kwink && (*kwink)[2] >= 15) << "the eighteen of this deal hold a KWINK";
    // Looks for the lowest position outside the group. With a group at 0, 4 and 16 this is 1, and
    // the swap below brings the KWINK to 0, 1 and 4.
    int other = 0;
    while (std::find(kwink->begin(), kwink->end(), other) != kwink->end()) ++other;
    moved.swapItemsAt(other, (*kwink)[2]);
    const auto cards = [](const QStringList& list) { return list.join(' ').toLatin1(); };
    // Both texts keep every card exactly once and the total right: the first only swaps two cards,
    // and in the second the stock loses the six that the table gains. What is left to refuse is
    // the table itself, with its KWINK too early or its 18 + 6 = 24 cards.
    const struct {
        const char* what;
        QByteArray bytes;
    } impossible[] = {
        {"a KWINK among the first fifteen of eighteen",
         WithLine(good, "table", ("table=" + cards(moved)).constData())},
        {"twenty-four cards",
         WithLine(WithLine(good, "table",
                           ("table=" + cards(kept.Table + kept.Deck.mid(0, 6))).constData()),
                  "stock", ("stock=" + cards(kept.Deck.mid(6))).constData())},
    };
    for (const auto& c : impossible) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ParseKeptGame(c.bytes).problem, KeptGameProblem::CountsDisagree);
    }
}
