// SPDX-FileCopyrightText: 2026 The Tryngo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "StatisticsDialog.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "DailyDeal.h"
#include "DateFormats.h"
#include "LanguageModules.h"
#include "ProgressChart.h"
#include "Prompts.h"
#include "SettingsFile.h"
#include "WindowFont.h"

namespace tryngo {

namespace {

// The four columns are named in the headers of RetranslateUi and filled by the cells of ShowColumn
// in this same order, so a column added or moved has to change in both places.
constexpr int kTableColumns = 4;  // date, time, misses, deal

// Takes out every ampersand, the mark of a shortcut letter in a caption, so that names read aloud
// by screen readers don't contain it: "&Fastest games" becomes "Fastest games".
QString Plain(const QString& caption) {
    QString text = caption;
    return text.remove(QLatin1Char('&'));
}

// Date and time follow the locale of the language in force. The text is fixed once it is in a
// cell, which is why RetranslateUi fills the tables again.
QString DateText(const GameRecord& record) {
    const QLocale locale = LanguageInForceLocale();
    return locale.toString(record.endedDate, ShortDateFormatWithFullYear(locale)) +
           QLatin1Char(' ') + locale.toString(record.endedTime, QLocale::ShortFormat);
}

}  // namespace

// Only builds the widgets and their captions; the records are read when the window is shown. The
// store is kept by reference and has to outlive the dialog. The today function is kept and called
// at each reading, so a window shown again after midnight works with the new date.
StatisticsDialog::StatisticsDialog(RecordsStore& store, QWidget* parent,
                                   std::function<QDate()> today)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      store_(store),
      today_(std::move(today)) {
    setObjectName(QStringLiteral("StatisticsDialog"));
    // Set before any child exists: BuildColumn measures the table's font, inherited from here, to
    // get its row height.
    setFont(WindowFont());
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    noticeLabel_ = new QLabel(this);
    noticeLabel_->setObjectName(QStringLiteral("Notice"));
    noticeLabel_->setWordWrap(true);
    // The notice holds file paths, whose characters must not be taken for markup.
    noticeLabel_->setTextFormat(Qt::PlainText);
    noticeLabel_->hide();
    layout->addWidget(noticeLabel_);

    auto* columns = new QHBoxLayout;
    // The boxes are null until BuildColumn has run, so both calls come before the boxes go into
    // the layout.
    BuildColumn(full_, "Full");
    BuildColumn(simple_, "Simple");
    columns->addWidget(full_.box);
    columns->addWidget(simple_.box);
    layout->addLayout(columns);

    auto* buttons = new QHBoxLayout;
    resetButton_ = new QPushButton(this);
    resetButton_->setObjectName(QStringLiteral("ResetButton"));
    // Enter must never empty the records: only "&Close" is a default button.
    resetButton_->setAutoDefault(false);
    resetButton_->setDefault(false);
    connect(resetButton_, &QPushButton::clicked, this, &StatisticsDialog::ResetRecords);
    closeButton_ = new QPushButton(this);
    closeButton_->setObjectName(QStringLiteral("CloseButton"));
    closeButton_->setDefault(true);
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(resetButton_);
    buttons->addStretch();
    buttons->addWidget(closeButton_);
    layout->addLayout(buttons);
    // The window keeps to the size its contents ask for: it grows when the notice appears or a
    // language has longer captions, and the player can't resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Each column's figures, then its fastest games; then the buttons.
    QList<QWidget*> chain;
    for (const Column* column : {&full_, &simple_}) {
        for (QLabel* figure : column->figures) chain << figure;
        for (QLabel* figure : column->daily) chain << figure;
        chain << column->chart << column->fastest;
    }
    chain << resetButton_ << closeButton_;
    // Links each widget to the one before it, so the order in which the chain was filled is the
    // order of Tab.
    for (qsizetype i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);

    // Comes last because it writes through the pointers to both columns, the notice and the
    // buttons, all of which must exist by now.
    RetranslateUi();
}

// Makes the widgets of one column as children of its box, which deletes them; the Column only
// points to them. The name goes into object names such as "FullGame" and "FigureFull0" and is
// never translated, so they stay the same in every language.
void StatisticsDialog::BuildColumn(Column& column, const char* name) {
    const QString suffix = QLatin1String(name);
    column.box = new QGroupBox(this);
    column.box->setObjectName(suffix + QStringLiteral("Game"));
    auto* grid = new QGridLayout(column.box);
    // The next free grid row, advanced by addFigure as well. The figures take rows 0 to 4, the
    // daily caption 5, the daily figures 6 to 8, the chart and its caption 9 and 10, the table and
    // its caption 11 and 12.
    int row = 0;
    // A caption and its figure on one row.
    const auto addFigure = [&](QLabel*& caption, QLabel*& figure, const QString& objectName) {
        // Both parameters are references to pointers, so the new labels land directly in the
        // column's arrays.
        caption = new QLabel(column.box);
        figure = new QLabel(column.box);
        figure->setObjectName(objectName);
        figure->setTextFormat(Qt::PlainText);
        figure->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Readable by keyboard and screen reader, though not editable; Tab
        // reaches every figure.
        figure->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
        // Has to follow the interaction flags: setting those on a label changes its focus policy
        // to clicks only, and Tab would then pass the figure by.
        figure->setFocusPolicy(Qt::StrongFocus);
        caption->setBuddy(figure);
        grid->addWidget(caption, row, 0);
        grid->addWidget(figure, row, 1);
        ++row;
    };
    for (int i = 0; i < kFigureRows; ++i)
        addFigure(column.captions[i], column.figures[i],
                  QStringLiteral("Figure%1%2").arg(suffix).arg(i));
    column.dailyCaption = new QLabel(column.box);
    grid->addWidget(column.dailyCaption, row++, 0, 1, 2);
    for (int i = 0; i < kDailyRows; ++i)
        addFigure(column.dailyCaptions[i], column.daily[i],
                  QStringLiteral("Daily%1%2").arg(suffix).arg(i));
    column.chartCaption = new QLabel(column.box);
    grid->addWidget(column.chartCaption, row++, 0, 1, 2);
    column.chart = new ProgressChart(column.box);
    column.chart->setObjectName(QStringLiteral("Chart%1").arg(suffix));
    // No buddy: screen readers would read the caption alone, not the chart's own name.
    grid->addWidget(column.chart, row++, 0, 1, 2);
    column.fastestCaption = new QLabel(column.box);
    grid->addWidget(column.fastestCaption, row++, 0, 1, 2);
    column.fastest = new QTableWidget(0, kTableColumns, column.box);
    column.fastest->setObjectName(QStringLiteral("Fastest%1").arg(suffix));
    column.fastest->setEditTriggers(QAbstractItemView::NoEditTriggers);
    column.fastest->setSelectionBehavior(QAbstractItemView::SelectRows);
    column.fastest->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leads on to the next control rather than from cell to cell.
    column.fastest->setTabKeyNavigation(false);
    column.fastest->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    column.fastest->horizontalHeader()->setStretchLastSection(true);
    column.fastest->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    const int rowHeight = column.fastest->fontMetrics().height() + 6;
    column.fastest->verticalHeader()->setDefaultSectionSize(rowHeight);
    // Room for every column with the widest mark, "10 (nouveau)", and a ten-digit deal, so
    // nothing scrolls sideways.
    column.fastest->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Room for the header and a full list without scrolling. With a font height of 16 a row is 22
    // high, so ten games would need 22 * 11 + 6 = 248.
    column.fastest->setFixedSize(356, rowHeight * (kBestGamesShown + 1) + 6);
    column.fastestCaption->setBuddy(column.fastest);
    grid->addWidget(column.fastest, row, 0, 1, 2);
}

// Besides the captions it renews the notice and the figures, since "none", "(new)" and the dates
// depend on the language too. These come from the members kept since the last ShowRecords; the
// store isn't read again.
void StatisticsDialog::RetranslateUi() {
    setWindowTitle(tr("Statistics"));
    full_.box->setTitle(tr("Full game"));
    simple_.box->setTitle(tr("Easy game"));
    const QString captions[kFigureRows] = {tr("Games played:"), tr("Games finished:"),
                                           tr("Best time:"), tr("Average time:"),
                                           tr("Fewest misses:")};
    const QStringList headers = {tr("Date"), tr("Time"), tr("Misses"), tr("Deal")};
    const QString dailyCaptions[kDailyRows] = {tr("Days in a row:"), tr("Best time:"),
                                               tr("Today:")};
    for (Column* column : {&full_, &simple_}) {
        // The titles are set above the loop because the names of chart and table end with them, as
        // in "Progress without hints: Full game", which tells the two columns apart for a screen
        // reader.
        const QString title = column->box->title();
        for (int row = 0; row < kFigureRows; ++row) column->captions[row]->setText(captions[row]);
        column->dailyCaption->setText(tr("Deal of the day:"));
        for (int row = 0; row < kDailyRows; ++row)
            column->dailyCaptions[row]->setText(dailyCaptions[row]);
        column->chartCaption->setText(tr("Progress without hints:"));
        column->chart->SetCaption(Plain(column->chartCaption->text()) + QLatin1Char(' ') + title);
        column->fastestCaption->setText(tr("Fastest games without hints:"));
        column->fastest->setHorizontalHeaderLabels(headers);
        column->fastest->setAccessibleName(Plain(column->fastestCaption->text()) +
                                           QLatin1Char(' ') + title);
    }
    resetButton_->setText(tr("&Reset"));
    resetButton_->setToolTip(tr("Erase the records of all games"));
    closeButton_->setText(tr("&Close"));
    ShowNotice();
    ShowFigures();
}

// The store is refreshed first, so that statistics, daily figures and charts all come from the
// same records. The charts get their series here alone; the rest is kept in members for
// ShowFigures to write.
void StatisticsDialog::ShowRecords() {
    store_.Refresh();
    stats_ = ComputeStatistics(store_.Records(), store_.JustMade());
    // As an index, false is 0 for the full game and true is 1 for the easy one; ShowFigures relies
    // on this.
    for (const bool simple : {false, true}) {
        daily_[simple] = ComputeDailyFigures(store_.Records(), simple, today_());
        (simple ? simple_ : full_).chart->SetChart(ChartOfProgress(store_.Records(), simple));
    }
    // Told once per run, but kept in this window while it is open.
    if (std::optional<RecordsNotice> notice = store_.TakeNotice()) notice_ = std::move(notice);
    // Without a new notice the earlier one stays, so reading again after a reset doesn't clear it.
    if (std::optional<RecordsMergeNotice> merged = store_.TakeMergeNotice())
        mergeNotice_ = std::move(merged);
    ShowNotice();
    ShowFigures();
}

void StatisticsDialog::ShowNotice() {
    // Both notices can stand at once, one per line. Each takes its two paths in a single arg call,
    // so a path that itself contains "%2" isn't filled in a second time.
    QStringList texts;
    if (notice_)
        texts << tr("The records file %1 could not be read. It is left as it is; new "
                    "games are recorded in %2.")
                     .arg(notice_->unusablePath, notice_->newPath);
    if (mergeNotice_)
        texts << tr("The games recorded in %1 are back in %2.")
                     .arg(mergeNotice_->sidePaths.join(QStringLiteral(", ")), mergeNotice_->path);
    noticeLabel_->setText(texts.join(QLatin1Char('\n')));
    noticeLabel_->setVisible(!texts.isEmpty());
}

void StatisticsDialog::ShowFigures() {
    ShowColumn(full_, stats_.full);
    ShowColumn(simple_, stats_.simple);
    ShowDaily(full_, daily_[0]);
    ShowDaily(simple_, daily_[1]);
}

void StatisticsDialog::ShowDaily(Column& column, const DailyFigures& daily) {
    column.daily[0]->setText(DailyTexts::DaysInARow(daily));
    column.daily[1]->setText(daily.bestMs ? FormatRecordTime(*daily.bestMs) : tr("none"));
    column.daily[2]->setText(DailyTexts::Today(daily));
}

void StatisticsDialog::ShowColumn(Column& column, const DeckStatistics& deck) {
    const QString none = tr("none");
    // Tests whether there is a value, not its size: a time of 0 would be shown as a time, and only
    // a missing one as "none".
    const auto time = [&none](const std::optional<std::int64_t>& ms) {
        return ms ? FormatRecordTime(*ms) : none;
    };
    column.figures[0]->setText(QString::number(deck.played));
    column.figures[1]->setText(QString::number(deck.finished));
    column.figures[2]->setText(time(deck.bestMs));
    column.figures[3]->setText(time(deck.averageMs));
    column.figures[4]->setText(deck.fewestMisses ? QString::number(*deck.fewestMisses) : none);

    QTableWidget* table = column.fastest;
    // Surplus rows go together with their items, so after a reset that leaves no games the table
    // is empty.
    table->setRowCount(static_cast<int>(deck.fastest.size()));
    for (int row = 0; row < table->rowCount(); ++row) {
        const DeckStatistics::Entry& entry = deck.fastest[static_cast<std::size_t>(row)];
        // The rank is simply the place in the list, so equal times still get different ranks. A
        // game just made in third place reads "3 (new)".
        const QString rank = QString::number(row + 1);
        table->setVerticalHeaderItem(
            row, new QTableWidgetItem(entry.justMade ? tr("%1 (new)").arg(rank) : rank));
        const QString cells[kTableColumns] = {
            DateText(entry.record), FormatRecordTime(entry.record.playingTimeMs),
            QString::number(entry.record.misses),
            // Games recorded before deals had numbers.
            entry.record.deal ? QString::number(entry.record.deal) : QString()};
        for (int c = 0; c < kTableColumns; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            if (c > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (entry.justMade) {
                // Starts from the table's own font, so that only the weight differs from the other
                // rows.
                QFont bold = table->font();
                bold.setBold(true);
                item->setFont(bold);
            }
            // The table takes ownership of the item and deletes the one it replaces, so refilling
            // leaks nothing.
            table->setItem(row, c, item);
        }
    }
}

// Reads the label itself and so returns exactly what the window shows. A row outside 0 to 4 makes
// at() throw; a negative one becomes a huge index and throws as well.
QString StatisticsDialog::FigureText(int row, bool simple) const {
    return (simple ? simple_ : full_).figures.at(static_cast<std::size_t>(row))->text();
}

QString StatisticsDialog::DailyText(int row, bool simple) const {
    return (simple ? simple_ : full_).daily.at(static_cast<std::size_t>(row))->text();
}

ProgressChart* StatisticsDialog::Chart(bool simple) const {
    return (simple ? simple_ : full_).chart;
}

void StatisticsDialog::ResetRecords() {
    // Nothing brings the records back: a stray Enter answers No.
    if (!CurrentPrompter().ConfirmWithDefault(tr("Do you want to erase the records of all games?"),
                                              DefaultButton::No))
        return;
    if (!store_.Reset()) CurrentPrompter().Error(SettingsWriteErrorText(store_.WritePath()));
    // Runs after a failed reset too, so the window shows what the store holds then.
    ShowRecords();
}

// Reads at each show, before the base class handles the event, so a dialog opened again includes
// the games played since.
void StatisticsDialog::showEvent(QShowEvent* event) {
    ShowRecords();
    QDialog::showEvent(event);
}

void StatisticsDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) RetranslateUi();
    QDialog::changeEvent(event);
}

}  // namespace tryngo
