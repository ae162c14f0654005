// SPDX-FileCopyrightText: 2026 The Tryngo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The statistics window: for the full and the easy game, the games played and finished, the
// best and average time, the fewest misses and the ten fastest games without hints. It reads
// the records when it opens and can empty them.

#include <QDialog>
#include <array>
#include <optional>

#include "RecordsStore.h"
#include "Statistics.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;

class TStatistiekForm : public QDialog {
    Q_OBJECT

public:
    static constexpr int kFigureRows = 5;

    explicit TStatistiekForm(tryngo::RecordsStore& store, QWidget* parent = nullptr);

    // Reads the records and shows their figures; the first time after a file could not be
    // read, says so above them.
    void ShowRecords();

    // The figure of row (0 played, 1 finished, 2 best time, 3 average time, 4 fewest misses)
    // for the full (simple false) or the easy game.
    QString FigureText(int row, bool simple) const;

public slots:
    void ResetClick();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Column {
        QGroupBox* box = nullptr;
        std::array<QLabel*, kFigureRows> captions{};
        std::array<QLabel*, kFigureRows> figures{};
        QLabel* fastestCaption = nullptr;
        QTableWidget* fastest = nullptr;
    };

    void BuildColumn(Column& column, const char* name);
    void RetranslateUi();
    void ShowFigures();
    void ShowNotice();
    void ShowColumn(Column& column, const tryngo::DeckStatistics& deck);

    tryngo::RecordsStore& store_;
    tryngo::Statistics stats_;
    // The file that could not be read, while this window tells of it.
    std::optional<tryngo::RecordsNotice> notice_;
    // The side files whose games came back into the records file.
    std::optional<tryngo::RecordsMergeNotice> mergeNotice_;
    QLabel* Notice = nullptr;
    Column full_;
    Column simple_;
    QPushButton* ResetButton = nullptr;
    QPushButton* CloseButton = nullptr;
};
