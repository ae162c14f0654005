// SPDX-FileCopyrightText: 2026 The Tryngo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Statistics.h"

#include <algorithm>

namespace tryngo {

// Works out figures per deck from the list of game records and formats times as text.
// ComputeStatistics first finds the record to mark, then goes through the records once for counts,
// sums and minimums, and last derives each deck's average and fastest games. Between these steps
// games are held as indices into records, so the mark belongs to one position and not to an equal
// record elsewhere. BestTime applies the same filter on its own, for callers that need just that
// figure.
Statistics ComputeStatistics(const std::vector<GameRecord>& records,
                             const std::optional<GameRecord>& justMade) {
    Statistics stats;
    std::optional<std::size_t> marked;
    if (justMade) {
        // Searches from the end, so the latest of equal records is marked. Testing before
        // decrementing lets the unsigned index reach 0 and stop there.
        for (std::size_t i = records.size(); i-- > 0;)
            if (records[i] == *justMade) {
                marked = i;
                break;
            }
    }
    // Indexed by simpleDeck: 0 is the full deck, 1 the simple one.
    std::vector<std::size_t> counted[2];
    std::int64_t totalMs[2] = {0, 0};
    for (std::size_t i = 0; i < records.size(); ++i) {
        const GameRecord& r = records[i];
        DeckStatistics& deck = r.simpleDeck ? stats.simple : stats.full;
        ++deck.played;
        if (!r.finished) continue;
        ++deck.finished;
        if (!r.CountsForBest()) continue;
        counted[r.simpleDeck].push_back(i);
        totalMs[r.simpleDeck] += r.playingTimeMs;
        if (!deck.bestMs || r.playingTimeMs < *deck.bestMs) deck.bestMs = r.playingTimeMs;
        if (!deck.fewestMisses || r.misses < *deck.fewestMisses) deck.fewestMisses = r.misses;
    }
    for (int simple : {0, 1}) {
        DeckStatistics& deck = simple ? stats.simple : stats.full;
        std::vector<std::size_t>& games = counted[simple];
        // Skipping here leaves the average unset and avoids dividing by zero.
        if (games.empty()) continue;
        const auto n = static_cast<std::int64_t>(games.size());
        // The sum is cut to seconds, then the mean is rounded: 200900 ms over three games gives
        // (200 + 1) / 3 = 67 s.
        const std::int64_t seconds = (totalMs[simple] / 1000 + n / 2) / n;
        deck.averageMs = seconds * 1000;
        // The file's order is the order of play, so a stable sort keeps the earlier game first.
        std::stable_sort(games.begin(), games.end(), [&records](std::size_t a, std::size_t b) {
            return records[a].playingTimeMs < records[b].playingTimeMs;
        });
        const std::size_t shown = std::min<std::size_t>(games.size(), kBestGamesShown);
        for (std::size_t k = 0; k < shown; ++k)
            deck.fastest.push_back({records[games[k]], marked && *marked == games[k]});
    }
    return stats;
}

std::optional<std::int64_t> BestTime(const std::vector<GameRecord>& records, bool simpleDeck) {
    std::optional<std::int64_t> best;
    for (const GameRecord& r : records)
        if (r.simpleDeck == simpleDeck && r.CountsForBest() && (!best || r.playingTimeMs < *best))
            best = r.playingTimeMs;
    return best;
}

// Fractions of a second are dropped, not rounded, so 59999 ms is 0:59; negative times give 0:00.
QString FormatRecordTime(std::int64_t ms) {
    const std::int64_t seconds = std::max<std::int64_t>(ms, 0) / 1000;
    if (seconds < 3600)
        return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace tryngo
