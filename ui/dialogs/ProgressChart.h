// SPDX-FileCopyrightText: 2026 The Tryngo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The progress chart of one deck in the statistics window: the playing time of each finished
// game without hints in the order played, the best time so far and a moving average. Hovering
// a point, or moving to it with the arrow keys, shows its date, time and deal; screen readers
// read the summary as its description. Drawn with QPainter in the colours of its palette, so
// it follows every colour scheme.

#include <QPalette>
#include <QRect>
#include <QString>
#include <QWidget>
#include <vector>

#include "Progress.h"

class QLocale;
class QPainter;

namespace tryngo {

class ProgressChart : public QWidget {
    Q_OBJECT

public:
    explicit ProgressChart(QWidget* parent = nullptr);

    void SetChart(ProgressSeries chart);
    const ProgressSeries& Chart() const { return chart_; }

    // The name screen readers read before the summary ("Progress, full game").
    void SetCaption(const QString& caption);

    // The point hovered or chosen by keyboard, -1 for none. Left with none chosen starts at the
    // newest game and Right at the oldest: each key enters from its own end and moves the way it
    // points.
    int CurrentPoint() const { return current_; }
    // The point's date, time and deal, as hovering shows them; empty for none.
    QString CurrentPointText() const;
    QString Summary() const { return summary_; }

    QSize sizeHint() const override;

    // Where Paint puts the plot and each of its words in a rectangle.
    struct Layout {
        struct Words {
            QRect rect;
            QString text;
        };
        QRect plot;
        // The axis' caption and the legend's entries above the plot.
        std::vector<Words> captions;
        // The times left of the plot, the games below it.
        std::vector<Words> axisLabels;
    };
    static Layout LayoutOf(const QRect& rect, const ProgressSeries& chart, const QFont& font,
                           const QLocale& locale);
    Layout CurrentLayout() const;

    // Draws chart into rect with the colours of palette and the numbers of locale, the point
    // current marked (-1: none). Fewer than two games draw the summary's words instead.
    static void Paint(QPainter& painter, const QRect& rect, const ProgressSeries& chart,
                      const QPalette& palette, const QLocale& locale, int current);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void SetCurrent(int point, bool fromKeyboard, int mouseY = 0);
    void ShowPointTip(int awayFromY);
    void FollowAccessibleName();
    void RetranslateUi();

    ProgressSeries chart_;
    QString caption_;
    QString summary_;
    int current_ = -1;
};

}  // namespace tryngo
