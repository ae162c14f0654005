// SPDX-FileCopyrightText: 2026 The Tryngo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the progress chart of a deck shows, worked out from the records: each finished game
// without hints in the order played, the best time so far, a moving average, and the words a
// screen reader reads instead of the picture.

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <cstdint>
#include <vector>

#include "GameRecord.h"

namespace tryngo {

// The games the moving average and the summary take together.
inline constexpr int kProgressSpan = 10;

struct ProgressPoint {
    GameRecord record;
    // The best time up to this game, this one included.
    std::int64_t bestMs = 0;
    // The mean of this game and up to kProgressSpan - 1 before it, to the millisecond.
    std::int64_t averageMs = 0;

    bool operator==(const ProgressPoint&) const = default;
};

struct ProgressSeries {
    std::vector<ProgressPoint> points;

    // Fewer than two games make no line to see.
    bool Drawable() const { return points.size() >= 2; }
};

// The finished games without hints of one deck, in the file's order (the order of play).
ProgressSeries ChartOfProgress(const std::vector<GameRecord>& records, bool simpleDeck);

// The time axis of a chart: from 0:00, so that the heights compare as the times do, up to
// a round time above the typical games. One slow game would otherwise flatten all others
// onto the axis: a game beyond the upper fence of the box-plot rule (Q3 + 1.5 IQR) is drawn at
// the top, marked as beyond it.
struct ProgressScale {
    std::int64_t topMs = 0;
    // Between the axis' marks; the top is a whole number of steps.
    std::int64_t stepMs = 0;

    bool Beyond(std::int64_t ms) const { return ms > topMs; }
    bool operator==(const ProgressScale&) const = default;
};

ProgressScale ScaleOfProgress(const ProgressSeries& chart);

class ProgressTexts {
    Q_DECLARE_TR_FUNCTIONS(ProgressTexts)

public:
    // "The last 10 games: average 3:45. 0:20 faster than the 10 games before. Best: 2:58 on
    // 12/16/2026." in the language in force, dates in the locale's short form with the full year;
    // with fewer than two games, that there is no chart yet.
    static QString Summary(const ProgressSeries& chart, const QLocale& locale);

    // "12/16/2026 10:17 AM, 3:12, deal 4242": what hovering a point shows.
    static QString PointText(const ProgressPoint& point, const QLocale& locale);

    // A duration as "3:12" or "1:04:32", with the locale's separator of hours and minutes.
    static QString Duration(std::int64_t ms, const QLocale& locale);
};

}  // namespace tryngo
