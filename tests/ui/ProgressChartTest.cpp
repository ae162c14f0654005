// SPDX-FileCopyrightText: 2026 The Tryngo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The progress chart and the deal of the day in the statistics window: what they show for a
// set of records in English and Dutch, the point under the mouse or the arrow keys, the
// summary screen readers get, and colours taken from the palette in force.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include "FileBytes.h"
#include "LanguageModules.h"
#include "ProgressChartView.h"
#include "RecordsStore.h"
#include "StatistiekUnit.h"

using namespace tryngo;

namespace {

// Full deck: three games without hints, one of them the deal of the 15th begun before
// midnight, and a replay of the 16th's deal; a game with hints. Easy deck: one game.
const QByteArray kFixture =
    "Tryngo records 1\n"
    "2026-12-14T20:00:00 finished full seconds=300 finds=27 misses=2 hints-shown=0 hints=off "
    "deal=20261214\n"
    "2026-12-16T00:02:00 finished full seconds=240 finds=27 misses=1 hints-shown=0 hints=off "
    "deal=20261215\n"
    "2026-12-16T09:00:00 finished full seconds=200 finds=27 misses=0 hints-shown=3 hints=on "
    "deal=20261216\n"
    "2026-12-16T09:30:00 finished full seconds=180 finds=27 misses=0 hints-shown=0 hints=off "
    "deal=20261216\n"
    "2026-12-16T10:00:00 finished simple seconds=90 finds=9 misses=0 hints-shown=0 hints=off "
    "deal=77\n";

class ProgressChartTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath(QStringLiteral("Tryngo.records"));
        WriteBytes(path_, kFixture);
    }
    void TearDown() override {
        UnloadLanguageModule();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    std::unique_ptr<TStatistiekForm> Open(QDate today) {
        auto form = std::make_unique<TStatistiekForm>(store_, nullptr, [today] { return today; });
        form->ShowRecords();
        return form;
    }
    QStringList Daily(const TStatistiekForm& form, bool simple) {
        QStringList texts;
        for (int row = 0; row < TStatistiekForm::kDailyRows; ++row)
            texts << form.DailyText(row, simple);
        return texts;
    }

    QTemporaryDir dir_;
    QString path_;
    RecordsStore store_{[this] { return SettingsLocation{path_, path_, false}; }};
};

}  // namespace

TEST_F(ProgressChartTest, DealOfTheDayFiguresAndChartInEnglishAndDutch) {
    auto form = Open(QDate(2026, 12, 16));
    // The 14th, the 15th (finished after midnight) and today: three days; today's first
    // finish had hints, so the best is the 15th's.
    EXPECT_EQ(Daily(*form, false), (QStringList{"3 days", "4:00", "3:20, with hints"}));
    EXPECT_EQ(Daily(*form, true), (QStringList{"none", "none", "not played yet"}));
    TProgressChart* full = form->Chart(false);
    TProgressChart* easy = form->Chart(true);
    ASSERT_EQ(full->Chart().points.size(), 3u);
    EXPECT_EQ(full->Summary(), "The last 3 games: average 4:00. Best: 3:00 on 12/16/2026.");
    EXPECT_EQ(easy->Summary(), "No chart yet: it needs two finished games without hints.");
    EXPECT_EQ(easy->toolTip(), easy->Summary()) << "the mouse finds the words too";

    // Screen readers meet a chart, named by its caption, described by the summary.
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(full);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->role(), QAccessible::Chart);
    EXPECT_EQ(read->text(QAccessible::Name), "Progress without hints: Full game");
    EXPECT_EQ(read->text(QAccessible::Description), full->Summary());

    // Tomorrow the run still stands until tomorrow's deal is missed.
    EXPECT_EQ(Daily(*Open(QDate(2026, 12, 17)), false),
              (QStringList{"3 days", "4:00", "not played yet"}));
    EXPECT_EQ(Daily(*Open(QDate(2026, 12, 18)), false),
              (QStringList{"none", "4:00", "not played yet"}));

    ASSERT_EQ(LoadLanguageModule(QStringLiteral(TRYNGO_DUTCH_MODULE)), ModuleLoad::Loaded);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(Daily(*form, false), (QStringList{"3 dagen", "4:00", "3:20, met hints"}));
    EXPECT_EQ(Daily(*form, true), (QStringList{"geen", "geen", "nog niet gespeeld"}));
    EXPECT_EQ(full->Summary(), "De laatste 3 spellen: gemiddeld 4:00. Beste: 3:00 op 16-12-2026.");
    EXPECT_EQ(read->text(QAccessible::Name), "Voortgang zonder hints: Volledig spel");
    EXPECT_EQ(read->text(QAccessible::Description), full->Summary());
}

TEST_F(ProgressChartTest, MouseAndArrowKeysShowAPointsDateTimeAndDeal) {
    auto form = Open(QDate(2026, 12, 16));
    form->show();
    QApplication::setActiveWindow(form.get());
    TProgressChart* chart = form->Chart(false);
    EXPECT_EQ(chart->CurrentPoint(), -1);

    // The mouse at the right end of the plot: the last game.
    QTest::mouseMove(chart, QPoint(chart->width() - 12, chart->height() / 2));
    EXPECT_EQ(chart->CurrentPoint(), 2);
    EXPECT_EQ(chart->CurrentPointText(), "12/16/2026 9:30 AM, 3:00, deal 20261216");
    EXPECT_EQ(QToolTip::text(), chart->CurrentPointText());
    // Off the chart, nothing is marked.
    QTest::mouseMove(chart, QPoint(2, 2));
    EXPECT_EQ(chart->CurrentPoint(), -1);

    chart->setFocus();
    const struct {
        Qt::Key key;
        int point;
        const char* text;
    } keys[] = {
        {Qt::Key_Left, 2,
         "12/16/2026 9:30 AM, 3:00, deal 20261216"},  // the first key: the last game
        {Qt::Key_Left, 1, "12/16/2026 12:02 AM, 4:00, deal 20261215"},
        {Qt::Key_Home, 0, "12/14/2026 8:00 PM, 5:00, deal 20261214"},
        {Qt::Key_Left, 0, "12/14/2026 8:00 PM, 5:00, deal 20261214"},
        {Qt::Key_PageDown, 2, "12/16/2026 9:30 AM, 3:00, deal 20261216"},
        {Qt::Key_Right, 2, "12/16/2026 9:30 AM, 3:00, deal 20261216"},
    };
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(chart);
    for (const auto& k : keys) {
        QTest::keyClick(chart, k.key);
        EXPECT_EQ(chart->CurrentPoint(), k.point) << k.text;
        EXPECT_EQ(QToolTip::text(), k.text);
        // Heard as the focus rests on the chart.
        EXPECT_EQ(read->text(QAccessible::Name),
                  QStringLiteral("Progress without hints: Full game: ") + k.text);
    }
    // Tab still leads on from the chart.
    QTest::keyClick(chart, Qt::Key_Tab);
    EXPECT_FALSE(chart->hasFocus());
}

TEST_F(ProgressChartTest, ColoursComeFromThePalette) {
    auto form = Open(QDate(2026, 12, 16));
    const ProgressChart& chart = form->Chart(false)->Chart();
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    QPalette light;
    light.setColor(QPalette::Window, QColor(240, 240, 240));
    light.setColor(QPalette::Base, Qt::white);
    light.setColor(QPalette::Text, Qt::black);
    light.setColor(QPalette::WindowText, Qt::black);
    light.setColor(QPalette::Highlight, QColor(0, 90, 200));
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(40, 40, 40));
    dark.setColor(QPalette::Base, QColor(20, 20, 20));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Highlight, QColor(255, 160, 0));
    for (const QPalette& palette : {light, dark}) {
        QImage image(356, 170, QImage::Format_RGB32);
        image.fill(Qt::magenta);
        {
            QPainter painter(&image);
            painter.setFont(form->font());
            TProgressChart::Paint(painter, image.rect(), chart, palette, english, -1);
        }
        std::map<QRgb, int> counts;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
        EXPECT_EQ(counts.count(QColor(Qt::magenta).rgb()), 0u) << "every pixel drawn";
        EXPECT_EQ(image.pixel(0, 0), palette.color(QPalette::Window).rgb());
        // The plot lies on the base colour, the best line in the highlight.
        EXPECT_GT(counts[palette.color(QPalette::Base).rgb()], 356 * 170 / 3);
        EXPECT_GT(counts[palette.color(QPalette::Highlight).rgb()], 50);
        // Words are smoothed at their edges; their cores take the colour itself.
        EXPECT_GT(counts[palette.color(QPalette::WindowText).rgb()], 40) << "the axes' words";
    }
}
