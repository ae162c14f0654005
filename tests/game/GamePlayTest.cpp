// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QSet>
#include <algorithm>
#include <deque>
#include <functional>

#include "Cards.h"
#include "FindGroup.h"
#include "GamePlay.h"
#include "Random.h"
#include "RecordingWindow.h"
#include "TableLayout.h"
#include "TestTables.h"

using namespace tryngo;
using tryngo::testing::Fillers;
using tryngo::testing::TableWithKwinkAt;
using tryngo::testing::Third;
using tryngo::testing::TwentyWithoutKwink;
// Requests and events, in the order the game made and told them.
using Requests = std::vector<std::string>;

namespace {

// Drives the game play by calls, clicks and ticks, and compares the ordered log of questions,
// notices and events with the expected one before looking at the state. The fixture joins the game
// to a recording window, a pinned random source and a clock the tests move by hand. Most tests lay
// a table or start a deal, empty the log with Take, queue the answers to coming questions, act,
// and Take again. Without the first Take the events of the set-up would be compared as well. One
// test works without the fixture and plays thousands of deals to their end.
const std::string kAbort = "Ask AbandonGame";
const std::string kRefused = "Notice CannotAddCards";
const std::string kNotKwink = "Notice NotAKwink";
const std::string kDealAgain = "Ask DealAgain";
const std::string kKwink = "Notice KwinkFound";
// What a deal tells when the clock may run at once. A game dealt while minimized or during an
// automatic pause tells only "Dealt", so those tests do not use this list.
const Requests kNewGameRequests = {"Dealt", "Clock started"};
// The order counts: cards leave from the front, so the first three replace a group as "3333 3332
// 3331" in the expected logs. Those three are a KWINK themselves, which decides whether more cards
// are offered once they are on the table.
const QStringList kSpareCards = {"3333", "3332", "3331", "3323", "3322", "3321"};

// Every test starts with a fresh fixture in which no game has been dealt. Tests may write through
// state to reach a situation quickly, but such writes tell no event, so the window's log knows
// only what the game play itself did.
class GamePlayTest : public ::testing::Test {
protected:
    // The body runs after game is built, and the settings still reach it because the game play
    // reads them when it needs them. Speed 1 gives the delays of 15 to 29 ticks that
    // InNormalDelayRange expects. Adding the window as a listener brings the events into the same
    // log as the questions and notices, so their order can be compared.
    GamePlayTest() {
        random.Pin(20240601);
        DefaultColors(settings);
        settings.HintSpeed = 1;
        game.AddListener(window);
    }

    // A game in progress on a hand-made table; the button shows as it would.
    void Lay(const QStringList& table, const QStringList& deck) {
        // Selection, pressed slot, counts, countdown and playing time stay as they were, so a test
        // that lays several tables resets whichever of them it compares. The timer flag is set by
        // hand because no event is told here.
        state.GameRunning = true;
        state.GameOver = false;
        state.Table = table;
        state.Deck = deck;
        window.timerOn = true;
    }

    // A point on the table, handed on as the window's view does: the left
    // button finds the slot under it, the others none.
    void Mouse(Qt::MouseButton button, bool down, QPoint p) {
        // The number of cards goes into the hit test, so a place beyond the table gives 0: with
        // twelve cards a click at the centre of slot 13 hits nothing.
        const int slot =
            button == Qt::LeftButton ? layout.SlotAt(p, static_cast<int>(state.Table.size())) : 0;
        if (down)
            game.SlotPressed(button, slot);
        else
            game.SlotReleased(button, slot);
    }
    // 50 and 70 are half the width and height of a card, which puts the point well clear of the
    // borders, where the hit test is strict.
    static QPoint Centre(int slot) { return TableLayout().CardOrigin(slot) + QPoint(50, 70); }
    void Click(int slot) {
        Mouse(Qt::LeftButton, true, Centre(slot));
        Mouse(Qt::LeftButton, false, Centre(slot));
    }
    void Clicks(std::initializer_list<int> picks) {
        for (int slot : picks) Click(slot);
    }
    // One tick of the timer; the hint it wrote, if any.
    std::optional<Hint> Tick() {
        // Emptying the log and the hints first ensures that a hint found afterwards belongs to
        // this tick. The second Take throws away the tick's own events, so a caller who wants to
        // compare those, or still has events waiting, must call game.Tick itself.
        window.Take();
        window.hints.clear();
        game.Tick();
        window.Take(/*withTicks=*/true);
        if (window.hints.empty()) return std::nullopt;
        EXPECT_EQ(window.hints.size(), 1u);
        return window.hints.back();
    }

    SettingsRecord settings;
    Random random;
    RecordingWindow window;
    std::int64_t nowMs = 0;  // the steady clock the game play reads
    // Members are built in the order they are declared, so game has to stay below the settings,
    // random source, window and clock value it is given. The lambda reads nowMs at each call,
    // which lets a test move time by changing the number.
    GamePlay game{settings, window, random, [this] { return nowMs; }};
    // This is a reference into game, not a copy: assigning GameState{} to it resets the real game,
    // and it must be declared after game.
    GameState& state = game.ArrangeForTest();
    TableLayout layout;
};

// Valid for hint speed 1 and for speeds outside 0 to 2, which fall back on the same range. Tests
// often set a countdown outside it, such as 9 or 11, to tell a kept delay from a newly drawn one.
bool InNormalDelayRange(int ticks) { return ticks >= 15 && ticks <= 29; }

// The first list is taken by value, so a shared constant can be passed without being changed.
Requests Concat(Requests a, const Requests& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

// --- New game -------------------------------------------------------------------

TEST_F(GamePlayTest, NewGameDealsResetsAndAsksTheWindowInOrder) {
    for (bool simple : {false, true}) {
        SCOPED_TRACE(simple ? "simple game" : "full game");
        settings.SimpleGame = simple;
        // A game that has ended: a new one asks nothing and resets everything.
        state = GameState{};
        // GameRunning stays on after a game has ended; GameOver is what lets the new game start
        // without a question. The counts are all set to something other than 0 so that a forgotten
        // reset shows.
        state.GameRunning = true;
        state.GameOver = true;
        state.FoundCount = 7;
        state.MissCount = 3;
        state.HintCount = 4;
        state.PlayingTimeMs = 65000;
        window.Take();

        game.NewGame();

        EXPECT_EQ(window.Take(), kNewGameRequests);
        EXPECT_TRUE(state.GameRunning);
        EXPECT_FALSE(state.GameOver);
        EXPECT_EQ(state.Table.size(), 12);
        // Twelve cards go onto the table, so 27 - 12 = 15 stay in a simple deck and 81 - 12 = 69
        // in a full one.
        EXPECT_EQ(state.Deck.size(), simple ? 15 : 69);
        EXPECT_EQ(state.FoundCount, 0);
        EXPECT_EQ(state.MissCount, 0);
        EXPECT_EQ(state.HintCount, 0);
        EXPECT_EQ(state.PlayingTimeMs, 0);
        EXPECT_TRUE(InNormalDelayRange(state.HintCountdown)) << state.HintCountdown;
        EXPECT_TRUE(window.timerOn);
        EXPECT_TRUE(game.AddCardsOffered());
    }
}

TEST_F(GamePlayTest, NewGameDuringAGameAsksFirstAndOnlyYesDeals) {
    game.NewGame();
    Click(4);
    state.FoundCount = 2;
    state.MissCount = 1;
    state.HintCount = 3;
    // 6 lies below the 15 to 29 ticks of a new draw, so a No that wrongly drew another delay would
    // be noticed.
    state.HintCountdown = 6;
    state.PlayingTimeMs = 42000;
    const GameState before = state;
    window.Take();

    window.answers = {false};
    game.NewGame();
    EXPECT_EQ(window.Take(), Requests{kAbort});
    EXPECT_EQ(state.Table, before.Table);
    EXPECT_EQ(state.Deck, before.Deck);
    EXPECT_EQ(state.Selection, before.Selection);
    EXPECT_EQ(state.FoundCount, 2);
    EXPECT_EQ(state.MissCount, 1);
    EXPECT_EQ(state.HintCount, 3);
    EXPECT_EQ(state.HintCountdown, 6);
    EXPECT_EQ(state.PlayingTimeMs, 42000);
    EXPECT_TRUE(window.timerOn);

    window.answers = {true};
    game.NewGame();
    // The old game is told aborted before the new one is told dealt, so a listener hears the end
    // of one game ahead of the start of the next.
    EXPECT_EQ(window.Take(), Concat({kAbort, "Aborted"}, kNewGameRequests));
    EXPECT_NE(state.Table, before.Table);
    EXPECT_EQ(state.FoundCount, 0);
    EXPECT_EQ(state.PlayingTimeMs, 0);
}

// Something else a new game would end (a kept game waiting, say) is asked first: once
// the game in progress is told aborted it is gone, so a No to the guard must come before.
TEST_F(GamePlayTest, EveryNewGameAsksTheGuardFirstButContinuingAndClosingDoNot) {
    // It writes its question into the window's log, so that its place before the abandon question
    // can be compared. Each call uses up one answer and takes it from the front without looking
    // whether there is one, so a test has to queue an answer for every call it expects.
    struct Guard : NewGameGuard {
        RecordingWindow& window;
        std::deque<bool> answers;
        explicit Guard(RecordingWindow& w) : window(w) {}
        bool MayStartNewGame() override {
            window.Record("Guard asked");
            const bool answer = answers.front();
            answers.pop_front();
            return answer;
        }
    } guard(window);
    game.SetNewGameGuard(&guard);
    const std::string asked = "Guard asked";
    const struct {
        const char* way;
        std::function<void()> start;
    } ways[] = {
        {"new game", [this] { game.NewGame(); }},
        {"deal number", [this] { game.PlayDeal(5); }},
        {"restart deal", [this] { game.RestartDeal(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        // PlayDeal passes the guard too, so the set-up needs a Yes from it, and from the second
        // round on also a Yes to abandoning the game left by the round before.
        guard.answers = {true};
        window.answers = {true};
        game.PlayDeal(77);
        window.Take();
        const GameState before = state;

        // The guard's No comes before the abandon question, so the game in progress has been
        // neither asked about nor told aborted.
        guard.answers = {false};
        way.start();
        EXPECT_EQ(window.Take(), Requests{asked});
        EXPECT_EQ(state.Table, before.Table);
        EXPECT_EQ(state.Deal, before.Deal);

        guard.answers = {true};
        // Here the guard agrees and the player does not: both questions appear in that order, and
        // no "Aborted" follows.
        window.answers = {false};
        way.start();
        EXPECT_EQ(window.Take(), (Requests{asked, kAbort}));

        guard.answers = {true};
        window.answers = {true};
        way.start();
        EXPECT_EQ(window.Take(), Concat({asked, kAbort, "Aborted"}, kNewGameRequests));
    }

    // Continuing a kept game and closing the window abandon only the game in progress.
    const KeptGame kept = KeptGameOf(state);
    // Yes to the first question lets the kept game in, No to the second keeps the window open.
    // Both put the abandon question, hence the count of two, and neither goes through the guard.
    window.answers = {true};
    EXPECT_TRUE(game.Continue(kept));
    window.answers = {false};
    EXPECT_FALSE(game.MayClose());
    const Requests requests = window.Take();
    EXPECT_EQ(std::count(requests.begin(), requests.end(), asked), 0);
    EXPECT_EQ(std::count(requests.begin(), requests.end(), kAbort), 2);
}

// --- Deal numbers ----------------------------------------------------------------

TEST_F(GamePlayTest, APinnedSeedIsTheFirstDealAndTheNextOnesRepeat) {
    game.NewGame();
    EXPECT_EQ(state.Deal, 20240601u);
    EXPECT_EQ(state.Table + state.Deck, DealDeck(20240601, false));
    // Marking the game as over spares the abandon question, which would otherwise need an answer
    // in the queue.
    state.GameOver = true;
    game.NewGame();
    const DealNumber second = state.Deal;
    EXPECT_NE(second, 20240601u);
    EXPECT_NE(second, 0u);

    Random again;
    again.Pin(20240601);
    EXPECT_EQ(again.NextDealNumber(), 20240601u);
    // This second source has drawn nothing but deal numbers, while the game's first deal also drew
    // a hint delay. That both reach the same second number means the delays must not shift the row
    // of deals.
    EXPECT_EQ(again.NextDealNumber(), second);
}

TEST_F(GamePlayTest, UnpinnedNewGamesDrawDealsOfTheirOwn) {
    random.Unpin();
    QSet<DealNumber> deals;
    for (int game_ = 0; game_ < 20; ++game_) {
        state.GameOver = true;
        game.NewGame();
        ASSERT_NE(state.Deal, 0u);
        EXPECT_EQ(state.Table + state.Deck, DealDeck(state.Deal, false));
        deals.insert(state.Deal);
    }
    // Twenty draws from some four thousand million numbers hardly ever repeat. Asking for more
    // than 15 different ones leaves room for chance, as these draws are not pinned.
    EXPECT_GT(deals.size(), 15);
}

TEST_F(GamePlayTest, PlayDealAsksFirstInAGameAndDealsThatNumber) {
    game.NewGame();
    Click(2);
    state.FoundCount = 4;
    const GameState before = state;
    window.Take();

    window.answers = {false};
    EXPECT_FALSE(game.PlayDeal(4242));
    EXPECT_EQ(window.Take(), Requests{kAbort});
    EXPECT_EQ(state.Deal, before.Deal);
    EXPECT_EQ(state.Table, before.Table);
    EXPECT_EQ(state.FoundCount, 4);

    window.answers = {true};
    EXPECT_TRUE(game.PlayDeal(4242));
    EXPECT_EQ(window.Take(), Concat({kAbort, "Aborted"}, kNewGameRequests));
    EXPECT_EQ(state.Deal, 4242u);
    // These are the first twelve cards of the full golden deck 4242 in the deal tests. If one of
    // the two lists changes, the other has to change with it.
    EXPECT_EQ(state.Table, QStringList({"1223", "2312", "1332", "1211", "1333", "3223", "3222",
                                        "1132", "1323", "3213", "2212", "3122"}));
    EXPECT_EQ(state.FoundCount, 0);

    // No number, no deal; nothing is asked.
    EXPECT_FALSE(game.PlayDeal(0));
    EXPECT_TRUE(window.Take().empty());
}

TEST_F(GamePlayTest, RestartDealDealsTheSameCardsWithTheirOwnDeck) {
    // No deal has been played, so there is no number to repeat. The call returns false without a
    // question or an event.
    EXPECT_FALSE(game.RestartDeal()) << "nothing to restart before the first deal";
    EXPECT_TRUE(window.Take().empty());

    // The option SimpleGame decides the deck of a new deal, while SimpleDeck in the state
    // remembers the one in play. Restarting has to use the second, or deal 77 would come back with
    // 81 cards after the option is switched off.
    settings.SimpleGame = true;
    game.PlayDeal(77);
    const QStringList firstTable = state.Table;
    const QStringList firstDeck = state.Deck;
    // Play on a little: a find, a miss, time.
    Clicks({1, 2, 3});
    state.PlayingTimeMs = 30000;
    // The option changes during the game; the restart keeps the deal's deck.
    settings.SimpleGame = false;
    window.Take();

    window.answers = {false};
    EXPECT_FALSE(game.RestartDeal());
    EXPECT_EQ(window.Take(), Requests{kAbort});
    EXPECT_EQ(state.PlayingTimeMs, 30000);

    window.answers = {true};
    EXPECT_TRUE(game.RestartDeal());
    EXPECT_EQ(window.Take(), Concat({kAbort, "Aborted"}, kNewGameRequests));
    EXPECT_EQ(state.Deal, 77u);
    EXPECT_TRUE(state.SimpleDeck);
    EXPECT_EQ(state.Table, firstTable);
    EXPECT_EQ(state.Deck, firstDeck);
    // Whether slots 1, 2 and 3 were a find or a miss depends on the deal, so the sum is checked:
    // it was 1 after the three clicks and must be 0 again.
    EXPECT_EQ(state.FoundCount + state.MissCount, 0);
    EXPECT_EQ(state.PlayingTimeMs, 0);

    // After the end of a game it deals again without asking.
    state.GameOver = true;
    EXPECT_TRUE(game.RestartDeal());
    EXPECT_EQ(window.Take(), kNewGameRequests);
    EXPECT_EQ(state.Table, firstTable);
}

TEST_F(GamePlayTest, NewGameKeepsTheSelectionButDropsSlotsWithoutACard) {
    // Fifteen cards are needed so that slot 14 can be picked at all. The new deal has twelve: 14
    // is dropped from the selection and 4 stays. It was also the last slot pressed, so PressedSlot
    // remains valid.
    Lay(Fillers().mid(0, 12) + QStringList{"3333", "3332", "3331"}, kSpareCards);
    Clicks({14, 4});
    ASSERT_EQ(state.Selection, (QStringList{"14", "4"}));
    window.answers = {true};
    game.NewGame();
    EXPECT_EQ(state.Selection, QStringList{"4"});
    EXPECT_EQ(state.PressedSlot, 4);

    // Slot 14 holds no card now: it can be neither toggled nor judged.
    window.Take();
    game.ToggleSlot(14);
    game.ToggleSlot(0);
    EXPECT_TRUE(window.Take().empty());
    EXPECT_EQ(state.Selection, QStringList{"4"});
    // With slot 4 still selected, two more picks make three and the group is judged. Find or miss
    // depends on the cards dealt, so only their sum is known to be 1.
    Clicks({1, 2});
    EXPECT_TRUE(state.Selection.isEmpty());
    EXPECT_EQ(state.FoundCount + state.MissCount, 1);
}

// --- The mouse ------------------------------------------------------------------

TEST_F(GamePlayTest, OnlyALeftPressAndReleaseOverTheSameCardCounts) {
    struct Event {
        Qt::MouseButton button;
        bool down;
        int x, y;
    };
    // The layout has a place for slot 13 even though only twelve cards lie on the table, which
    // gives a point where a card could be but is not.
    const int cx3 = Centre(3).x(), cy3 = Centre(3).y();
    const int cx4 = Centre(4).x(), cy4 = Centre(4).y();
    const int cx13 = Centre(13).x(), cy13 = Centre(13).y();
    // Card 1 begins at 20, 20 and is 100 pixels wide. Its edge does not count, so x = 20 misses
    // and 21 hits; 135 falls in the gap before the second column at 150. A left release elsewhere
    // sets PressedSlot back to 0, but a right release leaves the pressed 3 alone, and a right
    // press in between must not overwrite it.
    const struct {
        const char* name;
        std::vector<Event> events;
        QStringList selection;
        int pressedSlot;
        Requests requests;
    } cases[] = {
        {"same card",
         {{Qt::LeftButton, true, cx3, cy3}, {Qt::LeftButton, false, cx3, cy3}},
         {"3"},
         3,
         {"Selected 3"}},
        {"released over another card",
         {{Qt::LeftButton, true, cx3, cy3}, {Qt::LeftButton, false, cx4, cy4}},
         {},
         0,
         {}},
        {"released over the background",
         {{Qt::LeftButton, true, cx3, cy3}, {Qt::LeftButton, false, 135, 90}},
         {},
         0,
         {}},
        {"pressed over the background",
         {{Qt::LeftButton, true, 135, 90}, {Qt::LeftButton, false, cx3, cy3}},
         {},
         0,
         {}},
        {"on the border of a card",
         {{Qt::LeftButton, true, 20, 90}, {Qt::LeftButton, false, 20, 90}},
         {},
         0,
         {}},
        {"just inside a card",
         {{Qt::LeftButton, true, 21, 21}, {Qt::LeftButton, false, 21, 21}},
         {"1"},
         1,
         {"Selected 1"}},
        {"empty slot 13",
         {{Qt::LeftButton, true, cx13, cy13}, {Qt::LeftButton, false, cx13, cy13}},
         {},
         0,
         {}},
        {"right button",
         {{Qt::RightButton, true, cx3, cy3}, {Qt::RightButton, false, cx3, cy3}},
         {},
         0,
         {}},
        {"middle button",
         {{Qt::MiddleButton, true, cx3, cy3}, {Qt::MiddleButton, false, cx3, cy3}},
         {},
         0,
         {}},
        {"right release after a left press",
         {{Qt::LeftButton, true, cx3, cy3}, {Qt::RightButton, false, cx4, cy4}},
         {},
         3,
         {}},
        {"right press between left press and release",
         {{Qt::LeftButton, true, cx3, cy3},
          {Qt::RightButton, true, cx4, cy4},
          {Qt::LeftButton, false, cx3, cy3}},
         {"3"},
         3,
         {"Selected 3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Lay(Fillers().mid(0, 12), kSpareCards);
        // Laying a table keeps the selection and the pressed slot, so without these two resets one
        // case would run on into the next.
        state.Selection.clear();
        state.PressedSlot = 0;
        window.Take();
        for (const Event& e : c.events) Mouse(e.button, e.down, QPoint(e.x, e.y));
        EXPECT_EQ(state.Selection, c.selection);
        EXPECT_EQ(state.PressedSlot, c.pressedSlot);
        EXPECT_EQ(window.Take(), c.requests);
    }
}

TEST_F(GamePlayTest, OtherButtonsOverACardDoNothing) {
    Lay(Fillers().mid(0, 12), kSpareCards);
    window.Take();
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        // The Mouse helper gives slot 0 to these buttons, which would hide a missing check. Here
        // they come with a real slot, so the game play itself has to ignore them.
        game.SlotPressed(button, 2);
        game.SlotReleased(button, 2);
    }
    EXPECT_TRUE(window.Take(/*withTicks=*/true).empty());
    EXPECT_EQ(state.PressedSlot, 0);
    EXPECT_TRUE(state.Selection.isEmpty());
}

TEST_F(GamePlayTest, BeforeTheFirstGameClicksHitNothing) {
    // The table is empty, so the hit test finds slot 0 for any point, and neither the press nor
    // the release may do anything with it.
    Click(1);
    EXPECT_TRUE(state.Selection.isEmpty());
    EXPECT_EQ(state.PressedSlot, 0);
    EXPECT_TRUE(window.Take().empty());
}

TEST_F(GamePlayTest, ADoubleClickTogglesTwice) {
    Lay(Fillers().mid(0, 12), kSpareCards);
    Clicks({6, 6});
    EXPECT_TRUE(state.Selection.isEmpty());
    EXPECT_EQ(window.Take(), (Requests{"Selected 6", "Deselected 6"}));
}

// --- Judging --------------------------------------------------------------------

TEST_F(GamePlayTest, GroupIsJudgedInSelectionOrderAndReplacedFromTheTop) {
    const QStringList table = TableWithKwinkAt(12, 2, 9, 1);
    Lay(table, kSpareCards);
    bool boxSeenOnUnchangedTable = false;
    // The callback runs while the notice is being recorded, which shows the state as it is with
    // the box open: the selection is already empty, but the three cards still lie on the table.
    window.onRecord = [&](const std::string& request) {
        if (request == kKwink)
            boxSeenOnUnchangedTable = state.Selection.isEmpty() && state.Table == table;
    };
    state.HintCount = 3;

    // Slot 5 is picked and dropped again, so the order left is 2, 9, 1. New cards follow that
    // order and not the slot numbers: 3333 goes to slot 2, 3332 to slot 9 and 3331 to slot 1.
    Clicks({5, 2, 5, 9, 1});

    const std::string found = "Kwink 2 9 1 of " +
                              (table[1] + " " + table[8] + " " + table[0]).toStdString() +
                              " replaced by 3333 3332 3331";
    EXPECT_EQ(window.Take(), (Requests{"Selected 5", "Selected 2", "Deselected 5", "Selected 9",
                                       "Selected 1", kKwink, found}));
    EXPECT_TRUE(game.AddCardsOffered());
    EXPECT_TRUE(boxSeenOnUnchangedTable);
    EXPECT_EQ(state.Table[1], "3333");
    EXPECT_EQ(state.Table[8], "3332");
    EXPECT_EQ(state.Table[0], "3331");
    EXPECT_EQ(state.Table.mid(2, 6), table.mid(2, 6));
    EXPECT_EQ(state.Deck, kSpareCards.mid(3));
    EXPECT_EQ(state.FoundCount, 1);
    EXPECT_EQ(state.MissCount, 0);
    // A find starts the hints afresh: their number returns to 0 and a new delay is drawn. A miss
    // changes neither.
    EXPECT_EQ(state.HintCount, 0);
    EXPECT_TRUE(InNormalDelayRange(state.HintCountdown));
    EXPECT_TRUE(state.Selection.isEmpty());
}

TEST_F(GamePlayTest, AWrongGroupErasesItsFramesInSelectionOrderAndCountsAMiss) {
    Lay(Fillers().mid(0, 12), kSpareCards);
    state.HintCount = 2;
    // 9 is outside the normal delay range, so the check below can tell that a miss left the
    // running countdown alone.
    state.HintCountdown = 9;
    window.Take();
    Clicks({7, 3, 11});
    EXPECT_EQ(window.Take(),
              (Requests{"Selected 7", "Selected 3", "Selected 11", kNotKwink, "Miss 7 3 11"}));
    EXPECT_EQ(state.MissCount, 1);
    EXPECT_EQ(state.Table, Fillers().mid(0, 12));
    EXPECT_EQ(state.HintCount, 2);
    EXPECT_EQ(state.HintCountdown, 9);
    EXPECT_TRUE(state.Selection.isEmpty());
}

TEST_F(GamePlayTest, AKwinkIsRemovedAmongFifteenOrWithAnEmptyDeck) {
    // Cards are replaced only when twelve lie on the table and the deck has some. Among fifteen
    // the group is taken away and the deck stays at 3; with an empty deck nothing can be replaced,
    // and the game ends if no KWINK is left.
    const struct {
        const char* name;
        int tableSize;
        int deckSize;
        int picks[3];
        bool addCards;
        Requests tail;  // after the KWINK box and the KWINK
    } cases[] = {
        {"fifteen cards, deck left", 15, 3, {3, 14, 7}, true, {}},
        {"fifteen cards, deck empty",
         15,
         0,
         {15, 1, 8},
         false,
         {"Clock stopped", "Ended", kDealAgain}},
        {"twelve cards, deck empty",
         12,
         0,
         {12, 5, 6},
         false,
         {"Clock stopped", "Ended", kDealAgain}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList table = TableWithKwinkAt(c.tableSize, c.picks[0], c.picks[1], c.picks[2]);
        Lay(table, kSpareCards.mid(0, c.deckSize));
        state.FoundCount = 0;
        Clicks({c.picks[0], c.picks[1], c.picks[2]});
        const Requests requests = window.Take();
        ASSERT_GE(requests.size(), 5u);
        // The first five entries are the three selections, the notice and the find itself. The
        // size check above keeps this arithmetic within the list.
        const Requests tail(requests.begin() + 5, requests.end());
        EXPECT_EQ(requests.at(3), kKwink);
        std::string found = "Kwink";
        for (int slot : c.picks) found += " " + std::to_string(slot);
        found += " of";
        for (int slot : c.picks) found += " " + table.at(slot - 1).toStdString();
        EXPECT_EQ(requests.at(4), found + " taken away");
        EXPECT_EQ(tail, c.tail);
        EXPECT_EQ(game.AddCardsOffered(), c.addCards);

        QStringList expected = table;
        // Going from the highest slot down keeps the lower places valid: for picks 3, 14 and 7 the
        // cards go in the order 14, 7, 3, and no removal shifts a card still to be removed.
        for (int slot : {15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1})
            if (std::find(std::begin(c.picks), std::end(c.picks), slot) != std::end(c.picks))
                expected.removeAt(slot - 1);
        EXPECT_EQ(state.Table, expected);
        EXPECT_EQ(state.Deck.size(), c.deckSize);
        EXPECT_EQ(state.FoundCount, 1);
    }
}

TEST_F(GamePlayTest, QuietAndSoundsDecideBoxesAndBeeps) {
    // Quiet drops both notices but not the beep. The beep belongs to a miss alone, needs Sounds,
    // and comes before the notice, so it is heard while the box is still open.
    const struct {
        bool quiet;
        bool sounds;
        bool kwink;
        Requests head;  // between the last frame and the rest of the path
    } cases[] = {
        {false, false, true, {kKwink}},
        {true, false, true, {}},
        {false, true, true, {kKwink}},
        {true, true, true, {}},
        {false, false, false, {kNotKwink}},
        {true, false, false, {}},
        {false, true, false, {"Beep", kNotKwink}},
        {true, true, false, {"Beep"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "quiet " << c.quiet << " sounds " << c.sounds << " kwink " << c.kwink);
        settings.Quiet = c.quiet;
        settings.Sounds = c.sounds;
        const QStringList table = TableWithKwinkAt(12, 1, 2, 3);
        Lay(table, kSpareCards);
        window.Take();
        if (c.kwink)
            Clicks({1, 2, 3});
        else
            Clicks({4, 5, 6});
        const Requests rest =
            c.kwink ? Requests{"Kwink 1 2 3 of " +
                               (table[0] + " " + table[1] + " " + table[2]).toStdString() +
                               " replaced by 3333 3332 3331"}
                    : Requests{"Miss 4 5 6"};
        const Requests frames = c.kwink ? Requests{"Selected 1", "Selected 2", "Selected 3"}
                                        : Requests{"Selected 4", "Selected 5", "Selected 6"};
        EXPECT_EQ(window.Take(), Concat(Concat(frames, c.head), rest));
    }
}

// --- Add cards ------------------------------------------------------------------

TEST_F(GamePlayTest, AddCardsIsRefusedWhileAKwinkLiesEvenWhenQuiet) {
    settings.Quiet = true;
    const QStringList table = TableWithKwinkAt(12, 4, 8, 12);
    Lay(table, kSpareCards);
    // 11 is outside the range of a fresh draw, which shows that a refusal leaves the countdown
    // running as it was.
    const int countdown = state.HintCountdown = 11;
    window.Take();
    game.AddCards();
    // Quiet silences the notices about judged groups, not this one: without it a press on a button
    // that shows would seem to do nothing.
    EXPECT_EQ(window.Take(), Requests{kRefused});
    EXPECT_EQ(state.Table, table);
    EXPECT_EQ(state.Deck, kSpareCards);
    EXPECT_EQ(state.HintCountdown, countdown);
    EXPECT_TRUE(game.AddCardsOffered());
}

TEST_F(GamePlayTest, AddCardsDealsThreeFromTheTopAndKeepsTheHintNumber) {
    Lay(Fillers().mid(0, 12), kSpareCards);
    Click(5);
    state.HintCount = 3;
    state.FoundCount = 4;
    state.MissCount = 2;
    window.Take();
    game.AddCards();
    EXPECT_EQ(window.Take(), (Requests{"Added 13 14 15"}));
    EXPECT_EQ(state.Table, Fillers().mid(0, 12) + kSpareCards.mid(0, 3));
    EXPECT_EQ(state.Deck, kSpareCards.mid(3));
    // Unlike a find, adding cards keeps the number of hints given and draws only a new delay. The
    // selection can stay too, because cards are added behind the others and slot 5 still holds the
    // same card.
    EXPECT_EQ(state.HintCount, 3);
    EXPECT_TRUE(InNormalDelayRange(state.HintCountdown));
    EXPECT_EQ(state.Selection, QStringList{"5"});
    EXPECT_EQ(state.FoundCount, 4);
    EXPECT_EQ(state.MissCount, 2);
    // The three cards just added, 3333, 3332 and 3331, are a KWINK, so fifteen cards now lie with
    // something to find and the offer is withdrawn, although three cards are left in the deck.
    EXPECT_FALSE(game.AddCardsOffered());
}

TEST_F(GamePlayTest, AddCardsWithoutTheButtonShowingDoesNothing) {
    // The first table has nothing left to deal, the second a KWINK among fifteen. AddCards must
    // look at the offer itself and return silently, in contrast to twelve cards with a KWINK,
    // where the button shows and the press is refused with a notice.
    for (int deck : {0, 3}) {
        // Fifteen cards that hold a KWINK get no button.
        Lay(deck == 0 ? Fillers().mid(0, 12) : TableWithKwinkAt(15, 1, 2, 15),
            kSpareCards.mid(0, deck));
        window.Take();
        game.AddCards();
        EXPECT_TRUE(window.Take().empty());
        EXPECT_EQ(state.Deck.size(), deck);
    }
}

// Whether the button shows follows one event, told after the event that
// changed the answer and only then.
TEST_F(GamePlayTest, AddCardsChangedFollowsEveryChangeOfTheOffer) {
    // It keeps each answer told, in order, so that a missing event and a repeated one both show.
    struct OfferListener : GameListener {
        void AddCardsChanged(bool offered) override { told.push_back(offered); }
        std::vector<bool> told;
    } offer;
    game.AddListener(offer);
    game.NewGame();
    EXPECT_EQ(offer.told, std::vector<bool>{true}) << "twelve cards and a deck";
    window.answers = {true};
    game.NewGame();
    EXPECT_EQ(offer.told, std::vector<bool>{true}) << "a new deal offers it still: no news";
    game.Pause();
    game.Resume();
    // A pause withdraws the offer and resuming brings it back, which adds false and true to the
    // one event before.
    EXPECT_EQ(offer.told, (std::vector<bool>{true, false, true}));
    offer.told.clear();
    // The three added complete a KWINK.
    Lay(Fillers().mid(0, 12),
        QStringList{Third(Fillers().at(0), Fillers().at(1))} + kSpareCards.mid(0, 5));
    // The deck's top card completes a KWINK with the cards in slots 1 and 2. The table grows to
    // fifteen with something to find, so the offer ends and false is told once.
    game.AddCards();
    EXPECT_EQ(offer.told, std::vector<bool>{false}) << "fifteen cards with a KWINK";
    EXPECT_EQ(game.AddCardsOffered(), offer.told.back());
    // The listener lives in this test's body and is gone before the fixture's game is, so it has
    // to be taken off the list here.
    game.RemoveListener(offer);
}

// Fifteen or eighteen cards can hold no KWINK while the deck lasts: the game
// would be stuck, so "&Add cards" deals three more beside them, but only then.
TEST_F(GamePlayTest, AddCardsDealsBesideMoreCardsOnlyWhenNoKwinkLies) {
    const QStringList twenty = TwentyWithoutKwink();
    ASSERT_FALSE(TableHasMatch(twenty));
    QStringList eighteenWithKwink = twenty.mid(0, 17);
    // Two cards have exactly one third that completes them. As the twenty hold no KWINK, that card
    // is not among them, and adding it as slot 18 makes a group with slots 1 and 10 without a
    // duplicate.
    eighteenWithKwink.append(Third(twenty.at(0), twenty.at(9)));
    const struct {
        const char* name;
        QStringList table;
        int deck;
        SlotGroup added;  // {} when the button is not offered
    } cases[] = {
        {"fifteen without a KWINK", twenty.mid(0, 15), 6, {16, 17, 18}},
        {"eighteen without a KWINK", twenty.mid(0, 18), 3, {19, 20, 21}},
        {"fifteen with a KWINK", TableWithKwinkAt(15, 2, 9, 14), 6, {}},
        {"eighteen with a KWINK", eighteenWithKwink, 6, {}},
        {"fifteen without a KWINK, deck empty", twenty.mid(0, 15), 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty SlotGroup holds zeros, and slots start at 1, so it cannot be mistaken for three
        // added slots.
        const bool offered = c.added != SlotGroup{};
        Lay(c.table, kSpareCards.mid(0, c.deck));
        state.Selection = {"2"};
        // A countdown of 1 lies outside the normal range, so the check after adding proves that a
        // new delay was drawn.
        state.HintCountdown = 1;
        EXPECT_EQ(game.AddCardsOffered(), offered);
        window.Take();
        game.AddCards();
        if (!offered) {
            EXPECT_TRUE(window.Take().empty());
            EXPECT_EQ(state.Table, c.table);
            continue;
        }
        // Added cards take the slots right behind the table: beside fifteen these are 16, 17 and
        // 18, beside eighteen 19, 20 and 21.
        EXPECT_EQ(window.Take(),
                  (Requests{"Added " + std::to_string(c.added[0]) + " " +
                            std::to_string(c.added[1]) + " " + std::to_string(c.added[2])}));
        EXPECT_EQ(state.Table, c.table + kSpareCards.mid(0, 3)) << "from the top of the deck";
        EXPECT_EQ(state.Deck, kSpareCards.mid(3, c.deck - 3));
        EXPECT_EQ(state.Selection, QStringList{"2"});
        EXPECT_TRUE(InNormalDelayRange(state.HintCountdown));
        // The new cards can be picked like any other.
        game.ToggleSlot(c.added[2]);
        EXPECT_EQ(state.Selection, (QStringList{"2", QString::number(c.added[2])}));
    }
}

// A KWINK among more than twelve cards is taken away as designed; when the
// fifteen left hold none, more cards are offered again.
TEST_F(GamePlayTest, AKwinkAmongEighteenIsTakenAwayAndTheGameGoesOn) {
    // Seventeen cards without a KWINK and the one that completes slots 1 and 5 make eighteen.
    // Taking the group away leaves fifteen of the seventeen, which hold none, so the offer must
    // return.
    QStringList table = TwentyWithoutKwink().mid(0, 17);
    table.append(Third(table.at(0), table.at(4)));
    Lay(table, kSpareCards.mid(0, 3));
    settings.Quiet = true;
    window.Take();
    for (int slot : {18, 1, 5}) game.ToggleSlot(slot);
    EXPECT_EQ(
        window.Take(),
        (Requests{"Selected 18", "Selected 1", "Selected 5",
                  "Kwink 18 1 5 of " + (table[17] + " " + table[0] + " " + table[4]).toStdString() +
                      " taken away"}));
    // This drops slots 1 and 18 and keeps old slots 2 to 17. Old slot 5 is then the fourth entry,
    // index 3, and goes next.
    QStringList left = table.mid(1, 16);
    left.removeAt(3);
    EXPECT_EQ(state.Table, left) << "the cards behind move up";
    EXPECT_EQ(state.Deck, kSpareCards.mid(0, 3));
    EXPECT_TRUE(game.AddCardsOffered());
    EXPECT_TRUE(state.GameInProgress());
}

// Played by the game's own rules (the first KWINK on the table taken, cards
// added when none lies), no deal comes to a point where nothing can be done
// while the deck lasts: every game ends with the deck dealt out.
TEST(GameDeals, NoDealLeavesThePlayerStuck) {
    SettingsRecord settings;
    DefaultColors(settings);
    settings.Quiet = true;
    Random random;
    random.Pin(1);
    RecordingWindow window;
    GamePlay game(settings, window, random);
    game.AddListener(window);
    const GameState& state = game.State();

    std::vector<DealNumber> deals{1642194958};
    for (DealNumber deal = 1; deal <= 4000; ++deal) deals.push_back(deal);
    int grown = 0;
    qsizetype most = 0;
    for (const bool simple : {false, true}) {
        settings.SimpleGame = simple;
        for (const DealNumber deal : deals) {
            if (simple && deal > 500) break;
            window.answers = {true};
            game.PlayDeal(deal);
            bool grew = false;
            for (int move = 0; !state.GameOver; ++move) {
                // The bound ends the test if a game stops making progress, since the loop would
                // otherwise never leave a table on which the moves change nothing.
                ASSERT_LT(move, 100) << "deal " << deal;
                most = std::max(most, state.Table.size());
                grew = grew || state.Table.size() > 15;
                window.Take();
                if (const auto kwink = FindGroup(state.Table, true)) {
                    // The search returns places counted from 0, while slots count from 1. Toggling
                    // the third one judges the group, so the table has changed by the next turn of
                    // the loop.
                    for (int index : *kwink) game.ToggleSlot(index + 1);
                } else if (game.AddCardsOffered()) {
                    game.AddCards();
                } else {
                    // Neither a KWINK nor an offer is allowed only once the deck is empty. The end
                    // of a game is judged after a group, so when the last added cards bring no
                    // KWINK the game is not yet over and the loop has to leave by itself.
                    ASSERT_TRUE(state.Deck.isEmpty())
                        << "deal " << deal << (simple ? " (easy)" : "") << ": stuck with "
                        << state.Table.size() << " cards and " << state.Deck.size() << " to deal";
                    break;
                }
            }
            EXPECT_TRUE(state.Deck.isEmpty()) << "deal " << deal;
            EXPECT_FALSE(TableHasMatch(state.Table)) << "deal " << deal;
            if (grew) ++grown;
        }
    }
    // If no deal grew past fifteen cards, the test would pass without having tried the offer
    // beside larger tables.
    EXPECT_GT(grown, 0) << "some deals need more than fifteen cards";
    EXPECT_LE(most, kMostCardsOnTable);
}

// --- The end of a game -------------------------------------------------------------

TEST_F(GamePlayTest, TheLastAddedCardsWithoutKwinkEndTheGameAtTheNextGroup) {
    const QStringList fillers = Fillers();
    // Adding empties the deck and leaves fifteen cards without a KWINK, but AddCards does not
    // judge the end. The game goes on until the next group, here a miss, finds that nothing is
    // left.
    Lay(fillers.mid(0, 12), fillers.mid(12, 3));
    game.AddCards();
    EXPECT_TRUE(state.GameInProgress());
    window.Take();

    window.answers = {false};
    Clicks({1, 2, 3});
    EXPECT_EQ(window.Take(), (Requests{"Selected 1", "Selected 2", "Selected 3", kNotKwink,
                                       "Miss 1 2 3", "Clock stopped", "Ended", kDealAgain}));
    EXPECT_TRUE(state.GameOver);
    EXPECT_TRUE(state.GameRunning);
    EXPECT_FALSE(window.timerOn);
    EXPECT_EQ(state.MissCount, 1);
    EXPECT_EQ(state.Table.size(), 15);

    // Ended: any further group is a miss and the question comes again.
    window.answers = {true};
    Clicks({13, 14, 15});
    const Requests requests = window.Take();
    // The clock stopped and the end was told the first time.
    const Requests expectedTail = Concat({"Miss 13 14 15", kDealAgain}, kNewGameRequests);
    // Only the tail is compared, as the selections come before it. The question following straight
    // on the miss shows that neither "Clock stopped" nor "Ended" was told a second time; the size
    // check keeps the iterators within the list.
    ASSERT_GE(requests.size(), expectedTail.size());
    EXPECT_EQ(Requests(requests.end() - expectedTail.size(), requests.end()), expectedTail);
    EXPECT_TRUE(state.GameInProgress());
    EXPECT_EQ(state.MissCount, 0);
    EXPECT_EQ(state.Table.size(), 12);
    EXPECT_EQ(state.Deck.size(), 69);
}

TEST_F(GamePlayTest, ANewGameAfterTheEndAsksNothing) {
    Lay(Fillers().mid(0, 12), {});
    // This No answers the offer to deal again, so the ended game stays on the table and the call
    // to NewGame below starts from there.
    window.answers = {false};
    Clicks({1, 2, 3});
    ASSERT_TRUE(state.GameOver);
    window.Take();
    game.NewGame();
    EXPECT_EQ(window.Take(), kNewGameRequests);
}

TEST_F(GamePlayTest, TheLastKwinkLeavesAnEmptyTableAndEndsTheGame) {
    Lay({"1111", "2222", "3333"}, {});
    // 26 finds and this one make 27, the whole deck of 81 cards in threes. The table is empty
    // afterwards, which has to count as a table without a KWINK.
    state.FoundCount = 26;
    Clicks({3, 1, 2});
    const Requests requests = window.Take();
    EXPECT_EQ(Requests(requests.begin() + 3, requests.end()),
              (Requests{kKwink, "Kwink 3 1 2 of 3333 1111 2222 taken away", "Clock stopped",
                        "Ended", kDealAgain}));
    EXPECT_TRUE(state.Table.isEmpty());
    EXPECT_EQ(state.FoundCount, 27);
    EXPECT_TRUE(state.GameOver);
}

TEST_F(GamePlayTest, AGroupLeavingAKwinkOrADeckDoesNotEndTheGame) {
    // Nine cards, deck empty, another KWINK left after the removal.
    QStringList table = TableWithKwinkAt(12, 1, 2, 3);
    // Index 11 is slot 12, which now completes slots 10 and 11. Once slots 1 to 3 are taken away,
    // nine cards remain and that group has moved up to slots 7, 8 and 9, so the game must go on.
    table[11] = tryngo::testing::Third(table[9], table[10]);
    Lay(table, {});
    Clicks({1, 2, 3});
    EXPECT_EQ(state.Table.size(), 9);
    EXPECT_FALSE(state.GameOver);
    EXPECT_TRUE(window.timerOn);
    for (const std::string& r : window.Take()) EXPECT_NE(r, kDealAgain);
}

// --- Timer and hint delay -------------------------------------------------------------

TEST_F(GamePlayTest, NextHintDelayStaysInTheRangeOfItsSpeed) {
    // Speeds 0, 1 and 2 have ranges of their own; -1 and 3 stand for a setting outside them and
    // get the range of speed 1.
    const struct {
        int speed, low, high;
    } cases[] = {{0, 5, 9}, {1, 15, 29}, {2, 25, 49}, {-1, 15, 29}, {3, 15, 29}};
    for (const auto& c : cases) {
        settings.HintSpeed = c.speed;
        int low = 1000, high = -1000;
        // The lowest and highest draw must equal the ends of the range, so both have to turn up.
        // With at most 25 possible values, 2000 draws make a miss practically impossible, and the
        // pinned source repeats the same draws each run.
        for (int draw = 0; draw < 2000; ++draw) {
            const int ticks = game.NextHintDelay();
            low = std::min(low, ticks);
            high = std::max(high, ticks);
        }
        EXPECT_EQ(low, c.low) << "speed " << c.speed;
        EXPECT_EQ(high, c.high) << "speed " << c.speed;
    }
}

TEST_F(GamePlayTest, TickCountsDownAndNumbersTheHints) {
    settings.Hints = true;
    Lay({"1111", "2222", "3333"}, {});
    // From 3 the first two ticks leave 2 and then 1. The third finds 1, writes the hint and draws
    // a new delay, so the countdown is never seen at 0.
    state.HintCountdown = 3;
    window.Take();

    EXPECT_FALSE(Tick().has_value());
    EXPECT_FALSE(Tick().has_value());
    EXPECT_EQ(state.HintCountdown, 1);
    EXPECT_EQ(state.PlayingTimeMs, 2000);

    const std::optional<Hint> first = Tick();
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->number, 1);
    EXPECT_EQ(state.HintCount, 1);
    EXPECT_TRUE(InNormalDelayRange(state.HintCountdown));
    EXPECT_EQ(state.PlayingTimeMs, 3000);

    // The hint's number is one more than the count before it, here 5. The three cards differ in
    // all four digits, which is what this fifth hint reports.
    state.HintCount = 4;
    state.HintCountdown = 1;
    EXPECT_EQ(Tick(), (Hint{5, HintKind::AllDifferent, 0}));
}

TEST_F(GamePlayTest, ATickTellsTheTimeBeforeTheHintItWrites) {
    settings.Hints = true;
    Lay({"1111", "2222", "3333"}, {});
    state.HintCountdown = 2;
    window.Take();
    game.Tick();
    // Take leaves ticks out unless asked for them; without the argument this list would be empty.
    EXPECT_EQ(window.Take(/*withTicks=*/true), Requests{"Tick"});
    game.Tick();
    const Requests events = window.Take(/*withTicks=*/true);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], "Tick");
    // Only the start with the number is compared, so the check does not depend on how the hint
    // itself is worded.
    EXPECT_EQ(events[1].rfind("Hint 1 ", 0), 0u) << events[1];
    // Told once the state is settled: the line is counted and the next delay drawn.
    EXPECT_EQ(state.HintCount, 1);
    EXPECT_EQ(state.HintsShown, 1);
    EXPECT_TRUE(InNormalDelayRange(state.HintCountdown));
}

TEST_F(GamePlayTest, TheClockRunsInAGameWhileTheWindowIsNotMinimized) {
    enum class Game { None, Playing, Ended };
    const struct {
        const char* name;
        Game game;
        Requests minimized, restored;
    } cases[] = {
        {"no game yet", Game::None, {}, {}},
        {"a game in progress", Game::Playing, {"Clock stopped"}, {"Clock started"}},
        // GameRunning is still on, but the ended game stays stopped.
        {"a game that has ended", Game::Ended, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Back to no game at all. Without this, dealing in the next case would first ask about the
        // game left by the case before.
        state = GameState{};
        if (c.game != Game::None) game.NewGame();
        if (c.game == Game::Ended) {
            window.answers = {false};
            Lay(Fillers().mid(0, 12), {});
            Clicks({1, 2, 3});
            ASSERT_TRUE(state.GameOver);
        }
        EXPECT_EQ(game.ClockRuns(), c.game == Game::Playing);
        window.Take();
        game.SetMinimized(true);
        EXPECT_EQ(window.Take(), c.minimized);
        // Minimized means no running clock in any of the cases, but an event is told only where
        // the clock had been running.
        EXPECT_FALSE(game.ClockRuns());
        game.SetMinimized(true);
        EXPECT_TRUE(window.Take().empty()) << "no news twice";
        game.SetMinimized(false);
        EXPECT_EQ(window.Take(), c.restored);
        EXPECT_EQ(game.ClockRuns(), c.game == Game::Playing);
    }
    // A game dealt while minimized starts its clock only on restoring.
    game.SetMinimized(true);
    window.Take();
    // The game of the last case has ended, so this deal asks nothing.
    game.NewGame();
    EXPECT_EQ(window.Take(), Requests{"Dealt"});
    game.SetMinimized(false);
    EXPECT_EQ(window.Take(), Requests{"Clock started"});
}

// The playing time to the millisecond: whole seconds from the ticks, and the part of the
// running second from the steady clock. A pause holds that part for the next start; a new game,
// a tick and a minimized window begin a fresh second.
TEST_F(GamePlayTest, ThePartOfASecondRunsWithTheClockAndSurvivesOnlyAPause) {
    // The steps share one game and build on each other, so they cannot be reordered. 300 ms, a
    // pause and 200 ms more make 500; the tick then counts a whole second and starts a fresh part,
    // giving 1000 + 400. Minimizing shows 1400 until restoring drops the 400. A late tick holds
    // the part at 999, so the time stays at 1999 and cannot run backwards when the tick brings
    // 2000.
    const struct {
        const char* step;
        std::function<void()> act;
        std::int64_t advanceMs;
        std::int64_t playingMs;  // after the clock went on by advanceMs
        std::int64_t stateMs;    // whole ticks, and the part a kept game brought
    } steps[] = {
        {"a new game", [&] { game.NewGame(); }, 300, 300, 0},
        {"paused", [&] { game.Pause(); }, 5000, 300, 0},
        {"resumed with the rest of the second", [&] { game.Resume(); }, 200, 500, 0},
        {"a tick", [&] { game.Tick(); }, 400, 1400, 1000},
        {"minimized", [&] { game.SetMinimized(true); }, 3000, 1400, 1000},
        {"restored, a fresh second", [&] { game.SetMinimized(false); }, 0, 1000, 1000},
        {"a tick late on a busy machine", [] {}, 1500, 1999, 1000},
        {"the tick", [&] { game.Tick(); }, 600, 2600, 2000},
        {"paused by a box", [&] { game.SetAutoPaused(true); }, 100, 2600, 2000},
        {"minimized while paused", [&] { game.SetMinimized(true); }, 100, 2600, 2000},
        {"restored, still paused", [&] { game.SetMinimized(false); }, 100, 2600, 2000},
        {"the box closed", [&] { game.SetAutoPaused(false); }, 100, 2700, 2000},
        {"a new game while the clock runs",
         [&] {
             window.answers = {true};
             game.NewGame();
         },
         0, 0, 0},
        {"paused while minimized: nothing to carry",
         [&] {
             // Minimizing has already stopped the clock, so the pause finds no part of a second to
             // hold, and after resuming the time starts from 0: 250 ms later it reads 250.
             game.SetMinimized(true);
             game.Pause();
             game.SetMinimized(false);
             game.Resume();
         },
         250, 250, 0},
        {"a kept game continued, paused",
         [&] {
             KeptGame kept = KeptGameOf(state);
             // The odd 345 ms go into the state as they are. Later ticks add whole seconds on top,
             // so 12,345 becomes 13,345 and is not rounded.
             kept.PlayingTimeMs = 12'345;
             window.answers = {true};
             game.Continue(kept);
         },
         800, 12'345, 12'345},
        {"resumed: a fresh second beside the kept part", [&] { game.Resume(); }, 100, 12'445,
         12'345},
        {"a tick adds a whole second to the kept part", [&] { game.Tick(); }, 0, 13'345, 13'345},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        s.act();
        // Time moves on after the action, so the expected values describe the end of each step and
        // not the moment of the call.
        nowMs += s.advanceMs;
        EXPECT_EQ(game.PlayingTimeMs(), s.playingMs);
        EXPECT_EQ(game.Snapshot().PlayingTimeMs, s.playingMs);
        // The status bar and the records go on in whole ticks; only a kept game takes the part.
        EXPECT_EQ(state.PlayingTimeMs, s.stateMs);
        if (game.ClockRuns()) {
            // The part already run shortens the wait for the next tick: 500 ms played since the
            // last one leave 500. A part brought by a kept game sits in the state and does not
            // count here, so 12,445 against 12,345 leaves 900.
            EXPECT_EQ(game.MsToNextTick(), 1000 - (s.playingMs - s.stateMs));
        }
    }
}

// --- Pause -----------------------------------------------------------------------

TEST_F(GamePlayTest, APauseStopsTheClockAndTheHintCountdownUntilResumed) {
    settings.Hints = true;
    game.NewGame();
    state.HintCountdown = 1;  // a hint is due at the next tick
    window.Take();
    game.Pause();
    EXPECT_EQ(window.Take(), (Requests{"Paused", "Clock stopped"}));
    EXPECT_TRUE(game.IsPaused());
    EXPECT_FALSE(game.ClockRuns());
    EXPECT_FALSE(window.timerOn);
    // A tick on its way when the clock stopped moves nothing and writes no hint.
    EXPECT_FALSE(Tick().has_value());
    EXPECT_EQ(state.PlayingTimeMs, 0);
    EXPECT_EQ(state.HintCountdown, 1);
    EXPECT_EQ(state.HintsShown, 0);
    game.Pause();
    EXPECT_TRUE(window.Take().empty()) << "no news twice";

    game.TogglePause();
    EXPECT_EQ(window.Take(), (Requests{"Resumed", "Clock started"}));
    EXPECT_TRUE(game.ClockRuns());
    // The countdown was held at 1 during the pause, so the hint that was due comes with the first
    // tick after resuming, which is also the first second counted.
    EXPECT_TRUE(Tick().has_value());
    EXPECT_EQ(state.PlayingTimeMs, 1000);
    game.TogglePause();
    EXPECT_EQ(window.Take(), (Requests{"Paused", "Clock stopped"}));
}

TEST_F(GamePlayTest, WhilePausedNoCardIsSelectedNorDealtAndAPressResumes) {
    // Twelve cards without a KWINK and three in the deck: the button would show.
    Lay(Fillers().mid(0, 12), kSpareCards.mid(0, 3));
    Click(1);
    ASSERT_TRUE(game.AddCardsOffered());
    window.Take();
    game.Pause();
    window.Take();
    EXPECT_FALSE(game.AddCardsOffered());
    game.AddCards();
    game.ToggleSlot(2);  // a key on the table
    game.ToggleSlot(1);
    // Slot 1 was the last one pressed, by the click before the pause, so this release is the one
    // that could still toggle a card.
    game.SlotReleased(Qt::LeftButton, 1);
    EXPECT_TRUE(window.Take().empty());
    EXPECT_EQ(state.Table.size(), 12);
    EXPECT_EQ(state.Selection, QStringList{"1"});

    // The press resumes and the release over the same card selects nothing,
    // whichever button it was.
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        game.Pause();
        window.Take();
        // The press is used up by resuming. If it were also remembered as a press on slot 2, the
        // release that follows would select that card.
        game.SlotPressed(button, 2);
        game.SlotReleased(button, 2);
        EXPECT_EQ(window.Take(), (Requests{"Resumed", "Clock started"}));
        EXPECT_EQ(state.Selection, QStringList{"1"});
    }
    // Afterwards a click selects as ever.
    Click(2);
    EXPECT_EQ(window.Take(), Requests{"Selected 2"});
    EXPECT_TRUE(game.AddCardsOffered());
}

TEST_F(GamePlayTest, OnlyAGameInProgressPausesAndANewGameStartsUnpaused) {
    game.Pause();
    EXPECT_FALSE(game.IsPaused()) << "no game yet";
    EXPECT_TRUE(window.Take().empty());

    game.NewGame();
    game.Pause();
    window.Take();
    window.answers = {false};
    game.NewGame();
    EXPECT_EQ(window.Take(), Requests{kAbort});
    EXPECT_TRUE(game.IsPaused()) << "declined: the paused game goes on";
    window.answers = {true};
    game.NewGame();
    // No "Resumed" is told for the old game: its pause ends with it, and the next thing heard
    // about the clock is that it starts for the new deal.
    EXPECT_EQ(window.Take(), Concat({kAbort, "Aborted"}, kNewGameRequests));
    EXPECT_FALSE(game.IsPaused());
    EXPECT_TRUE(game.ClockRuns());

    // A game that has ended.
    window.answers = {false};
    Lay(Fillers().mid(0, 12), {});
    Clicks({1, 2, 3});
    ASSERT_TRUE(state.GameOver);
    window.Take();
    game.Pause();
    game.SetAutoPaused(true);
    EXPECT_FALSE(game.IsPaused());
    EXPECT_TRUE(window.Take().empty());
    // The automatic pause is remembered even when no game is in progress and would hold the next
    // deal, so it is taken back here.
    game.SetAutoPaused(false);
}

TEST_F(GamePlayTest, MinimizeAndTheAutomaticPauseLeaveThePlayersPauseInForce) {
    // Steps: P the player's pause or resume, A the automatic pause on or off,
    // M minimize or restore; what each step tells, and whether the game is paused after it.
    struct Step {
        // Beside P, A and M there is C, a click on card 1, for which the on value has no meaning.
        char what;
        bool on;
        Requests told;
        bool paused;
    };
    // The player's pause and the automatic one are kept apart, and the game is paused while either
    // holds; events come only when that answer changes. Minimizing is a third reason that stops
    // the clock but not the game, so resuming while minimized tells "Resumed" alone and restoring
    // tells "Clock started". A click during both pauses lifts the player's, tells nothing and
    // selects nothing.
    const struct {
        const char* name;
        std::vector<Step> steps;
    } cases[] = {
        {"paused, minimized and restored",
         {{'P', true, {"Paused", "Clock stopped"}, true},
          {'M', true, {}, true},
          {'M', false, {}, true},
          {'P', false, {"Resumed", "Clock started"}, false}}},
        {"resumed while minimized",
         {{'P', true, {"Paused", "Clock stopped"}, true},
          {'M', true, {}, true},
          {'P', false, {"Resumed"}, false},
          {'M', false, {"Clock started"}, false}}},
        {"an automatic pause resumes by itself",
         {{'A', true, {"Paused", "Clock stopped"}, true},
          {'A', false, {"Resumed", "Clock started"}, false}}},
        {"the player had paused",
         {{'P', true, {"Paused", "Clock stopped"}, true},
          {'A', true, {}, true},
          {'A', false, {}, true},
          {'P', false, {"Resumed", "Clock started"}, false}}},
        {"the player paused during an automatic pause",
         {{'A', true, {"Paused", "Clock stopped"}, true},
          {'P', true, {}, true},
          {'A', false, {}, true},
          {'P', false, {"Resumed", "Clock started"}, false}}},
        {"a press resumes only the player's pause",
         {{'P', true, {"Paused", "Clock stopped"}, true},
          {'A', true, {}, true},
          {'C', true, {}, true},
          {'A', false, {"Resumed", "Clock started"}, false}}},
        {"minimized while automatically paused",
         {{'A', true, {"Paused", "Clock stopped"}, true},
          {'M', true, {}, true},
          {'A', false, {"Resumed"}, false},
          {'M', false, {"Clock started"}, false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The game of the case before is still in progress; clearing the state lets the next deal
        // start without a question.
        state = GameState{};
        game.NewGame();
        window.Take();
        for (const Step& step : c.steps) {
            SCOPED_TRACE(std::string(1, step.what) + (step.on ? " on" : " off"));
            switch (step.what) {
                case 'P':
                    step.on ? game.Pause() : game.Resume();
                    break;
                case 'A':
                    game.SetAutoPaused(step.on);
                    break;
                case 'M':
                    game.SetMinimized(step.on);
                    break;
                case 'C':
                    Click(1);
                    break;
            }
            EXPECT_EQ(window.Take(), step.told);
            EXPECT_EQ(game.IsPaused(), step.paused);
            // The window learns of the clock only through events, so its flag agreeing with the
            // game after each step shows that no start or stop went untold.
            EXPECT_EQ(window.timerOn, game.ClockRuns());
        }
    }
}

TEST_F(GamePlayTest, AGameDealtDuringAnAutomaticPauseWaitsForThePlayer) {
    game.SetAutoPaused(true);
    game.NewGame();
    // The automatic pause was set before there was a game and now applies to the new one: the
    // cards are dealt, but the clock does not start, and no "Paused" is told.
    EXPECT_EQ(window.Take(), Requests{"Dealt"});
    EXPECT_TRUE(game.IsPaused());
    game.SetAutoPaused(false);
    // Lifting the pause tells "Resumed" although this game never told "Paused", so a listener must
    // not count on the two coming in pairs.
    EXPECT_EQ(window.Take(), (Requests{"Resumed", "Clock started"}));
}

TEST_F(GamePlayTest, TickWithHintsOffStillDrawsTheNextDelay) {
    settings.Hints = false;
    Lay({"1111", "2222", "3333"}, {});
    // With hints off the countdown still runs out and draws a new delay, so it stays at 1 or more.
    // Only the hint and its count are left out, which is why 2 remains, and the second of playing
    // time is counted as usual.
    state.HintCountdown = 1;
    state.HintCount = 2;
    EXPECT_FALSE(Tick().has_value());
    EXPECT_EQ(state.HintCount, 2);
    EXPECT_TRUE(InNormalDelayRange(state.HintCountdown));
    EXPECT_EQ(state.PlayingTimeMs, 1000);
}
