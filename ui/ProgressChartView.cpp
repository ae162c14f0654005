// SPDX-FileCopyrightText: 2026 The Tryngo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgressChartView.h"

#include <QAccessible>
#include <QAccessibleWidget>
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

using namespace tryngo;

namespace {

// Draws a player's game times as a chart and lets mouse and keyboard pick one game from it.
// FrameOf turns the points and the font into a Frame, which holds the plot rectangle and the scale
// of both axes; painting, hit testing and the tip each work it out afresh, so it must get the same
// rectangle, font and locale each time. Mouse and keys end in SetCurrent, which sets current_,
// renews the accessible name, asks for a repaint and shows or hides the tip. Frame needs at least
// one point, so its users ask Drawable() first.
constexpr int kChartWidth = 356;
constexpr int kChartHeight = 170;
constexpr int kGap = 4;
// The base for other sizes too: the legend's dot adds 0.5, the ring round the current game adds
// 2.5, and the strokes of crowded columns reach this far past their ends.
constexpr double kDotRadius = 2.0;
constexpr int kInset = 4;
constexpr int kSmallestLegendPixels = 8;
// Below this many pixels a game, single dots would only smear into each other: each pixel
// column then shows the spread of its games as one stroke.
constexpr double kPixelsPerDot = 3.0;

// Tick steps of the time axis, in seconds: round numbers of a clock.
constexpr std::int64_t kTimeSteps[] = {1,   2,   5,    10,   15,   30,    60,    120,  300,
                                       600, 900, 1800, 3600, 7200, 14400, 28800, 86400};
// The range of times must hold fewer than this many whole steps. Rounding both ends outwards can
// add up to two steps, so as many as six grid lines may appear.
constexpr int kMostTimeTicks = 4;

// Where the chart's parts lie in a rectangle, and the scale of its axes.
struct Frame {
    QRect plot;
    int legendTop = 0;
    int axisTop = 0;
    // FrameOf makes both ends whole multiples of stepMs, with highMs at least one step above
    // lowMs. Y divides by their difference, so they must never be equal.
    std::int64_t lowMs = 0;
    std::int64_t highMs = 1;
    std::int64_t stepMs = 1;
    int count = 0;

    // The first and the last game lie a dot's width inside the frame.
    double X(std::size_t i) const {
        // A single game sits in the middle; this also keeps count - 1 from being a zero divisor
        // below.
        if (count < 2) return plot.center().x();
        return plot.left() + kInset + Span() * static_cast<double>(i) / (count - 1);
    }
    // The distance between the first and the last game. A plot 300 pixels wide gives 300 - 1 - 8 =
    // 291, so the games run from left + 4 to left + 295. It is at least 1, because IndexAt divides
    // by it.
    double Span() const { return std::max(plot.width() - 1 - 2 * kInset, 1); }
    double Y(std::int64_t ms) const {
        // Pixels count downwards, so lowMs lies on the bottom row and highMs on the top one:
        // longer games stand higher.
        return plot.bottom() - (plot.height() - 1) * static_cast<double>(ms - lowMs) /
                                   static_cast<double>(highMs - lowMs);
    }
    // The inverse of X, rounded to the nearest game. With 4 games on a plot 300 wide they lie 97
    // pixels apart; at left + 150 this gives 146 * 3 / 291 = 1.505, so index 2. The clamp is
    // needed because the mouse also counts a little outside the plot.
    int IndexAt(int x) const {
        if (count < 2) return 0;
        const double at = (x - plot.left() - kInset) * static_cast<double>(count - 1) / Span();
        return std::clamp(static_cast<int>(std::lround(at)), 0, count - 1);
    }
};

// The captions are functions, not constants, so that each painting looks them up in the language
// in force.
QString TimeCaption() { return QCoreApplication::translate("TProgressChart", "Time"); }
QString GamesCaption() {
    return QCoreApplication::translate("TProgressChart", "Games in the order played");
}
QString GameLegend() { return QCoreApplication::translate("TProgressChart", "Game"); }
QString BestLegend() { return QCoreApplication::translate("TProgressChart", "Best so far"); }
QString AverageLegend() {
    return CountedText("TProgressChart",
                       QT_TRANSLATE_N_NOOP("TProgressChart", "Average of %n game(s)"),
                       kProgressSpan);
}

// Fits the axes to the shortest and longest time and leaves room round the plot for the texts. The
// chart must hold at least one point, as the first one starts the search for both.
Frame FrameOf(const QRect& rect, const ProgressChart& chart, const QFontMetrics& metrics,
              const QLocale& locale) {
    Frame frame;
    frame.count = static_cast<int>(chart.points.size());
    std::int64_t low = chart.points.front().record.playingTimeMs;
    std::int64_t high = low;
    for (const ProgressPoint& p : chart.points) {
        low = std::min(low, p.record.playingTimeMs);
        high = std::max(high, p.record.playingTimeMs);
    }
    // The largest step, a day, stands when no step of the table is coarse enough; the number of
    // grid lines is then no longer limited.
    std::int64_t step = kTimeSteps[std::size(kTimeSteps) - 1] * 1000;
    for (const std::int64_t seconds : kTimeSteps)
        if ((high - low) / (seconds * 1000) < kMostTimeTicks) {
            // The first step that fits is the finest, as the table ascends. Times from 61 s to 95
            // s span 34 s: steps of 1, 2 and 5 s give 34, 17 and 6, and 10 s gives 3, so 10 s is
            // taken.
            step = seconds * 1000;
            break;
        }
    frame.stepMs = step;
    // Rounded down to a whole step, and the high end up: 61 s and 95 s with a step of 10 s become
    // 60 s and 100 s.
    frame.lowMs = low / step * step;
    // When every game took exactly 60 s, both ends would round to 60 s; the axis then runs to 61 s
    // instead.
    frame.highMs = std::max((high + step - 1) / step * step, frame.lowMs + step);
    const int labelWidth =
        std::max(metrics.horizontalAdvance(ProgressTexts::Duration(frame.highMs, locale)),
                 metrics.horizontalAdvance(TimeCaption()) / 2);
    const int line = metrics.height();
    frame.legendTop = rect.top();
    // A line of text fits above the plot for the legend and one below for the game numbers. On the
    // right a digit's width is kept free, since the last number reaches past the plot's edge.
    frame.plot = QRect(QPoint(rect.left() + labelWidth + 2 * kGap, rect.top() + line + kGap),
                       QPoint(rect.right() - kGap - metrics.horizontalAdvance(QLatin1Char('0')),
                              rect.bottom() - line - kGap));
    frame.axisTop = frame.plot.bottom() + kGap / 2;
    return frame;
}

// The share is that of a: 1 gives a, 0 gives b. Alpha is not passed on, so the result is opaque.
QColor Mixed(const QColor& a, const QColor& b, double share) {
    return QColor::fromRgbF(static_cast<float>(a.redF() * share + b.redF() * (1 - share)),
                            static_cast<float>(a.greenF() * share + b.greenF() * (1 - share)),
                            static_cast<float>(a.blueF() * share + b.blueF() * (1 - share)));
}

struct Pens {
    QColor text, grid, dots;
    QPen best, average;
};

// Grid and dots are blends of the palette's text and base colours, so they keep their faintness in
// light and dark looks alike. Black on white gives a grid at 0.8 of white and darker dots at 0.45.
Pens PensOf(const QPalette& palette) {
    Pens pens;
    pens.text = palette.color(QPalette::WindowText);
    pens.grid = Mixed(palette.color(QPalette::Text), palette.color(QPalette::Base), 0.2);
    pens.dots = Mixed(palette.color(QPalette::Text), palette.color(QPalette::Base), 0.55);
    // Told apart by their strokes as well as their colours.
    pens.best = QPen(tryngo::LineColor(palette), 2.0);
    pens.best.setJoinStyle(Qt::RoundJoin);
    pens.average = QPen(palette.color(QPalette::Text), 1.5, Qt::DashLine);
    return pens;
}

void PaintLegend(QPainter& painter, const QRect& rect, const Frame& frame, const Pens& pens) {
    // The line height comes from the painter's own font, before any shrinking, so the legend stays
    // level with the caption beside it.
    const int line = painter.fontMetrics().height();
    const int mid = frame.legendTop + line / 2;
    painter.setPen(pens.text);
    const QString caption = TimeCaption();
    const int captionWidth = painter.fontMetrics().horizontalAdvance(caption);
    painter.drawText(QRect(rect.left(), frame.legendTop, captionWidth + 1, line),
                     Qt::AlignLeft | Qt::AlignVCenter, caption);
    // Right of the axis' caption; a language with longer words gets a smaller face.
    const int sample = 16;
    const QString texts[] = {GameLegend(), BestLegend(), AverageLegend()};
    const int room = rect.right() - (rect.left() + captionWidth + 3 * kGap);
    QFont font = painter.font();
    // Sample strokes, texts and the gaps between the entries; the gap after the last entry is
    // taken off again.
    const auto widthIn = [&](const QFontMetrics& metrics) {
        int width = 0;
        for (const QString& text : texts)
            width += sample + kGap + metrics.horizontalAdvance(text) + 3 * kGap;
        return width - 3 * kGap;
    };
    // One size down, or false at the smallest, which ends the loop below even if the texts are
    // still too wide. A QFont has its size in either pixels or points and reports -1 for the
    // other, hence the two branches.
    const auto smaller = [](QFont& f) {
        if (f.pixelSize() > 0) {
            if (f.pixelSize() <= kSmallestLegendPixels) return false;
            f.setPixelSize(f.pixelSize() - 1);
        } else {
            if (f.pointSizeF() <= kSmallestLegendPixels * 0.75) return false;
            f.setPointSizeF(f.pointSizeF() - 0.5);
        }
        return true;
    };
    while (widthIn(QFontMetrics(font)) > room && smaller(font)) {
    }
    // Keeps the smaller font and the brush from reaching what is painted after the legend.
    painter.save();
    painter.setFont(font);
    const QFontMetrics metrics(font);
    // The entries are drawn from left to right, but start so that the last one ends at the right
    // edge.
    int x = rect.right() - widthIn(metrics);
    for (int i = 0; i < 3; ++i) {
        // The order is that of texts: the dot of a game, then the best line, then the average
        // line.
        if (i == 0) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(pens.dots);
            painter.drawEllipse(QPointF(x + sample / 2.0, mid), kDotRadius + 0.5, kDotRadius + 0.5);
        } else {
            painter.setPen(i == 1 ? pens.best : pens.average);
            painter.drawLine(QPointF(x, mid), QPointF(x + sample, mid));
        }
        x += sample + kGap;
        painter.setPen(pens.text);
        const int textWidth = metrics.horizontalAdvance(texts[i]);
        painter.drawText(QRect(x, frame.legendTop, textWidth + 1, line),
                         Qt::AlignLeft | Qt::AlignVCenter, texts[i]);
        x += textWidth + 3 * kGap;
    }
    painter.restore();
}

void PaintAxes(QPainter& painter, const Frame& frame, const Pens& pens, const QLocale& locale) {
    const QFontMetrics metrics = painter.fontMetrics();
    const int line = metrics.height();
    // Both ends are multiples of the step, so the loop meets highMs exactly and the top line gets
    // its label.
    for (std::int64_t ms = frame.lowMs; ms <= frame.highMs; ms += frame.stepMs) {
        const int y = static_cast<int>(std::lround(frame.Y(ms)));
        painter.setPen(pens.grid);
        painter.drawLine(frame.plot.left(), y, frame.plot.right(), y);
        painter.setPen(pens.text);
        painter.drawText(QRect(0, y - line / 2, frame.plot.left() - kGap, line),
                         Qt::AlignRight | Qt::AlignVCenter, ProgressTexts::Duration(ms, locale));
    }
    painter.setPen(pens.grid);
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline covers one pixel more than the rectangle's width and height, so it is
    // made smaller by one to stay inside the plot.
    painter.drawRect(frame.plot.adjusted(0, 0, -1, -1));
    painter.setPen(pens.text);
    const QString first = locale.toString(1);
    const QString last = locale.toString(frame.count);
    const QRect axis(frame.plot.left(), frame.axisTop, frame.plot.width(), line);
    painter.drawText(axis, Qt::AlignLeft | Qt::AlignVCenter, first);
    // Widened by half the number's width, so that the last number is centred under the plot's
    // right edge instead of ending there.
    painter.drawText(axis.adjusted(0, 0, metrics.horizontalAdvance(last) / 2, 0),
                     Qt::AlignRight | Qt::AlignVCenter, last);
    // The caption is centred, so the wider number counts on both sides. With an axis of 300 and
    // numbers 7 and 21 wide, 300 - 42 - 8 = 250 pixels are left; a longer caption is left out.
    const int room =
        axis.width() -
        2 * std::max(metrics.horizontalAdvance(first), metrics.horizontalAdvance(last)) - 2 * kGap;
    if (metrics.horizontalAdvance(GamesCaption()) <= room)
        painter.drawText(axis, Qt::AlignHCenter | Qt::AlignVCenter, GamesCaption());
}

// Each game a dot, the two lines through every game.
void PaintEveryGame(QPainter& painter, const Frame& frame, const ProgressChart& chart,
                    const Pens& pens) {
    const std::size_t n = chart.points.size();
    QPolygonF best, average;
    // Two points for each game but the first, which has no corner before it.
    best.reserve(static_cast<qsizetype>(2 * n));
    average.reserve(static_cast<qsizetype>(n));
    for (std::size_t i = 0; i < n; ++i) {
        const ProgressPoint& p = chart.points[i];
        // The best holds until the next game beats it: a step.
        if (i > 0) best << QPointF(frame.X(i), frame.Y(chart.points[i - 1].bestMs));
        best << QPointF(frame.X(i), frame.Y(p.bestMs));
        average << QPointF(frame.X(i), frame.Y(p.averageMs));
    }
    // Dots first, then the average, then the best, so that the lines stay visible over the dots.
    painter.setPen(Qt::NoPen);
    painter.setBrush(pens.dots);
    for (std::size_t i = 0; i < n; ++i)
        painter.drawEllipse(QPointF(frame.X(i), frame.Y(chart.points[i].record.playingTimeMs)),
                            kDotRadius, kDotRadius);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(pens.average);
    painter.drawPolyline(average);
    painter.setPen(pens.best);
    painter.drawPolyline(best);
}

// More games than the plot has room for: per pixel column, the spread of its games as a
// stroke and the lines through the column's last game.
void PaintColumns(QPainter& painter, const Frame& frame, const ProgressChart& chart,
                  const Pens& pens) {
    const int columns = std::max(frame.plot.width(), 1);
    struct Column {
        std::int64_t low = 0, high = 0, best = 0, average = 0;
        bool used = false;
    };
    std::vector<Column> at(static_cast<std::size_t>(columns));
    const std::size_t n = chart.points.size();
    for (std::size_t i = 0; i < n; ++i) {
        const ProgressPoint& p = chart.points[i];
        // X grows with the index, so games reach their column in the order played. The clamp keeps
        // the index inside the vector.
        const auto c = static_cast<std::size_t>(
            std::clamp(static_cast<int>(frame.X(i)) - frame.plot.left(), 0, columns - 1));
        Column& column = at[c];
        const std::int64_t ms = p.record.playingTimeMs;
        // The first game of a column sets both ends of its spread; starting from the zeros would
        // pull low down to 0.
        if (!column.used) column = {ms, ms, p.bestMs, p.averageMs, true};
        column.low = std::min(column.low, ms);
        column.high = std::max(column.high, ms);
        // Overwritten by each game, so the column's last one remains.
        column.best = p.bestMs;
        column.average = p.averageMs;
    }
    QVector<QLineF> strokes;
    QPolygonF best, average;
    strokes.reserve(columns);
    best.reserve(2 * columns);
    average.reserve(columns);
    for (int c = 0; c < columns; ++c) {
        const Column& column = at[static_cast<std::size_t>(c)];
        // Columns without a game, such as those of the inset at either side, add no points; the
        // lines run straight across them.
        if (!column.used) continue;
        // The middle of the pixel, so that a stroke one pixel wide fills one column instead of
        // blurring over two.
        const double x = frame.plot.left() + c + 0.5;
        // The low time has the larger y, so both ends move outwards. A column with a single game
        // thus still shows a stroke 4 pixels long, as high as a dot.
        strokes << QLineF(x, frame.Y(column.low) + kDotRadius, x,
                          frame.Y(column.high) - kDotRadius);
        // The corner of the step: the former best is carried on to this column before the line
        // moves to the new one.
        if (!best.isEmpty()) best << QPointF(x, best.back().y());
        best << QPointF(x, frame.Y(column.best));
        average << QPointF(x, frame.Y(column.average));
    }
    painter.setPen(QPen(pens.dots, 1.0));
    painter.drawLines(strokes);
    painter.setPen(pens.average);
    painter.drawPolyline(average);
    painter.setPen(pens.best);
    painter.drawPolyline(best);
}

// The chart as screen readers see it: a chart, named and described by the widget.
QAccessibleInterface* ChartAccessible(const QString& className, QObject* object) {
    // For other classes nullptr tells Qt to go on looking for an interface elsewhere.
    if (className != QLatin1String("TProgressChart") || !object || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Chart);
}

}  // namespace

TProgressChart::TProgressChart(QWidget* parent) : QWidget(parent) {
    // A static local, so the factory is installed once, with the first chart, however many follow.
    static const bool installed = [] {
        QAccessible::installFactory(ChartAccessible);
        return true;
    }();
    (void)installed;
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt sends move events only while a button is held, and hovering would pick
    // no game.
    setMouseTracking(true);
    setFixedSize(kChartWidth, kChartHeight);
    RetranslateUi();
}

QSize TProgressChart::sizeHint() const { return {kChartWidth, kChartHeight}; }

void TProgressChart::SetChart(ProgressChart chart) {
    chart_ = std::move(chart);
    // Must come before RetranslateUi, which builds the accessible name from the current point: an
    // index kept from the former chart would name another game of the new one.
    current_ = -1;
    QToolTip::hideText();
    RetranslateUi();
    update();
}

void TProgressChart::SetCaption(const QString& caption) {
    caption_ = caption;
    FollowAccessibleName();
}

void TProgressChart::FollowAccessibleName() {
    // The point's words go with the name, so a screen reader reads them as the focus moves.
    setAccessibleName(current_ < 0 ? caption_
                                   : caption_ + QStringLiteral(": ") + CurrentPointText());
}

QString TProgressChart::CurrentPointText() const {
    // Empty when no game is current or the index lies beyond the points.
    if (current_ < 0 || current_ >= static_cast<int>(chart_.points.size())) return {};
    return ProgressTexts::PointText(chart_.points[static_cast<std::size_t>(current_)],
                                    LanguageInForceLocale());
}

void TProgressChart::RetranslateUi() {
    summary_ = ProgressTexts::Summary(chart_, LanguageInForceLocale());
    setAccessibleDescription(summary_);
    FollowAccessibleName();
    // A chart that can be drawn has no tooltip of its own, which leaves the place to the tip of
    // the current game.
    setToolTip(chart_.Drawable() ? QString() : summary_);
}

// Works from its arguments alone and reads nothing of the widget, so the chart can go to any
// painter and rectangle. A negative current marks no game.
void TProgressChart::Paint(QPainter& painter, const QRect& rect, const ProgressChart& chart,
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
    const Frame frame = FrameOf(rect, chart, painter.fontMetrics(), locale);
    const Pens pens = PensOf(palette);
    painter.fillRect(frame.plot, palette.color(QPalette::Base));
    PaintAxes(painter, frame, pens, locale);
    PaintLegend(painter, rect, frame, pens);
    // Set only now, because the axis labels and the legend lie outside the plot. The restore at
    // the end lifts it again.
    painter.setClipRect(frame.plot.adjusted(-1, -1, 1, 1));
    // At 3 pixels a game, a plot 300 wide shows up to 100 games as dots; from 101 on they are
    // gathered by column.
    if (chart.points.size() * kPixelsPerDot <= static_cast<std::size_t>(frame.plot.width()))
        PaintEveryGame(painter, frame, chart, pens);
    else
        PaintColumns(painter, frame, chart, pens);
    if (current >= 0 && current < frame.count) {
        const auto i = static_cast<std::size_t>(current);
        const QPointF at(frame.X(i), frame.Y(chart.points[i].record.playingTimeMs));
        painter.setPen(QPen(tryngo::LineColor(palette), 1.0, Qt::DotLine));
        painter.drawLine(QPointF(at.x(), frame.plot.top()), QPointF(at.x(), frame.plot.bottom()));
        painter.setPen(QPen(palette.color(QPalette::Text), 2.0));
        painter.setBrush(palette.color(QPalette::Base));
        painter.drawEllipse(at, kDotRadius + 2.5, kDotRadius + 2.5);
    }
    painter.restore();
}

void TProgressChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Paint(painter, rect(), chart_, palette(), LanguageInForceLocale(), current_);
    // Drawn after Paint, whose background would otherwise cover it.
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.backgroundColor = palette().color(QPalette::Window);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void TProgressChart::mouseMoveEvent(QMouseEvent* event) {
    if (!chart_.Drawable()) return;
    const Frame frame = FrameOf(rect(), chart_, fontMetrics(), LanguageInForceLocale());
    const QPoint p = event->position().toPoint();
    // A margin of 4 pixels round the plot still counts, so games near its edge are easier to
    // reach; beyond it the mark goes.
    if (!frame.plot.adjusted(-kGap, -kGap, kGap, kGap).contains(p)) {
        SetCurrent(-1, false);
        return;
    }
    SetCurrent(frame.IndexAt(p.x()), false);
}

void TProgressChart::leaveEvent(QEvent* event) {
    // Also drops a game chosen with the keyboard.
    SetCurrent(-1, false);
    QWidget::leaveEvent(event);
}

void TProgressChart::keyPressEvent(QKeyEvent* event) {
    const int last = static_cast<int>(chart_.points.size()) - 1;
    if (!chart_.Drawable()) {
        QWidget::keyPressEvent(event);
        return;
    }
    // With no current game, Left and Right both begin at the last one, while Page Up and Page Down
    // count from it. Of 30 games, the first Left gives index 29 and the second 28.
    const int from = current_ < 0 ? last : current_;
    int to = from;
    switch (event->key()) {
        case Qt::Key_Left:
            to = current_ < 0 ? last : from - 1;
            break;
        case Qt::Key_Right:
            to = current_ < 0 ? last : from + 1;
            break;
        case Qt::Key_PageUp:
            to = from - kProgressSpan;
            break;
        case Qt::Key_PageDown:
            to = from + kProgressSpan;
            break;
        case Qt::Key_Home:
            to = 0;
            break;
        case Qt::Key_End:
            to = last;
            break;
        default:
            // Other keys go on to the base class, so that the window round the chart can still use
            // them.
            QWidget::keyPressEvent(event);
            return;
    }
    // Steps past either end stop at the first or last game instead of going round.
    SetCurrent(std::clamp(to, 0, last), true);
}

void TProgressChart::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void TProgressChart::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) RetranslateUi();
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange ||
        event->type() == QEvent::LanguageChange)
        update();
    QWidget::changeEvent(event);
}

void TProgressChart::SetCurrent(int point, bool fromKeyboard) {
    // Moves of the mouse within one game's reach change nothing and end here. A key goes on even
    // at the same game, so its tip is shown again, for instance on Right at the last one.
    if (point == current_ && !fromKeyboard) return;
    current_ = point;
    FollowAccessibleName();
    update();
    if (current_ < 0) {
        QToolTip::hideText();
        return;
    }
    // Reached only with an index into the points; both callers that pass one have checked
    // Drawable() and clamped it.
    const Frame frame = FrameOf(rect(), chart_, fontMetrics(), LanguageInForceLocale());
    const auto i = static_cast<std::size_t>(current_);
    ShowPointTip(QPoint(static_cast<int>(frame.X(i)),
                        static_cast<int>(frame.Y(chart_.points[i].record.playingTimeMs))));
}

void TProgressChart::ShowPointTip(const QPoint& at) {
    // Placed 8 pixels right of and below the game, clear of the ring that marks it.
    QToolTip::showText(mapToGlobal(at + QPoint(8, 8)), CurrentPointText(), this);
}
