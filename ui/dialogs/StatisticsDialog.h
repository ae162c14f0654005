// SPDX-FileCopyrightText: 2026 The Tryngo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The statistics window: for the full and the easy game, the games played and finished, the
// best and average time, the fewest misses, the deal of the day's figures, the chart of progress
// and the ten fastest games without hints. It reads the records when it opens and can empty
// them.

#include <QDate>
#include <QDialog>
#include <array>
#include <functional>
#include <optional>

#include "DailyDeal.h"
#include "RecordsStore.h"
#include "Statistics.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace tryngo {

class ProgressChart;

class StatisticsDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kFigureRows = 5;
    static constexpr int kDailyRows = 3;

    // today gives the local date, for the deal of the day.
    explicit StatisticsDialog(RecordsStore& store, QWidget* parent = nullptr,
                              std::function<QDate()> today = &QDate::currentDate);

    // Reads the records and shows their figures; the first time after a file could not be
    // read, says so above them.
    void ShowRecords();

    // The figure of row (0 played, 1 finished, 2 best time, 3 average time, 4 fewest misses)
    // for the full (simple false) or the easy game.
    QString FigureText(int row, bool simple) const;
    // The deal of the day's figure of row (0 days in a row, 1 best time, 2 today).
    QString DailyText(int row, bool simple) const;
    ProgressChart* Chart(bool simple) const;

public slots:
    // Empties the records once the player confirms.
    void ResetRecords();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Column {
        QGroupBox* box = nullptr;
        std::array<QLabel*, kFigureRows> captions{};
        std::array<QLabel*, kFigureRows> figures{};
        QLabel* dailyCaption = nullptr;
        std::array<QLabel*, kDailyRows> dailyCaptions{};
        std::array<QLabel*, kDailyRows> daily{};
        QLabel* chartCaption = nullptr;
        ProgressChart* chart = nullptr;
        QLabel* fastestCaption = nullptr;
        QTableWidget* fastest = nullptr;
    };

    void BuildColumn(Column& column, const char* name);
    void RetranslateUi();
    void ShowFigures();
    void ShowNotice();
    void ShowColumn(Column& column, const DeckStatistics& deck);
    void ShowDaily(Column& column, const DailyFigures& daily);

    RecordsStore& store_;
    std::function<QDate()> today_;
    Statistics stats_;
    // Of the full and the easy game.
    std::array<DailyFigures, 2> daily_{};
    // The file that could not be read, while this window tells of it.
    std::optional<RecordsNotice> notice_;
    // The side files whose games came back into the records file.
    std::optional<RecordsMergeNotice> mergeNotice_;
    QLabel* noticeLabel_ = nullptr;
    Column full_;
    Column simple_;
    QPushButton* resetButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};

}  // namespace tryngo
