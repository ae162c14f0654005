// SPDX-FileCopyrightText: 2026 The Tryngo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgressChart.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "ControlEdges.h"
#include "CountedText.h"
#include "LanguageModules.h"

namespace tryngo {

namespace {

// The widget has this one size: the constructor fixes it and sizeHint answers the same, so a
// legend that takes more rows shrinks the plot, not the other way round.
constexpr int kChartWidth = 356;
constexpr int kChartHeight = 170;
constexpr int kGap = 4;
// Between the words and the widget's edge, where the focus frame is drawn.
constexpr int kMargin = 4;
// A game's dot: 6 pixels across, to be seen at a glance; as games crowd, 0.4 of their spacing
// down to 3 pixels, so that a long history stays a cloud of points. From one game a pixel
// column on, each column draws the spread of its games as one stroke.
constexpr double kDotRadius = 3.0;
constexpr double kSmallestDotRadius = 1.5;
constexpr double kDotShareOfSpacing = 0.4;
// The first and the last game lie a dot's width inside the frame.
constexpr int kInset = 4;
// The width kept for the sample beside each legend entry; it counts in the entry's width when the
// rows are filled.
constexpr int kSample = 16;
// A game beyond the axis' top: an upward triangle at the top edge.
constexpr double kMarkHalfWidth = 4.0;
constexpr double kMarkHeight = 6.0;

// The captions are functions, not constants, so that each layout asks for the translation in force
// at that moment.
QString TimeCaption() { return QCoreApplication::translate("tryngo::ProgressChart", "Time"); }
QString GamesCaption() {
    return QCoreApplication::translate("tryngo::ProgressChart", "Games in the order played");
}
QString GameLegend() { return QCoreApplication::translate("tryngo::ProgressChart", "Game"); }
QString BestLegend() { return QCoreApplication::translate("tryngo::ProgressChart", "Best so far"); }
QString AverageLegend(int games) {
    return CountedText(
        "tryngo::ProgressChart",
        QT_TRANSLATE_N_NOOP("tryngo::ProgressChart", "Average of the last %n game(s)"), games);
}
QString BeyondLegend() {
    return QCoreApplication::translate("tryngo::ProgressChart", "Off the scale");
}

enum class Sample { Dot, Best, Average, Beyond };

// Where the chart's parts lie in a rectangle, and the scale of its axes.
struct Frame {
    ProgressChart::Layout layout;
    // Beside each legend entry (layout.captions from the second on), what it names.
    std::vector<std::pair<QRectF, Sample>> samples;
    ProgressScale scale;
    // Stays 0 when the chart cannot be drawn, and then the other parts are empty too.
    int count = 0;

    const QRect& Plot() const { return layout.plot; }
    // Spreads the games evenly between the insets. With a plot 300 wide from x 40, Span is 291, so
    // the first game lies at 44 and the last at 335, four short of the right edge at 339. A single
    // game goes to the middle, which also avoids dividing by a count - 1 of zero.
    double X(std::size_t i) const {
        if (count < 2) return Plot().center().x();
        return Plot().left() + kInset + Span() * static_cast<double>(i) / (count - 1);
    }
    // At least 1, because IndexAt divides by it and a very narrow plot would otherwise give zero
    // or less.
    double Span() const { return std::max(Plot().width() - 1 - 2 * kInset, 1); }
    // The pixels from one game to the next. It sets the size of the dots, and Paint chooses by it
    // between single games and pixel columns.
    double Spacing() const { return count < 2 ? Span() : Span() / (count - 1); }
    // A time beyond the top lies on the top edge.
    double Y(std::int64_t ms) const {
        // Zero lies on the bottom row and topMs on the top row. In a plot 101 high with its bottom
        // at 150 and a top of 60000 ms, 30000 ms lies at 150 - 100 * 0.5 = 100. The scale must
        // have a top above zero.
        return Plot().bottom() - (Plot().height() - 1) *
                                     static_cast<double>(std::min(ms, scale.topMs)) /
                                     static_cast<double>(scale.topMs);
    }
    // A line above the top leaves the plot and comes back, clipped at its edge, rather than
    // running along the top as if it stood there.
    double LineY(std::int64_t ms) const {
        // With the same plot, 90000 ms lies at 0, which is 50 pixels above the top edge. The limit
        // of twice the top keeps a very long time from giving a huge coordinate, yet still leaves
        // the line steep where it crosses the edge.
        return Plot().bottom() - (Plot().height() - 1) *
                                     static_cast<double>(std::min(ms, 2 * scale.topMs)) /
                                     static_cast<double>(scale.topMs);
    }
    // A spacing of 5 pixels gives a radius of 2. From a spacing of 7.5 on the radius stays 3, and
    // below 3.75 it stays 1.5.
    double DotRadius() const {
        return std::clamp(Spacing() * kDotShareOfSpacing, kSmallestDotRadius, kDotRadius);
    }
    // The reverse of X, rounded to the nearest game. With four games in a plot 300 wide from x 40,
    // x 150 gives 106 * 3 / 291 = 1.09, so index 1. The clamp serves a pointer in the inset or
    // just outside the plot, which gets the first or last game.
    int IndexAt(int x) const {
        if (count < 2) return 0;
        const double at = (x - Plot().left() - kInset) * static_cast<double>(count - 1) / Span();
        return std::clamp(static_cast<int>(std::lround(at)), 0, count - 1);
    }
};

// The tip lies one pixel below top and the base kMarkHeight further down, so the whole mark is
// inside the plot when top is the plot's edge.
QPolygonF BeyondMark(double x, double top) {
    return QPolygonF{QPointF(x, top + 1), QPointF(x + kMarkHalfWidth, top + 1 + kMarkHeight),
                     QPointF(x - kMarkHalfWidth, top + 1 + kMarkHeight)};
}

// The legend's entries right of the axis' caption, as many to a row as fit and the rest on
// rows below, each row flush with the right margin; a language's longer words take a row more
// rather than a smaller face. Returns the rows taken.
int LayOutLegend(Frame& frame, const QRect& inner, const QFontMetrics& metrics,
                 const ProgressSeries& chart) {
    std::vector<std::pair<QString, Sample>> entries = {
        {GameLegend(), Sample::Dot},
        {BestLegend(), Sample::Best},
        {AverageLegend(static_cast<int>(std::min<std::size_t>(chart.points.size(), kProgressSpan))),
         Sample::Average}};
    // The mark is explained only when at least one game is beyond the scale, so frame.scale must
    // be set before this runs.
    if (std::any_of(chart.points.begin(), chart.points.end(), [&](const ProgressPoint& p) {
            return frame.scale.Beyond(p.record.playingTimeMs);
        }))
        entries.push_back({BeyondLegend(), Sample::Beyond});
    const int line = metrics.height();
    const int spacing = 3 * kGap;
    // The first row shares its line with the axis' caption, so that caption must already be the
    // first in layout.captions; front() on an empty list would be undefined.
    const int firstRowLeft = frame.layout.captions.front().rect.right() + 1 + spacing;
    struct Placed {
        QString text;
        Sample sample;
        int width;
    };
    // Starts with one empty row, so that rows.back() is valid from the first entry on.
    std::vector<std::vector<Placed>> rows(1);
    int used = 0;
    for (const auto& [text, sample] : entries) {
        const int left = rows.size() == 1 ? firstRowLeft : inner.left();
        QString shown = text;
        int width = kSample + kGap + metrics.horizontalAdvance(shown);
        const int need = used + (rows.back().empty() ? 0 : spacing) + width;
        // An entry moves down only when its row already holds another, so no row is ever left
        // empty.
        if (need > inner.right() + 1 - left && !rows.back().empty()) {
            rows.emplace_back();
            used = 0;
        }
        // Worked out anew, since the entry may just have moved to a lower row, which has the full
        // width instead of the rest beside the caption.
        const int room = inner.right() + 1 - (rows.size() == 1 ? firstRowLeft : inner.left());
        if (width > room) {
            // Only a word longer than the chart is wide: cut, never over the edge.
            shown = metrics.elidedText(text, Qt::ElideRight, room - kSample - kGap);
            width = kSample + kGap + metrics.horizontalAdvance(shown);
        }
        used += (rows.back().empty() ? 0 : spacing) + width;
        rows.back().push_back({shown, sample, width});
    }
    // A second pass, because a row flush with the right margin can only be placed once all its
    // widths are known.
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Starting at minus one spacing cancels the one added after the last entry: widths of 50
        // and 60 with a spacing of 12 give -12 + 62 + 72 = 122, which is 50 + 12 + 60.
        int rowWidth = -spacing;
        for (const Placed& p : rows[r]) rowWidth += p.width + spacing;
        int x = inner.right() + 1 - rowWidth;
        const int top = inner.top() + static_cast<int>(r) * line;
        for (const Placed& p : rows[r]) {
            // Sample and words are added in the same step, which keeps samples[k] beside
            // captions[k + 1]; caption 0 is the axis' own.
            frame.samples.push_back({QRectF(x, top, kSample, line), p.sample});
            const int textWidth = p.width - kSample - kGap;
            frame.layout.captions.push_back(
                {QRect(x + kSample + kGap, top, textWidth, line), p.text});
            x += p.width + spacing;
        }
    }
    return static_cast<int>(rows.size());
}

// Works out the whole geometry from its arguments and keeps nothing. Painting, the mouse and the
// tips each call it anew, so they agree on where a game lies as long as they pass the same
// rectangle, font and locale. The order matters: the scale decides the legend's entries, the
// legend's rows decide the plot's top, and the widest time decides its left edge.
Frame FrameOf(const QRect& rect, const ProgressSeries& chart, const QFont& font,
              const QLocale& locale) {
    Frame frame;
    if (!chart.Drawable()) return frame;
    const QFontMetrics metrics(font);
    frame.count = static_cast<int>(chart.points.size());
    frame.scale = ScaleOfProgress(chart);
    const int line = metrics.height();
    const QRect inner = rect.adjusted(kMargin, kMargin, -kMargin, -kMargin);
    ProgressChart::Layout& layout = frame.layout;
    layout.captions.push_back(
        {QRect(inner.topLeft(), QSize(metrics.horizontalAdvance(TimeCaption()), line)),
         TimeCaption()});
    const int legendRows = LayOutLegend(frame, inner, metrics, chart);

    std::vector<std::pair<std::int64_t, QString>> ticks;
    int labelWidth = 0;
    // The labels are measured before the plot exists, because the widest one sets its left edge;
    // their heights follow once Y can be used. The loop relies on a step above zero.
    for (std::int64_t ms = 0; ms <= frame.scale.topMs; ms += frame.scale.stepMs) {
        ticks.push_back({ms, ProgressTexts::Duration(ms, locale)});
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(ticks.back().second));
    }
    // The top time is centred on the plot's top edge, clear of the legend above.
    const int axisTop = inner.bottom() + 1 - line;
    // With a line height of 14 and one legend row from y 4, the plot starts at 4 + 14 + 7 + 2 =
    // 27. The top time, centred there, begins at 20, two pixels below the legend's row.
    layout.plot = QRect(QPoint(inner.left() + labelWidth + kGap,
                               inner.top() + legendRows * line + line / 2 + kGap / 2),
                        QPoint(inner.right(), axisTop - kGap / 2 - 1));
    const QRect& plot = layout.plot;
    for (const auto& [ms, text] : ticks) {
        const int y = static_cast<int>(std::lround(frame.Y(ms)));
        const int width = metrics.horizontalAdvance(text);
        layout.axisLabels.push_back(
            {QRect(plot.left() - kGap - width, y - line / 2, width, line), text});
    }
    const QString first = locale.toString(1);
    const QString last = locale.toString(frame.count);
    const int firstWidth = metrics.horizontalAdvance(first);
    const int lastWidth = metrics.horizontalAdvance(last);
    layout.axisLabels.push_back({QRect(plot.left(), axisTop, firstWidth, line), first});
    // Right-aligned to the plot's edge, so that a long number does not run past it. A single game
    // puts a 1 at both ends.
    layout.axisLabels.push_back(
        {QRect(plot.right() + 1 - lastWidth, axisTop, lastWidth, line), last});
    const int captionWidth = metrics.horizontalAdvance(GamesCaption());
    // The caption is centred, so the wider of the two numbers is kept free on both sides. With
    // numbers 7 and 21 wide in a plot of 300, it may take 300 - 42 - 8 = 250 pixels; a longer
    // translation is left out rather than drawn over the numbers.
    if (captionWidth <= plot.width() - 2 * std::max(firstWidth, lastWidth) - 2 * kGap)
        layout.axisLabels.push_back(
            {QRect(plot.left() + (plot.width() - captionWidth) / 2, axisTop, captionWidth, line),
             GamesCaption()});
    return frame;
}

QColor Mixed(const QColor& a, const QColor& b, double share) {
    return QColor::fromRgbF(static_cast<float>(a.redF() * share + b.redF() * (1 - share)),
                            static_cast<float>(a.greenF() * share + b.greenF() * (1 - share)),
                            static_cast<float>(a.blueF() * share + b.blueF() * (1 - share)));
}

struct Pens {
    QColor text, grid, dots;
    QPen best, average;
};

// Taken from the palette at each painting, so the grid and dots stay fainter than the text on
// light and dark windows alike.
Pens PensOf(const QPalette& palette) {
    Pens pens;
    pens.text = palette.color(QPalette::WindowText);
    pens.grid = Mixed(palette.color(QPalette::Text), palette.color(QPalette::Base), 0.2);
    pens.dots = Mixed(palette.color(QPalette::Text), palette.color(QPalette::Base), 0.55);
    // Told apart by their strokes as well as their colours.
    pens.best = QPen(LineColor(palette), 2.0);
    // The best line is a staircase, and this rounds its corners.
    pens.best.setJoinStyle(Qt::RoundJoin);
    pens.average = QPen(palette.color(QPalette::Text), 1.5, Qt::DashLine);
    return pens;
}

void PaintWords(QPainter& painter, const std::vector<ProgressChart::Layout::Words>& words,
                const QColor& colour) {
    // The rectangles are exactly as wide as the measured words, so painting adds one pixel on the
    // right for glyph edges that reach a little further.
    painter.setPen(colour);
    for (const auto& w : words)
        painter.drawText(w.rect.adjusted(0, 0, 1, 0), Qt::AlignLeft | Qt::AlignVCenter, w.text);
}

void PaintLegend(QPainter& painter, const Frame& frame, const Pens& pens) {
    PaintWords(painter, frame.layout.captions, pens.text);
    for (const auto& [rect, sample] : frame.samples) {
        const QPointF mid = rect.center();
        switch (sample) {
            case Sample::Dot:
                painter.setPen(Qt::NoPen);
                painter.setBrush(pens.dots);
                // The legend shows the full-size dot even when the games in the plot are drawn
                // smaller.
                painter.drawEllipse(mid, kDotRadius, kDotRadius);
                break;
            case Sample::Beyond:
                painter.setPen(Qt::NoPen);
                painter.setBrush(pens.dots);
                // BeyondMark adds one pixel itself; taking off that pixel and half the height puts
                // the mark from 3 above to 3 below the middle of the row.
                painter.drawPolygon(BeyondMark(mid.x(), mid.y() - 1 - kMarkHeight / 2));
                break;
            case Sample::Best:
            case Sample::Average:
                painter.setPen(sample == Sample::Best ? pens.best : pens.average);
                painter.drawLine(QPointF(rect.left(), mid.y()), QPointF(rect.right(), mid.y()));
                break;
        }
    }
}

void PaintAxes(QPainter& painter, const Frame& frame, const Pens& pens) {
    painter.setPen(pens.grid);
    // The same steps and the same rounding as for the labels in FrameOf, so each grid line runs
    // level with its time.
    for (std::int64_t ms = 0; ms <= frame.scale.topMs; ms += frame.scale.stepMs) {
        const int y = static_cast<int>(std::lround(frame.Y(ms)));
        painter.drawLine(frame.Plot().left(), y, frame.Plot().right(), y);
    }
    painter.setBrush(Qt::NoBrush);
    // QPainter outlines a QRect one pixel wider and higher than its size, hence the pixel taken
    // off to stay on the plot's edge.
    painter.drawRect(frame.Plot().adjusted(0, 0, -1, -1));
    PaintWords(painter, frame.layout.axisLabels, pens.text);
}

void PaintBeyond(QPainter& painter, const Frame& frame, const std::vector<double>& xs,
                 const Pens& pens) {
    if (xs.empty()) return;
    painter.setPen(Qt::NoPen);
    painter.setBrush(pens.dots);
    for (const double x : xs) painter.drawPolygon(BeyondMark(x, frame.Plot().top()));
}

void PaintLines(QPainter& painter, const Frame& frame, const QPolygonF& best,
                const QPolygonF& average, const Pens& pens) {
    painter.save();
    // LineY may give points above the plot, and this cuts them at its edge. It narrows the clip
    // Paint has set, and the restore below brings that wider clip back for the ring drawn
    // afterwards.
    painter.setClipRect(frame.Plot(), Qt::IntersectClip);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(pens.average);
    painter.drawPolyline(average);
    // Drawn after the average, so the best line stays on top where they cross.
    painter.setPen(pens.best);
    painter.drawPolyline(best);
    painter.restore();
}

// Each game a dot, or a mark at the top for one beyond it, and the two lines through every
// game.
void PaintEveryGame(QPainter& painter, const Frame& frame, const ProgressSeries& chart,
                    const Pens& pens) {
    const std::size_t n = chart.points.size();
    QPolygonF best, average;
    // The first game gives one point and each later one two, a level run and then the drop: three
    // games give five points.
    best.reserve(static_cast<qsizetype>(2 * n));
    average.reserve(static_cast<qsizetype>(n));
    for (std::size_t i = 0; i < n; ++i) {
        const ProgressPoint& p = chart.points[i];
        // The best holds until the next game beats it: a step.
        if (i > 0) best << QPointF(frame.X(i), frame.Y(chart.points[i - 1].bestMs));
        best << QPointF(frame.X(i), frame.Y(p.bestMs));
        average << QPointF(frame.X(i), frame.LineY(p.averageMs));
    }
    const double radius = frame.DotRadius();
    std::vector<double> beyond;
    painter.setPen(Qt::NoPen);
    painter.setBrush(pens.dots);
    // The dots go first, then the marks and the lines, so that a crowd of dots does not hide the
    // lines.
    for (std::size_t i = 0; i < n; ++i) {
        const std::int64_t ms = chart.points[i].record.playingTimeMs;
        if (frame.scale.Beyond(ms))
            beyond.push_back(frame.X(i));
        else
            painter.drawEllipse(QPointF(frame.X(i), frame.Y(ms)), radius, radius);
    }
    PaintBeyond(painter, frame, beyond, pens);
    PaintLines(painter, frame, best, average, pens);
}

// A game or more to each pixel column: per column, the spread of its games as a stroke and
// the lines through the column's last game.
void PaintColumns(QPainter& painter, const Frame& frame, const ProgressSeries& chart,
                  const Pens& pens) {
    const QRect& plot = frame.Plot();
    const int columns = std::max(plot.width(), 1);
    // low and high span the times of the column's games, while best and average are those of its
    // last game. used tells an empty column from one whose times are zero.
    struct Column {
        std::int64_t low = 0, high = 0, best = 0, average = 0;
        bool used = false;
    };
    std::vector<Column> at(static_cast<std::size_t>(columns));
    const std::size_t n = chart.points.size();
    for (std::size_t i = 0; i < n; ++i) {
        const ProgressPoint& p = chart.points[i];
        const auto c = static_cast<std::size_t>(
            std::clamp(static_cast<int>(frame.X(i)) - plot.left(), 0, columns - 1));
        Column& column = at[c];
        const std::int64_t ms = p.record.playingTimeMs;
        // The first game fills the whole column; otherwise low would keep its starting 0 and every
        // stroke would reach down to the axis.
        if (!column.used) column = {ms, ms, p.bestMs, p.averageMs, true};
        column.low = std::min(column.low, ms);
        column.high = std::max(column.high, ms);
        // Overwritten by each game in turn, which leaves the values of the last one, as the series
        // runs in the order played.
        column.best = p.bestMs;
        column.average = p.averageMs;
    }
    QVector<QLineF> strokes;
    QPolygonF best, average;
    std::vector<double> beyond;
    strokes.reserve(columns);
    best.reserve(2 * columns);
    average.reserve(columns);
    for (int c = 0; c < columns; ++c) {
        const Column& column = at[static_cast<std::size_t>(c)];
        // The columns inside the insets at both ends hold no game and must not pull the lines down
        // to zero.
        if (!column.used) continue;
        const double x = plot.left() + c + 0.5;
        // The stroke reaches a small dot's radius past both ends, so a column with a single time
        // at y 100 still shows from 101.5 to 98.5. If only the slowest game is beyond the top, the
        // stroke runs to the top edge and a mark is added; if the quickest is too, there is just
        // the mark.
        if (!frame.scale.Beyond(column.low))
            strokes << QLineF(x, frame.Y(column.low) + kSmallestDotRadius, x,
                              frame.Y(column.high) - kSmallestDotRadius);
        // Marks at least a mark apart, so that neighbours do not merge into a bar.
        if (frame.scale.Beyond(column.high) &&
            (beyond.empty() || x - beyond.back() >= 2 * kMarkHalfWidth))
            beyond.push_back(x);
        // Carries the previous best level to this column before the change, which makes the same
        // step as in PaintEveryGame.
        if (!best.isEmpty()) best << QPointF(x, best.back().y());
        best << QPointF(x, frame.Y(column.best));
        average << QPointF(x, frame.LineY(column.average));
    }
    painter.setPen(QPen(pens.dots, 1.0));
    painter.drawLines(strokes);
    PaintBeyond(painter, frame, beyond, pens);
    PaintLines(painter, frame, best, average, pens);
}

// Qt gives no access to its tip window, so it is looked for among the top-level widgets by the
// object name Qt gives it. Null when no tip is showing, and the caller must then leave the tip
// where it is.
QWidget* VisibleToolTip() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("qtooltip_label") && w->isVisible()) return w;
    return nullptr;
}

// The chart as screen readers see it: a chart, named and described by the widget.
QAccessibleInterface* ChartAccessible(const QString& className, QObject* object) {
    // Null for any other class leaves that object to Qt's other factories.
    if (className != QLatin1String("tryngo::ProgressChart") || !object || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Chart);
}

}  // namespace

ProgressChart::ProgressChart(QWidget* parent) : QWidget(parent) {
    // The static's initialiser runs once, at the first chart, so that further charts do not
    // install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(ChartAccessible);
        return true;
    }();
    (void)installed;
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, move events come only while a button is held, and no tip would follow the
    // pointer.
    setMouseTracking(true);
    setFixedSize(kChartWidth, kChartHeight);
    RetranslateUi();
}

QSize ProgressChart::sizeHint() const { return {kChartWidth, kChartHeight}; }

void ProgressChart::SetChart(ProgressSeries chart) {
    chart_ = std::move(chart);
    // The index belongs to the old series and may lie past the end of the new one. It is cleared
    // before RetranslateUi, which builds the accessible name from it.
    current_ = -1;
    QToolTip::hideText();
    RetranslateUi();
    update();
}

void ProgressChart::SetCaption(const QString& caption) {
    caption_ = caption;
    FollowAccessibleName();
}

// Must run after every change of the caption, the language or the current point, since the name is
// put together from all three.
void ProgressChart::FollowAccessibleName() {
    // The point's words go with the name, so a screen reader reads them as the focus moves.
    setAccessibleName(current_ < 0 ? caption_
                                   : caption_ + QStringLiteral(": ") + CurrentPointText());
}

QString ProgressChart::CurrentPointText() const {
    if (current_ < 0 || current_ >= static_cast<int>(chart_.points.size())) return {};
    return ProgressTexts::PointText(chart_.points[static_cast<std::size_t>(current_)],
                                    LanguageInForceLocale());
}

void ProgressChart::RetranslateUi() {
    summary_ = ProgressTexts::Summary(chart_, LanguageInForceLocale());
    setAccessibleDescription(summary_);
    FollowAccessibleName();
    // A chart that is drawn shows tips for its points instead, so the summary is a tip only where
    // there is nothing to point at.
    setToolTip(chart_.Drawable() ? QString() : summary_);
}

ProgressChart::Layout ProgressChart::LayoutOf(const QRect& rect, const ProgressSeries& chart,
                                              const QFont& font, const QLocale& locale) {
    return FrameOf(rect, chart, font, locale).layout;
}

ProgressChart::Layout ProgressChart::CurrentLayout() const {
    return LayoutOf(rect(), chart_, font(), LanguageInForceLocale());
}

void ProgressChart::Paint(QPainter& painter, const QRect& rect, const ProgressSeries& chart,
                          const QPalette& palette, const QLocale& locale, int current) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillRect(rect, palette.color(QPalette::Window));
    if (!chart.Drawable()) {
        painter.setPen(palette.color(QPalette::PlaceholderText));
        painter.drawText(rect.adjusted(2 * kGap, 0, -2 * kGap, 0),
                         Qt::AlignCenter | Qt::TextWordWrap, ProgressTexts::Summary(chart, locale));
        painter.restore();
        return;
    }
    // The painter's font decides the layout. In paintEvent that is the widget's own font, the one
    // the mouse and tip code passes as well.
    const Frame frame = FrameOf(rect, chart, painter.font(), locale);
    const Pens pens = PensOf(palette);
    painter.fillRect(frame.Plot(), palette.color(QPalette::Base));
    PaintAxes(painter, frame, pens);
    PaintLegend(painter, frame, pens);
    // Wider than the plot by the inset, so that dots on its edge are drawn whole. It comes after
    // the axes and the legend, whose words lie outside it.
    painter.setClipRect(frame.Plot().adjusted(-kInset, -kInset, kInset, kInset));
    // With a Span of 291, up to 292 games have a pixel or more each and are drawn singly; from 293
    // on they share columns.
    if (frame.Spacing() >= 1.0)
        PaintEveryGame(painter, frame, chart, pens);
    else
        PaintColumns(painter, frame, chart, pens);
    if (current >= 0 && current < frame.count) {
        const auto i = static_cast<std::size_t>(current);
        const bool beyond = frame.scale.Beyond(chart.points[i].record.playingTimeMs);
        // The ring goes around what is drawn: for a game beyond the top that is the body of the
        // mark, a little below its middle, not the game's time.
        const QPointF at(frame.X(i), beyond ? frame.Plot().top() + 1 + kMarkHeight * 0.6
                                            : frame.Y(chart.points[i].record.playingTimeMs));
        const double ring = (beyond ? kMarkHeight : frame.DotRadius()) + 2.5;
        painter.setPen(QPen(LineColor(palette), 1.0, Qt::DotLine));
        painter.drawLine(QPointF(at.x(), frame.Plot().top()),
                         QPointF(at.x(), frame.Plot().bottom()));
        painter.setPen(QPen(palette.color(QPalette::Text), 2.0));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(at, ring, ring);
    }
    painter.restore();
}

void ProgressChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Paint(painter, rect(), chart_, palette(), LanguageInForceLocale(), current_);
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.backgroundColor = palette().color(QPalette::Window);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void ProgressChart::mouseMoveEvent(QMouseEvent* event) {
    if (!chart_.Drawable()) return;
    const Frame frame = FrameOf(rect(), chart_, font(), LanguageInForceLocale());
    const QPoint p = event->position().toPoint();
    // A few pixels around the plot still count, so that games at its edge are easy to hit. Further
    // out the choice is dropped.
    if (!frame.Plot().adjusted(-kGap, -kGap, kGap, kGap).contains(p)) {
        SetCurrent(-1, false);
        return;
    }
    SetCurrent(frame.IndexAt(p.x()), false, p.y());
}

void ProgressChart::leaveEvent(QEvent* event) {
    // Also drops a point chosen with the keys.
    SetCurrent(-1, false);
    QWidget::leaveEvent(event);
}

void ProgressChart::keyPressEvent(QKeyEvent* event) {
    const int last = static_cast<int>(chart_.points.size()) - 1;
    // Asked before any key is handled, because the clamp at the end needs last to be 0 or more.
    // Keys not used here go to the base class, which passes them on to the parent.
    if (!chart_.Drawable()) {
        QWidget::keyPressEvent(event);
        return;
    }
    // With none chosen, a key back in time starts at the newest game, one forward at the oldest.
    const bool none = current_ < 0;
    int to = current_;
    switch (event->key()) {
        case Qt::Key_Left:
            to = none ? last : current_ - 1;
            break;
        case Qt::Key_Right:
            to = none ? 0 : current_ + 1;
            break;
        case Qt::Key_PageUp:
            // A page is as many games as the average spans; the clamp below stops a jump past
            // either end at the first or last game.
            to = none ? last : current_ - kProgressSpan;
            break;
        case Qt::Key_PageDown:
            to = none ? 0 : current_ + kProgressSpan;
            break;
        case Qt::Key_Home:
            to = 0;
            break;
        case Qt::Key_End:
            to = last;
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    SetCurrent(std::clamp(to, 0, last), true);
}

void ProgressChart::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void ProgressChart::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) RetranslateUi();
    // The layout is worked out at each painting, so a repaint is enough to take up a new font or
    // longer words.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange ||
        event->type() == QEvent::LanguageChange)
        update();
    QWidget::changeEvent(event);
}

void ProgressChart::SetCurrent(int point, bool fromKeyboard, int mouseY) {
    // Small mouse moves over the same game leave the tip in peace. A key goes on even when the
    // point stays, as at either end, so that its tip is shown again.
    if (point == current_ && !fromKeyboard) return;
    // Set before the calls below, which read it for the accessible name and the tip.
    current_ = point;
    FollowAccessibleName();
    update();
    if (current_ < 0) {
        QToolTip::hideText();
        return;
    }
    if (!fromKeyboard) {
        ShowPointTip(mouseY);
        return;
    }
    // A key has no pointer position, so the tip keeps clear of the height of the game itself.
    const Frame frame = FrameOf(rect(), chart_, font(), LanguageInForceLocale());
    const auto i = static_cast<std::size_t>(current_);
    ShowPointTip(static_cast<int>(frame.Y(chart_.points[i].record.playingTimeMs)));
}

// Needs a current point of 0 or more, as it is turned into an unsigned index; SetCurrent returns
// before this when there is none.
void ProgressChart::ShowPointTip(int awayFromY) {
    const Frame frame = FrameOf(rect(), chart_, font(), LanguageInForceLocale());
    const QRect plot = frame.Plot().adjusted(kGap, kGap, -kGap, -kGap);
    // Shown first and moved afterwards, since only the visible tip has the size that the placing
    // needs.
    QToolTip::showText(mapToGlobal(plot.center()), CurrentPointText(), this);
    // Qt puts a tip below the pointer, over the axes' numbers near the bottom; ours lies in the
    // plot, in the half away from the pointer or point and the side away from the game.
    QWidget* tip = VisibleToolTip();
    if (!tip) return;
    const QSize size = tip->size();
    int x = frame.X(static_cast<std::size_t>(current_)) < plot.center().x()
                ? plot.right() + 1 - size.width()
                : plot.left();
    // A tip wider than the plot fits on neither side, so it is centred and sticks out equally at
    // both.
    if (size.width() > plot.width()) x = plot.left() + (plot.width() - size.width()) / 2;
    // With the pointer in the lower half the tip goes to the top of the plot, otherwise to the
    // bottom.
    const int y = awayFromY > plot.center().y() ? plot.top() : plot.bottom() + 1 - size.height();
    tip->move(mapToGlobal(QPoint(x, y)));
}

}  // namespace tryngo
