// SPDX-FileCopyrightText: 2026 The Tryngo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The figures the statistics window shows, worked out from the records: for each deck, the
// games played and finished, and over finished games without hints the best and average time,
// the fewest misses and the ten fastest games.

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "GameRecord.h"

namespace tryngo {

inline constexpr int kBestGamesShown = 10;

struct DeckStatistics {
    int played = 0;
    int finished = 0;
    std::optional<std::int64_t> bestMs;
    std::optional<std::int64_t> averageMs;  // rounded to whole seconds
    std::optional<int> fewestMisses;
    struct Entry {
        GameRecord record;
        bool justMade = false;
    };
    // Fastest first; of equal times, the earlier game first.
    std::vector<Entry> fastest;
};

struct Statistics {
    DeckStatistics full;
    DeckStatistics simple;
};

// justMade, when given, is the record to be marked (its last occurrence in records).
Statistics ComputeStatistics(const std::vector<GameRecord>& records,
                             const std::optional<GameRecord>& justMade = std::nullopt);

// The best time of a deck so far, over finished games without hints.
std::optional<std::int64_t> BestTime(const std::vector<GameRecord>& records, bool simpleDeck);

// "4:32" under an hour, "1:04:32" from an hour on.
QString FormatRecordTime(std::int64_t ms);

}  // namespace tryngo
