// SPDX-FileCopyrightText: 2026 The Tryngo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The progress chart and the deal of the day in the statistics window: what they show for a
// set of records in English and Dutch, the point under the mouse or the arrow keys, the
// summary screen readers get, colours taken from the palette in force, and words that keep
// clear of each other and of the edge in every language.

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
#include "ProgressChart.h"
#include "RecordsStore.h"
#include "StatisticsDialog.h"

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
    std::unique_ptr<StatisticsDialog> Open(QDate today) {
        auto form = std::make_unique<StatisticsDialog>(store_, nullptr, [today] { return today; });
        form->ShowRecords();
        return form;
    }
    QStringList Daily(const StatisticsDialog& form, bool simple) {
        QStringList texts;
        for (int row = 0; row < StatisticsDialog::kDailyRows; ++row)
            texts << form.DailyText(row, simple);
        return texts;
    }

    // Records of games of the full deck in the order played, a day apart.
    void WriteGames(const std::vector<int>& seconds) {
        QByteArray bytes = "Tryngo records 1\n";
        for (std::size_t i = 0; i < seconds.size(); ++i)
            bytes +=
                QStringLiteral(
                    "%1T20:00:00 finished full seconds=%2 finds=27 misses=0 "
                    "hints-shown=0 hints=off deal=%3\n")
                    .arg(QDate(2026, 1, 1).addDays(static_cast<qint64>(i)).toString(Qt::ISODate))
                    .arg(seconds[i])
                    .arg(100 + i)
                    .toUtf8();
        WriteBytes(path_, bytes);
    }
    // The chart's words, where a player reads them on the screen.
    static std::vector<QRect> GlobalAxisLabels(const ProgressChart& chart) {
        std::vector<QRect> rects;
        for (const auto& words : chart.CurrentLayout().axisLabels)
            rects.push_back(words.rect.translated(chart.mapToGlobal(QPoint(0, 0))));
        return rects;
    }
    static QWidget* VisibleToolTip() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("qtooltip_label") && w->isVisible()) return w;
        return nullptr;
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
    ProgressChart* full = form->Chart(false);
    ProgressChart* easy = form->Chart(true);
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
    ProgressChart* chart = form->Chart(false);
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
         "12/16/2026 9:30 AM, 3:00, deal 20261216"},  // the first Left: the newest game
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
    const ProgressSeries& chart = form->Chart(false)->Chart();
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
            ProgressChart::Paint(painter, image.rect(), chart, palette, english, -1);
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

TEST_F(ProgressChartTest, FirstKeyEntersFromItsOwnEndAndTheTipKeepsOffTheAxes) {
    // Twenty games near a minute, the eighth a slow one of 13:34.
    std::vector<int> seconds;
    for (int i = 0; i < 20; ++i) seconds.push_back(i == 7 ? 814 : 62 - i);
    WriteGames(seconds);
    auto form = Open(QDate(2026, 2, 1));
    form->show();
    QApplication::setActiveWindow(form.get());
    ProgressChart* chart = form->Chart(false);
    chart->setFocus();
    const int last = 19;
    const struct {
        Qt::Key first;
        int point;
    } entries[] = {
        {Qt::Key_Left, last},  {Qt::Key_Right, 0}, {Qt::Key_PageUp, last},
        {Qt::Key_PageDown, 0}, {Qt::Key_Home, 0},  {Qt::Key_End, last},
    };
    for (const auto& e : entries) {
        chart->SetChart(chart->Chart());  // nothing chosen
        ASSERT_EQ(chart->CurrentPoint(), -1);
        QTest::keyClick(chart, e.first);
        EXPECT_EQ(chart->CurrentPoint(), e.point) << e.first;
    }

    // Along every game by key and by mouse, the slow one included with its own time, the tip
    // lies in the plot, clear of the times left of it and of the games below it.
    const QRect plot = chart->CurrentLayout().plot.translated(chart->mapToGlobal(QPoint(0, 0)));
    const std::vector<QRect> labels = GlobalAxisLabels(*chart);
    const auto tipKeepsOff = [&](const char* how, int point) {
        SCOPED_TRACE(testing::Message() << how << " " << point);
        QWidget* tip = VisibleToolTip();
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(QToolTip::text(), chart->CurrentPointText());
        EXPECT_TRUE(plot.contains(tip->geometry()))
            << tip->geometry().x() << "," << tip->geometry().y();
        for (const QRect& label : labels) EXPECT_FALSE(tip->geometry().intersects(label));
    };
    QTest::keyClick(chart, Qt::Key_Home);
    for (int point = 0; point <= last; ++point) {
        ASSERT_EQ(chart->CurrentPoint(), point);
        tipKeepsOff("key", point);
        QTest::keyClick(chart, Qt::Key_Right);
    }
    EXPECT_EQ(chart->Chart().points[7].record.playingTimeMs, 814000);
    chart->SetChart(chart->Chart());
    QTest::keyClick(chart, Qt::Key_Right);
    for (int i = 0; i < 7; ++i) QTest::keyClick(chart, Qt::Key_Right);
    EXPECT_TRUE(chart->CurrentPointText().contains(QStringLiteral("13:34")));
    const QRect local = chart->CurrentLayout().plot;
    for (const int y : {local.top() + 3, local.bottom() - 3})
        for (int x = local.left(); x <= local.right(); x += 15) {
            QTest::mouseMove(chart, QPoint(x, y));
            tipKeepsOff("mouse", chart->CurrentPoint());
        }
}

TEST_F(ProgressChartTest, LegendSaysWhatItShowsAndFitsInEveryLanguage) {
    const struct {
        const char* module;  // nullptr: the built-in English
        const char* twoGames;
        const char* manyGames;
    } languages[] = {
        {nullptr, "Average of the last 2 games", "Average of the last 10 games"},
        {TRYNGO_ENGLISH_MODULE, "Average of the last 2 games", "Average of the last 10 games"},
        {TRYNGO_GERMAN_MODULE, "Durchschnitt der letzten 2 Spiele",
         "Durchschnitt der letzten 10 Spiele"},
        {TRYNGO_FRENCH_MODULE, "Moyenne des 2 dernières parties",
         "Moyenne des 10 dernières parties"},
        {TRYNGO_DUTCH_MODULE, "Gemiddelde van de laatste 2 spellen",
         "Gemiddelde van de laatste 10 spellen"},
    };
    // Two games; twelve with a slow one, whose mark the legend then names as well.
    std::vector<int> many;
    for (int i = 0; i < 12; ++i) many.push_back(i == 5 ? 4000 : 300 - i);
    const std::vector<std::vector<int>> sets = {{300, 240}, many};
    for (const auto& language : languages) {
        if (language.module)
            ASSERT_EQ(LoadLanguageModule(QString::fromUtf8(language.module)), ModuleLoad::Loaded);
        else
            UnloadLanguageModule();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        const QLocale locale = LanguageInForceLocale();
        for (const std::vector<int>& seconds : sets) {
            WriteGames(seconds);
            auto form = Open(QDate(2026, 2, 1));
            const ProgressChart* chart = form->Chart(false);
            const QFont font = chart->font();
            const QFontMetrics metrics(font);
            const QRect frame = chart->rect();
            const ProgressChart::Layout layout =
                ProgressChart::LayoutOf(frame, chart->Chart(), font, locale);
            SCOPED_TRACE(testing::Message() << (language.module ? language.module : "built-in")
                                            << ", " << seconds.size() << " games");
            QStringList texts;
            std::vector<QRect> rects{layout.plot};
            for (const auto* words : {&layout.captions, &layout.axisLabels})
                for (const auto& w : *words) {
                    texts << w.text;
                    // The whole text, measured in the chart's font, inside the frame's margin.
                    EXPECT_GE(w.rect.width(), metrics.horizontalAdvance(w.text))
                        << w.text.toStdString();
                    EXPECT_TRUE(frame.adjusted(3, 3, -3, -3).contains(w.rect))
                        << w.text.toStdString();
                    for (const QRect& other : rects)
                        EXPECT_FALSE(other.intersects(w.rect)) << w.text.toStdString();
                    rects.push_back(w.rect);
                }
            EXPECT_TRUE(texts.contains(
                QString::fromUtf8(seconds.size() == 2 ? language.twoGames : language.manyGames)))
                << texts.join(" | ").toStdString();
            EXPECT_EQ(layout.captions.size(), seconds.size() == 2 ? 4u : 5u);

            // Drawn, the edge where the focus frame goes stays the window's colour.
            QImage image(frame.size(), QImage::Format_RGB32);
            {
                QPainter painter(&image);
                painter.setFont(font);
                ProgressChart::Paint(painter, frame, chart->Chart(), chart->palette(), locale, -1);
            }
            const QRgb window = chart->palette().color(QPalette::Window).rgb();
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const bool edge =
                        x < 2 || y < 2 || x >= image.width() - 2 || y >= image.height() - 2;
                    if (edge && image.pixel(x, y) != window) {
                        ADD_FAILURE() << "drawn at the edge at " << x << "," << y;
                        y = image.height();
                        break;
                    }
                }
        }
    }
}
