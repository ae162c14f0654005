// SPDX-FileCopyrightText: 2026 The Tryngo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Progress.h"

#include <QRegularExpression>
#include <algorithm>

#include "CountedText.h"
#include "DateFormats.h"
#include "Statistics.h"

namespace tryngo {
namespace {

// Turns the game records of one deck into chart points, fits a time axis to them and puts them
// into words. ChartOfProgress comes first: the series it returns feeds ScaleOfProgress, which
// sorts a copy of the times and so leaves the order of play alone, and ProgressTexts::Summary.
// Results depend on the arguments alone; nothing is kept between calls. Two means serve different
// ends: MeanMs rounds to the millisecond for the moving average, MeanSeconds to the second for the
// summary.
std::int64_t MeanMs(std::int64_t totalMs, std::int64_t count) {
    return (totalMs + count / 2) / count;
}

// The mean of points [from, to), rounded to whole seconds as every time the player sees.
std::int64_t MeanSeconds(const std::vector<ProgressPoint>& points, std::size_t from,
                         std::size_t to) {
    // Each time is cut to whole seconds before it is added, just as FormatRecordTime cuts it: two
    // games of 60900 ms, both read as 1:00, average exactly 60000 ms. The range must hold at least
    // one game, or the division is by zero.
    std::int64_t total = 0;
    for (std::size_t i = from; i < to; ++i) total += points[i].record.playingTimeMs / 1000;
    const auto count = static_cast<std::int64_t>(to - from);
    return (total + count / 2) / count * 1000;
}

// The character between hours and minutes in the locale's time format: ':' in most, '.'
// in a few (Finnish, say).
QString TimeSeparator(const QLocale& locale) {
    const QString format = locale.timeFormat(QLocale::ShortFormat);
    const qsizetype hour = format.indexOf(QRegularExpression(QStringLiteral("[hH]")));
    if (hour < 0) return QStringLiteral(":");
    qsizetype i = hour;
    while (i < format.size() && (format[i] == u'h' || format[i] == u'H')) ++i;
    // In "HH.mm" the hours end at index 2 and the minutes start at 3, which leaves "." between
    // them. No 'm' at all, or one directly after the hours, falls back to ':'.
    const qsizetype minute = format.indexOf(u'm', i);
    if (minute <= i) return QStringLiteral(":");
    // Qt time formats put literal text in single quotes, which are not part of what is displayed.
    return format.mid(i, minute - i).remove(QLatin1Char('\''));
}

// Steps of the time axis, in seconds: round numbers of a clock.
constexpr std::int64_t kTimeSteps[] = {1,   2,   5,    10,   15,   30,    60,    120,  300,
                                       600, 900, 1800, 3600, 7200, 14400, 28800, 86400};
// Marks above 0:00; more would crowd the chart's height.
constexpr std::int64_t kMostSteps = 4;

// The q-quantile of sorted values, between neighbours as a spreadsheet's QUARTILE does.
double Quantile(const std::vector<std::int64_t>& sorted, double q) {
    // The position may fall between two values: with four values and q = 0.25 it is 0.75, so the
    // result is a quarter of the first plus three quarters of the second. The values must not be
    // empty, as size() - 1 would wrap around.
    const double at = q * static_cast<double>(sorted.size() - 1);
    const auto below = static_cast<std::size_t>(at);
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    const double share = at - static_cast<double>(below);
    return static_cast<double>(sorted[below]) * (1 - share) +
           static_cast<double>(sorted[above]) * share;
}

}  // namespace

ProgressScale ScaleOfProgress(const ProgressSeries& chart) {
    std::vector<std::int64_t> times;
    times.reserve(chart.points.size());
    for (const ProgressPoint& p : chart.points) times.push_back(p.record.playingTimeMs);
    // Without games the axis is a single step of one second, so neither the top nor the step is
    // zero.
    if (times.empty()) return {kTimeSteps[0] * 1000, kTimeSteps[0] * 1000};
    std::sort(times.begin(), times.end());
    const double q1 = Quantile(times, 0.25);
    const double q3 = Quantile(times, 0.75);
    // For times of 100, 110, 120, 130 and 600 s the quartiles are 110 and 130 s, so the fence is
    // 160 s and the typical slowest game 130 s.
    const double fence = q3 + 1.5 * (q3 - q1);
    // The slowest game within the fence; the fastest always is.
    const std::int64_t typical = *std::prev(
        std::upper_bound(times.begin(), times.end(), fence,
                         [](double f, std::int64_t t) { return f < static_cast<double>(t); }));
    ProgressScale scale;
    // Takes the smallest step that reaches the typical time in kMostSteps marks: 130 s is too much
    // for 30 s steps (120 s) but fits 60 s steps. If no step is large enough, the last one stays
    // and the axis gets more marks.
    for (const std::int64_t seconds : kTimeSteps) {
        scale.stepMs = seconds * 1000;
        if (typical <= kMostSteps * scale.stepMs) break;
    }
    // Rounds up to whole steps, so 130 s with 60 s steps gives three and a top of 180 s. At least
    // one step is kept, even for a time of zero.
    const std::int64_t steps =
        std::max<std::int64_t>((typical + scale.stepMs - 1) / scale.stepMs, 1);
    scale.topMs = steps * scale.stepMs;
    return scale;
}

ProgressSeries ChartOfProgress(const std::vector<GameRecord>& records, bool simpleDeck) {
    ProgressSeries chart;
    std::int64_t windowMs = 0;
    for (const GameRecord& r : records) {
        if (r.simpleDeck != simpleDeck || !r.CountsForBest()) continue;
        const std::size_t i = chart.points.size();
        windowMs += r.playingTimeMs;
        // The sum slides along: once the window is full, the game that drops out is taken off
        // again. At i = 10 point 0 leaves, and games 1 to 10 remain. Indices count charted games,
        // not records, so skipped records take no place in the window.
        if (i >= kProgressSpan) windowMs -= chart.points[i - kProgressSpan].record.playingTimeMs;
        const auto count = static_cast<std::int64_t>(std::min<std::size_t>(i + 1, kProgressSpan));
        const std::int64_t best =
            i == 0 ? r.playingTimeMs : std::min(chart.points.back().bestMs, r.playingTimeMs);
        chart.points.push_back({r, best, MeanMs(windowMs, count)});
    }
    return chart;
}

QString ProgressTexts::Summary(const ProgressSeries& chart, const QLocale& locale) {
    // The steps below rely on this check too: they average the last games and dereference the best
    // one, which needs a series that is not empty.
    if (!chart.Drawable()) return tr("No chart yet: it needs two finished games without hints.");
    const std::vector<ProgressPoint>& points = chart.points;
    const std::size_t n = points.size();
    // Taking the smaller of the two keeps the unsigned subtraction from wrapping. With 14 games
    // the last ten start at index 4 and are compared with the four before; with ten or fewer there
    // is no comparison.
    const std::size_t lastFrom = n - std::min<std::size_t>(n, kProgressSpan);
    const std::int64_t last = MeanSeconds(points, lastFrom, n);
    QStringList sentences;
    sentences << CountedText(
                     "ProgressTexts",
                     QT_TRANSLATE_N_NOOP("ProgressTexts", "The last %n game(s): average %1."),
                     static_cast<int>(n - lastFrom))
                     .arg(Duration(last, locale));
    if (lastFrom > 0) {
        const std::size_t beforeFrom = lastFrom - std::min<std::size_t>(lastFrom, kProgressSpan);
        const int before = static_cast<int>(lastFrom - beforeFrom);
        // Both means are whole seconds, so a difference is at least one second and never reads as
        // 0:00.
        const std::int64_t change = last - MeanSeconds(points, beforeFrom, lastFrom);
        // The words carry the direction and the duration is passed as a positive number, because
        // FormatRecordTime turns negative times into 0:00.
        if (change < 0)
            sentences << CountedText("ProgressTexts",
                                     QT_TRANSLATE_N_NOOP("ProgressTexts",
                                                         "%1 faster than the %n game(s) before."),
                                     before)
                             .arg(Duration(-change, locale));
        else if (change > 0)
            sentences << CountedText("ProgressTexts",
                                     QT_TRANSLATE_N_NOOP("ProgressTexts",
                                                         "%1 slower than the %n game(s) before."),
                                     before)
                             .arg(Duration(change, locale));
        else
            sentences << CountedText(
                "ProgressTexts",
                QT_TRANSLATE_N_NOOP("ProgressTexts", "As fast as the %n game(s) before."), before);
    }
    // The first game that made the best time.
    const auto best =
        std::min_element(points.begin(), points.end(), [](const auto& a, const auto& b) {
            return a.record.playingTimeMs < b.record.playingTimeMs;
        });
    sentences << tr("Best: %1 on %2.")
                     .arg(Duration(best->record.playingTimeMs, locale),
                          locale.toString(best->record.endedDate,
                                          ShortDateFormatWithFullYear(locale)));
    return sentences.join(QLatin1Char(' '));
}

QString ProgressTexts::PointText(const ProgressPoint& point, const QLocale& locale) {
    const GameRecord& r = point.record;
    const QString when = locale.toString(r.endedDate, ShortDateFormatWithFullYear(locale)) +
                         QLatin1Char(' ') + locale.toString(r.endedTime, QLocale::ShortFormat);
    // Games recorded before deals had numbers.
    if (r.deal == 0) return tr("%1, %2").arg(when, Duration(r.playingTimeMs, locale));
    return tr("%1, %2, deal %3")
        .arg(when, Duration(r.playingTimeMs, locale), QString::number(r.deal));
}

QString ProgressTexts::Duration(std::int64_t ms, const QLocale& locale) {
    QString text = FormatRecordTime(ms);
    const QString separator = TimeSeparator(locale);
    // Replaces every colon, the one before the seconds included: 1:04:32 becomes 1.04.32 where the
    // separator is a dot.
    if (separator != QLatin1String(":")) text.replace(QLatin1Char(':'), separator);
    return text;
}

}  // namespace tryngo
