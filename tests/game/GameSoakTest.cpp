// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QSet>
#include <algorithm>
#include <numeric>
#include <random>

#include "Cards.h"
#include "GamePlay.h"
#include "Random.h"
#include "RecordingWindow.h"

using namespace tryngo;

namespace {

// Plays long runs of random games through GamePlay and checks the rules after each step. Run
// alternates Step, which rolls for one operation, with CheckInvariants, which reads the live state
// through state_. The operations compare the state before and after their own call, while
// CheckInvariants judges the state as it stands. The end of a game is noticed through the window:
// onRecord runs AtTheEndOfAGame when kDealAgain is recorded, in the middle of the click that ended
// the game, and asked_ carries that news back to Judge.
const std::string kDealAgain = "Ask DealAgain";
const std::string kAbort = "Ask AbandonGame";

struct Triple {
    int a, b, c;  // order
};

// Thousands of games played through the same operations the window calls,
// with the rules of the game checked after every step.
class Soak {
public:
    Soak(bool simple, std::uint32_t seed) : chooser_(seed) {
        random_.Pin(seed);
        DefaultColors(settings_);
        settings_.SimpleGame = simple;
        settings_.Hints = true;
        total_ = simple ? 27 : 81;
        // The callback captures this, so a Soak must stay where it was built and not be copied or
        // moved.
        window_.onRecord = [this](const std::string& entry) {
            if (entry == kDealAgain) AtTheEndOfAGame();
        };
        game_.AddListener(window_);
    }

    void Run(int games) {
        while (finished_ < games) {
            Step();
            CheckInvariants();
            // An ASSERT leaves only the function it stands in, so the loop has to ask for fatal
            // failures itself. Broken rules counted by Check are tolerated up to 20, which keeps
            // one fault from filling the log.
            if (::testing::Test::HasFatalFailure() || failures_ > 20) return;
        }
    }

    // These counters show which situations a run reached. The tests read them afterwards, so that
    // a run that never met a rare case does not pass unnoticed.
    int emptyTableEnds = 0;
    int found = 0;
    int misses = 0;
    int addedCards = 0;
    int addedBesideFifteen = 0;
    int keptSelections = 0;

private:
    void Step() {
        window_.Take();
        // One roll picks the branch, so the limits are cumulative: while a game is on, 2 in 100
        // steps ask for a new game, 12 (13 to 24) tick, and 65 (35 to 99) look for a KWINK.
        const int roll = Roll(100);
        if (!state_.GameRunning) {
            NewGame(false);
        } else if (state_.GameOver) {
            // A wrong group on the cards left over brings up the end question again in the same
            // game, a case endCounted_ exists for.
            if (roll < 50 && state_.Table.size() >= 3)
                Judge(WrongGroup());
            else
                NewGame(false);
        } else if (roll < 2) {
            NewGame(true);
        } else if (roll < 5) {
            // A card or two selected, at times abandoned for a new game.
            Click(1 + Roll(static_cast<int>(state_.Table.size())));
            // The click above may have been the third card of a group and ended the game, so
            // whether a question is due is read only now.
            if (Roll(3) == 0) NewGame(state_.GameInProgress());
        } else if (roll < 8) {
            // Pressed on one card, released on another: nothing happens.
            const QStringList before = state_.Selection;
            game_.SlotPressed(Qt::LeftButton, 1);
            game_.SlotReleased(Qt::LeftButton, 2);
            EXPECT_EQ(state_.Selection, before);
        } else if (roll < 13) {
            PressAddCards();
        } else if (roll < 25) {
            Tick();
        } else if (roll < 35 && state_.Table.size() >= 3) {
            Judge(WrongGroup());
        } else {
            const std::vector<Triple> kwinks = Kwinks();
            if (!kwinks.empty())
                Judge(kwinks[Roll(static_cast<int>(kwinks.size()))]);
            else if (game_.AddCardsOffered())
                PressAddCards();
            else
                Judge(WrongGroup());
        }
    }

    void NewGame(bool asks) {
        const bool yes = Roll(2) == 0;
        window_.answers = {yes};
        const QStringList kept = state_.Selection;
        window_.Take();
        game_.NewGame();
        const std::vector<std::string> requests = window_.Take();
        // Has to be an ASSERT, as front() on an empty vector is undefined.
        ASSERT_FALSE(requests.empty());
        EXPECT_EQ(requests.front() == kAbort, asks);
        if (asks && !yes) {
            EXPECT_EQ(requests.size(), 1u);
            EXPECT_EQ(state_.Selection, kept);
            return;
        }
        QStringList expected;
        // A new table has twelve cards, so only selected slots up to 12 carry over: a selection of
        // 5 and 14 becomes 5.
        for (const QString& entry : kept)
            if (entry.toInt() <= 12) expected.append(entry);
        EXPECT_EQ(state_.Selection, expected);
        if (!expected.isEmpty()) ++keptSelections;
    }

    void PressAddCards() {
        if (!game_.AddCardsOffered()) return;  // the window offers no button
        // Match, top cards and table size are all read before the call, which changes the table
        // and the deck.
        const bool refused = TableHasMatch(state_.Table);
        const QStringList top = state_.Deck.mid(0, 3);
        const qsizetype before = state_.Table.size();
        game_.AddCards();
        if (refused) {
            // A refusal can only happen at twelve cards, because with fifteen or more the button
            // is offered only when no KWINK lies.
            EXPECT_EQ(state_.Table.size(), 12);
            EXPECT_TRUE(game_.AddCardsOffered());
        } else {
            EXPECT_EQ(state_.Table.mid(before), top);
            ++addedCards;
            if (before > 12) ++addedBesideFifteen;
        }
    }

    void Tick() {
        // A countdown of 1 reaches its end with this tick, so exactly one hint is expected then
        // and none otherwise.
        const bool due = state_.HintCountdown <= 1;
        const int number = state_.HintCount + 1;
        const bool hasMatch = TableHasMatch(state_.Table);
        window_.Take();
        window_.hints.clear();
        game_.Tick();
        EXPECT_EQ(window_.hints.size(), due ? 1u : 0u);
        if (window_.hints.empty()) return;
        const Hint& hint = window_.hints.back();
        EXPECT_EQ(hint.number, number) << RecordingWindow::Describe(hint);
        EXPECT_EQ(hint.kind == HintKind::MaybeNoKwink, !hasMatch)
            << RecordingWindow::Describe(hint);
    }

    // Clears whatever is selected, then selects the three order in turn.
    void Judge(const Triple& group) {
        // Walks a copy, because each click takes an entry out of the selection being read. At most
        // two are selected, so these clicks cannot complete a group.
        for (const QString& entry : QStringList(state_.Selection)) Click(entry.toInt());
        ASSERT_TRUE(state_.Selection.isEmpty());
        // Slots count from 1 and table positions from 0. The verdict is worked out before the
        // clicks, since a found group changes the table.
        const bool kwink = IsMatch(state_.Table, group.a - 1, group.b - 1, group.c - 1);
        const int foundBefore = state_.FoundCount;
        const int missesBefore = state_.MissCount;
        // Cleared here and set by AtTheEndOfAGame during the third click, if that click ends the
        // game.
        asked_ = false;
        const bool dealAgain = Roll(2) == 0;
        window_.answers = {dealAgain};
        Click(group.a);
        Click(group.b);
        Click(group.c);
        EXPECT_TRUE(state_.Selection.isEmpty());
        if (!asked_) {
            EXPECT_TRUE(!state_.Deck.isEmpty() || TableHasMatch(state_.Table))
                << "the game must end once the deck is empty and no KWINK lies";
        }
        // After a yes the counters belong to the next game, so comparing them with the earlier
        // values would mean nothing.
        if (asked_ && dealAgain) {
            EXPECT_TRUE(state_.GameInProgress());
            EXPECT_EQ(state_.FoundCount + state_.MissCount, 0);
            return;
        }
        // Drops an answer that no question used, so it is not left for one asked outside Judge, as
        // by the single click in Step.
        window_.answers.clear();
        EXPECT_EQ(state_.FoundCount, foundBefore + (kwink ? 1 : 0));
        EXPECT_EQ(state_.MissCount, missesBefore + (kwink ? 0 : 1));
        (kwink ? found : misses)++;
    }

    // The state at the moment the end-of-game question is asked.
    void AtTheEndOfAGame() {
        asked_ = true;
        EXPECT_TRUE(state_.Deck.isEmpty());
        EXPECT_FALSE(TableHasMatch(state_.Table));
        EXPECT_TRUE(state_.GameOver);
        EXPECT_FALSE(window_.timerOn);
        if (state_.Table.isEmpty()) {
            // An empty table means that every card was found in threes: 27 groups in the full
            // deck, 9 in the simple one.
            EXPECT_EQ(state_.FoundCount, total_ / 3);
            ++emptyTableEnds;
        }
        // The question can come more than once for one game, but the game counts once.
        // CheckInvariants clears the mark when a game is no longer over.
        if (!endCounted_) ++finished_;
        endCounted_ = true;
    }

    void CheckInvariants() {
        const QStringList& deck = state_.Deck;
        const QStringList& table = state_.Table;
        if (!state_.GameOver) endCounted_ = false;
        QSet<QString> codes;
        for (const QString& card : deck + table) {
            // The size is tested first, so card.at(0) is never read from an empty string.
            const bool valid = card.size() == 4 &&
                               std::all_of(card.begin(), card.end(),
                                           [](QChar d) { return d >= u'1' && d <= u'3'; }) &&
                               (!settings_.SimpleGame || card.at(0) == u'1');
            Check(valid, "a whole card code", card);
            Check(!codes.contains(card), "each card at most once", card);
            codes.insert(card);
        }
        Check(deck.size() % 3 == 0, "deck a multiple of three");
        // Twenty cards are the most that can lie without a KWINK, so a table of twenty-one holds
        // one and needs no more.
        Check(table.size() <= kMostCardsOnTable, "at most twenty-one cards on the table");
        if (!deck.isEmpty())
            Check(table.size() >= 12 && table.size() % 3 == 0,
                  "12, 15, 18 or 21 cards while the deck lasts");
        // The last three cards are left out: with eighteen on the table, the first fifteen must
        // hold no KWINK.
        if (table.size() > 15)
            Check(!TableHasMatch(table.mid(0, table.size() - 3)),
                  "more than fifteen only beside a table without a KWINK");
        // For example, after one find in a full game: 66 in the deck, 12 on the table and 3 found
        // make 81.
        if (state_.GameRunning)
            Check(deck.size() + table.size() + 3 * state_.FoundCount == total_,
                  "every card dealt, lying or found");
        Check(game_.AddCardsOffered() ==
                  (deck.size() >= 3 &&
                   (table.size() == 12 || (table.size() >= 15 && !TableHasMatch(table)))),
              "the button shows with 12 cards, or more without a KWINK, and 3 in the deck");
        Check(window_.timerOn == state_.GameInProgress(), "timer runs exactly while playing");
        if (state_.GameOver)
            Check(deck.isEmpty() && !TableHasMatch(table), "ended only with nothing to find");
        Check(state_.Selection.size() <= 2, "at most two selected between clicks");
        // toInt gives 0 for text that is no number, so the lower limit catches that as well.
        for (const QString& entry : state_.Selection)
            Check(entry.toInt() >= 1 && entry.toInt() <= table.size(), "selection names a card",
                  entry);
    }

    void Check(bool ok, const char* rule, const QString& detail = {}) {
        if (ok) return;
        ++failures_;
        ADD_FAILURE() << rule << " " << detail.toStdString() << " (game " << finished_ << ")";
    }

    // Tries each set of three positions once, 220 for twelve cards, and returns them as slots
    // counted from 1.
    std::vector<Triple> Kwinks() const {
        std::vector<Triple> out;
        const int n = static_cast<int>(state_.Table.size());
        for (int i = 0; i < n; ++i)
            for (int j = i + 1; j < n; ++j)
                for (int k = j + 1; k < n; ++k)
                    if (IsMatch(state_.Table, i, j, k)) out.push_back({i + 1, j + 1, k + 1});
        return out;
    }

    // Three different order that do not form a KWINK, or any three when every
    // group is one (a table of exactly three matching cards).
    Triple WrongGroup() {
        const int n = static_cast<int>(state_.Table.size());
        Triple t{};
        // The number of tries is limited because a table of three matching cards has no wrong
        // group. The last draw is then returned, and Judge works out for itself whether it is a
        // KWINK. At least three cards must lie.
        for (int attempt = 0; attempt < 20; ++attempt) {
            std::vector<int> order(n);
            std::iota(order.begin(), order.end(), 1);
            std::shuffle(order.begin(), order.end(), chooser_);
            t = {order[0], order[1], order[2]};
            if (!IsMatch(state_.Table, t.a - 1, t.b - 1, t.c - 1)) break;
        }
        return t;
    }

    void Click(int slot) {
        game_.SlotPressed(Qt::LeftButton, slot);
        game_.SlotReleased(Qt::LeftButton, slot);
    }

    // Gives 0 to n - 1. n must be at least 1, as the distribution is undefined for an upper limit
    // below the lower one.
    int Roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(chooser_); }

    SettingsRecord settings_;
    Random random_;
    RecordingWindow window_;
    // Declared after the three members it is built from, and before state_, which refers into it.
    // Members are initialised in this order, whatever the constructor lists.
    GamePlay game_{settings_, window_, random_};
    GameState& state_ = game_.ArrangeForTest();
    // Separate from random_, so the choices of the test do not draw from the generator handed to
    // the game.
    std::mt19937 chooser_;
    qsizetype total_ = 81;
    int finished_ = 0;
    int failures_ = 0;
    bool asked_ = false;
    bool endCounted_ = false;
};

}  // namespace

TEST(GameSoak, FullGamesKeepEveryRule) {
    Soak soak(/*simple=*/false, 1234);
    soak.Run(2500);
    EXPECT_GT(soak.emptyTableEnds, 0) << "some games are found out completely";
    EXPECT_GT(soak.addedCards, 0);
    EXPECT_GT(soak.addedBesideFifteen, 0) << "some tables of fifteen hold no KWINK";
    EXPECT_GT(soak.keptSelections, 0);
    EXPECT_GT(soak.misses, 0);
}

TEST(GameSoak, SimpleGamesKeepEveryRule) {
    Soak soak(/*simple=*/true, 99);
    soak.Run(2500);
    EXPECT_GT(soak.emptyTableEnds, 0);
    // Twelve one-colour cards always hold a KWINK, so Add cards is always refused.
    EXPECT_EQ(soak.addedCards, 0);
}
