// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A game in progress as Tryngo.game keeps it, so that a later start continues it exactly: the
// deal, the cards still in the deck and on the table, the counts, the hint countdown and the
// playing time to the millisecond. The text form is a version line and one "key=value" line
// each, in a fixed order; a file is taken only when every line reads and the game adds up.

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <tuple>

#include "Deal.h"
#include "GameState.h"

namespace tryngo {

inline constexpr const char* kKeptGameFileName = "Tryngo.game";
inline constexpr const char* kKeptGameVersionLine = "Tryngo game 1";
// The countdown is drawn again before it falls below 1; the longest delay drawn is 49 ticks.
inline constexpr int kLongestHintCountdown = 49;
// Some 30 years of playing time: more is no game a person played.
inline constexpr std::int64_t kLongestKeptPlayingMs = 1'000'000'000'000LL;

// Far beyond any game's finds, misses or hints, and safe to add up in an int.
inline constexpr std::int64_t kLargestKeptCount = 1'000'000'000;

// The lines of a kept game after its version line, one per member of a snapshot: "key=value".
template <typename T>
struct KeptNumberLine {
    const char* key;
    T GameSnapshot::*member;
    std::int64_t least;
    std::int64_t largest;
};
struct KeptChoiceLine {
    const char* key;
    bool GameSnapshot::*member;
    const char* yes;
    const char* no;
};
// Cards, or slot numbers: blank-separated words.
struct KeptWordsLine {
    const char* key;
    QStringList GameSnapshot::*member;
};

// In the file's order. Writing, reading and comparing games all go through this list, and the
// build checks that it holds every member of the snapshot.
inline constexpr std::tuple kKeptGameLines{
    KeptNumberLine<DealNumber>{"deal", &GameSnapshot::Deal, kFirstDeal, kLastDeal},
    KeptChoiceLine{"deck", &GameSnapshot::SimpleDeck, "simple", "full"},
    KeptWordsLine{"stock", &GameSnapshot::Deck},
    KeptWordsLine{"table", &GameSnapshot::Table},
    KeptWordsLine{"selection", &GameSnapshot::Selection},
    KeptNumberLine<int>{"finds", &GameSnapshot::FoundCount, 0, kLargestKeptCount},
    KeptNumberLine<int>{"misses", &GameSnapshot::MissCount, 0, kLargestKeptCount},
    KeptNumberLine<int>{"hints-shown", &GameSnapshot::HintsShown, 0, kLargestKeptCount},
    KeptNumberLine<int>{"hint-count", &GameSnapshot::HintCount, 0, kLargestKeptCount},
    KeptNumberLine<int>{"hint-countdown", &GameSnapshot::HintCountdown, 0, kLongestHintCountdown},
    KeptChoiceLine{"hints", &GameSnapshot::HintsOn, "on", "off"},
    KeptNumberLine<std::int64_t>{"playing-ms", &GameSnapshot::PlayingTimeMs, 0,
                                 kLongestKeptPlayingMs},
    KeptChoiceLine{"paused", &GameSnapshot::Paused, "yes", "no"},
};

// Calls visit with each line of kKeptGameLines, in order.
template <typename Visit>
constexpr void ForEachKeptLine(Visit&& visit) {
    std::apply([&visit](const auto&... line) { (visit(line), ...); }, kKeptGameLines);
}

// The playing time is whole seconds of the clock plus the part of the second it was in.
struct KeptGame : GameSnapshot {
    // The records line of a game that ended or was abandoned and is being recorded: it is in
    // the records already when it is found there.
    QByteArray recording;

    bool operator==(const KeptGame&) const = default;
};

// The game as a snapshot gives it, not being recorded.
KeptGame KeptGameOf(const GameSnapshot& game);

QByteArray FormatKeptGame(const KeptGame& game);

// Why a file is not taken.
enum class KeptGameProblem {
    None,
    Unreadable,    // the file cannot be read, or is far too large for a game
    NotAGameFile,  // no version line of a kept game at its start
    OtherVersion,  // a kept game of an older or newer program
    Broken,        // a line missing, out of order or unreadable
    UnknownCard,   // a card of no deck, or not of this game's deck
    CardTwice,
    CountsDisagree,  // the cards, the finds and the slots do not add up
    NotTheDeal,      // the deck is not what is left of the deal's deck
    Ended,           // nothing is left to play and no record is under way
};

struct KeptGameReading {
    std::optional<KeptGame> game;  // set exactly when problem is None
    KeptGameProblem problem = KeptGameProblem::None;
};

KeptGameReading ParseKeptGame(QByteArrayView bytes);

// The whole consistency check, on its own: what ParseKeptGame applies after reading the lines.
KeptGameProblem CheckKeptGame(const KeptGame& game);

}  // namespace tryngo
