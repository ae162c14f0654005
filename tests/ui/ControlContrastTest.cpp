// SPDX-FileCopyrightText: 2026 The Tryngo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// On dark windows every control shows where it is: the boxes, rings and ticks of the options
// dialog and the menus, the frames of groups, buttons and fields, the focus mark and the progress
// chart's lines stand out at 3:1 from what they lie on. Measured on the rendered pixels, so a
// style that hides them again fails here whatever its palette says.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>

#include "AssembledWindow.h"
#include "Colors.h"
#include "ControlEdges.h"
#include "DesktopScheme.h"
#include "FileBytes.h"
#include "OptionsDialog.h"
#include "ProgressChart.h"
#include "RecordsStore.h"
#include "SettingsService.h"
#include "StatisticsDialog.h"
#include "TableColorSets.h"

using namespace tryngo;

namespace {

double Contrast(QRgb a, QRgb b) {
    return ContrastRatio(FromQColor(QColor(a)), FromQColor(QColor(b)));
}

// The colour most pixels of a band around area show: what a control there lies on.
QRgb GroundAround(const QImage& image, const QRect& area) {
    std::map<QRgb, int> counts;
    const QRect band = area.adjusted(-3, -3, 3, 3).intersected(image.rect());
    for (int y = band.top(); y <= band.bottom(); ++y)
        for (int x = band.left(); x <= band.right(); ++x)
            if (!area.contains(x, y)) ++counts[image.pixel(x, y)];
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

// The weakest of the four ways out of box from its centre; along each, the pixel that stands
// out most from the ground around the box. A box whose edge hides gives about 1.
double BoxContrast(const QImage& image, const QRect& box) {
    const QRgb ground = GroundAround(image, box);
    double weakest = 21;
    for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
        double best = 1;
        for (QPoint p = box.center(); box.contains(p); p += step)
            best = std::max(best, Contrast(image.pixel(p), ground));
        weakest = std::min(weakest, best);
    }
    return weakest;
}

// Where two pictures differ inside area: the tick or dot that ticking a control adds.
QRect Difference(const QImage& a, const QImage& b, const QRect& area) {
    QRect found;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) found |= QRect(x, y, 1, 1);
    return found;
}

// The indicator around a tick: the style's indicator size and a little room, centred on it.
QRect IndicatorAround(const QRect& tick, const QStyle& style) {
    const int side = style.pixelMetric(QStyle::PM_IndicatorWidth) + 4;
    QRect box(0, 0, side, side);
    box.moveCenter(tick.center());
    return box;
}

// The strongest pixel against the ground on the way from inside a control's edge to outside it,
// at the middle of each of its four sides; the weakest side counts.
double FrameContrast(const QImage& image, const QRect& area) {
    const QRgb ground = GroundAround(image, area);
    const QPoint middle = area.center();
    const struct {
        QPoint from, step;
    } sides[] = {
        {QPoint(area.left() + 3, middle.y()), QPoint(-1, 0)},
        {QPoint(area.right() - 3, middle.y()), QPoint(1, 0)},
        {QPoint(middle.x(), area.top() + 3), QPoint(0, -1)},
        {QPoint(middle.x(), area.bottom() - 3), QPoint(0, 1)},
    };
    double weakest = 21;
    for (const auto& side : sides) {
        double best = 1;
        QPoint p = side.from;
        for (int i = 0; i < 5; ++i, p += side.step)
            best = std::max(best, Contrast(image.pixel(p), ground));
        weakest = std::min(weakest, best);
    }
    return weakest;
}

QRect RectIn(const QWidget& widget, const QWidget& window) {
    return QRect(widget.mapTo(&window, QPoint(0, 0)), widget.size());
}

// The designed settings of a file that is never written; the desktop asks for the dark table.
struct Host {
    Host() { (void)settings.Load(); }

    QTemporaryDir dir;
    SettingsService settings{dir.filePath(QStringLiteral("Tryngo.ini"))};
    std::function<ColorSet()> desktopSet = [] { return ColorSet::DarkTable; };
};

class ControlContrastTest : public ::testing::Test {
protected:
    void SetUp() override { ApplyDarkPalette(true); }
    void TearDown() override { ApplyDarkPalette(false); }

    static QImage Picture(QWidget& window) {
        QApplication::processEvents();
        return window.grab().toImage();
    }
};

// Each check box and radio button of the options dialog, unticked, ticked and with the keyboard
// focus, and the frames of its groups, buttons, fields and list.
TEST_F(ControlContrastTest, OptionsDialogShowsEveryControl) {
    Host host;
    OptionsDialog dialog(host.settings, host.desktopSet);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

    for (QCheckBox* box : dialog.findChildren<QCheckBox*>()) {
        SCOPED_TRACE(box->objectName().toStdString());
        box->setChecked(false);
        const QImage unticked = Picture(dialog);
        box->setChecked(true);
        const QImage ticked = Picture(dialog);
        const QRect tick = Difference(unticked, ticked, RectIn(*box, dialog));
        ASSERT_FALSE(tick.isEmpty());
        const QRect indicator = IndicatorAround(tick, *box->style());
        EXPECT_GE(BoxContrast(unticked, indicator), kGraphicContrast) << "unticked";
        EXPECT_GE(BoxContrast(ticked, indicator), kGraphicContrast) << "ticked";
        box->setChecked(false);
        // The focus mark the keyboard brings.
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        // As a Tab press leaves it: the window marks that the keyboard moved the focus.
        dialog.setAttribute(Qt::WA_KeyboardFocusChange);
        box->setFocus(Qt::TabFocusReason);
        const QImage focused = Picture(dialog);
        EXPECT_NE(focused, unticked) << "the focus shows";
        EXPECT_GE(BoxContrast(focused, indicator), kGraphicContrast) << "focused";
    }

    const QList<QRadioButton*> radios = dialog.findChildren<QRadioButton*>();
    ASSERT_GE(radios.size(), 2);
    // Only the look: choosing another language would ask the player.
    auto* languages = dialog.findChild<QButtonGroup*>();
    ASSERT_NE(languages, nullptr);
    const QSignalBlocker quiet(languages);
    for (QRadioButton* radio : radios) {
        SCOPED_TRACE(radio->objectName().toStdString());
        QRadioButton* other = radio == radios[0] ? radios[1] : radios[0];
        other->setChecked(true);
        const QImage off = Picture(dialog);
        radio->setChecked(true);
        const QImage on = Picture(dialog);
        const QRect dot = Difference(off, on, RectIn(*radio, dialog));
        ASSERT_FALSE(dot.isEmpty());
        EXPECT_GE(BoxContrast(off, IndicatorAround(dot, *radio->style())), kGraphicContrast);
    }

    const QImage picture = Picture(dialog);
    std::vector<QWidget*> framed;
    for (QGroupBox* group : dialog.findChildren<QGroupBox*>()) framed.push_back(group);
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) framed.push_back(button);
    for (QLineEdit* field : dialog.findChildren<QLineEdit*>()) framed.push_back(field);
    for (QComboBox* list : dialog.findChildren<QComboBox*>()) framed.push_back(list);
    ASSERT_GE(framed.size(), 4u);
    for (QWidget* widget : framed)
        EXPECT_GE(FrameContrast(picture, RectIn(*widget, dialog)), kGraphicContrast)
            << widget->objectName().toStdString();
}

// The ticks of the Game menu and of the options' colour sets, unticked: a checkable item shows
// its box.
TEST_F(ControlContrastTest, MenuTicksShowTheirBoxes) {
    QTemporaryDir dir;
    AssembledWindow form(dir.filePath(QStringLiteral("Tryngo.ini")));
    // The window follows the desktop, which here has no portal to say it is dark.
    ApplyDarkPalette(true);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    Host host;
    OptionsDialog dialog(host.settings, host.desktopSet);

    const struct {
        QMenu* menu;
        const char* item;
    } cases[] = {
        {form.findChild<QMenu*>(QStringLiteral("gameMenu")), "autoPause"},
        {dialog.findChild<QMenu*>(QStringLiteral("ColorSetMenu")), nullptr},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.menu, nullptr);
        QAction* action = nullptr;
        for (QAction* candidate : c.menu->actions())
            if (candidate->isCheckable() &&
                (!c.item || candidate->objectName() == QLatin1String(c.item)))
                action = candidate;
        ASSERT_NE(action, nullptr);
        SCOPED_TRACE(c.menu->objectName().toStdString() + " " + action->objectName().toStdString());
        action->setChecked(false);
        c.menu->popup(QPoint(40, 40));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(c.menu));
        const QImage unticked = Picture(*c.menu);
        action->setChecked(true);
        const QImage ticked = Picture(*c.menu);
        action->setChecked(false);
        c.menu->hide();
        const QRect tick = Difference(unticked, ticked, c.menu->actionGeometry(action));
        ASSERT_FALSE(tick.isEmpty());
        EXPECT_GE(BoxContrast(unticked, IndicatorAround(tick, *c.menu->style())), kGraphicContrast);
    }
}

// The best time so far, the chart's one coloured line, on the chart's ground.
TEST_F(ControlContrastTest, ChartLinesStandOut) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Tryngo.records"));
    QByteArray records = "Tryngo records 1\n";
    for (int game = 0; game < 12; ++game)
        records += QStringLiteral(
                       "2026-12-%1T20:00:00 finished full seconds=%2 finds=27 misses=0 "
                       "hints-shown=0 hints=off deal=%3\n")
                       .arg(game + 1, 2, 10, QLatin1Char('0'))
                       .arg(300 - 9 * game + (game % 3) * 20)
                       .arg(1000 + game)
                       .toUtf8();
    WriteBytes(path, records);
    RecordsStore store([path] { return SettingsLocation{path, path, false}; });
    StatisticsDialog form(store, nullptr, [] { return QDate(2026, 12, 20); });
    form.ShowRecords();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ProgressChart* chart = form.Chart(false);
    ASSERT_TRUE(chart->Chart().Drawable());
    const QImage picture = Picture(*chart);

    const QRgb ground = chart->palette().color(QPalette::Base).rgb();
    int groundPixels = 0;
    int strongest = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel(picture.pixel(x, y));
            groundPixels += pixel.rgb() == ground;
            strongest = std::max(strongest, pixel.hsvSaturation() * pixel.value());
        }
    ASSERT_GT(groundPixels, picture.width() * picture.height() / 4) << "the plot lies on Base";
    ASSERT_GT(strongest, 0) << "a coloured line is drawn";
    // The line's core: its most coloured pixels, where smoothing has not mixed in the ground.
    double line = 1;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel(picture.pixel(x, y));
            if (pixel.hsvSaturation() * pixel.value() * 10 >= strongest * 9)
                line = std::max(line, Contrast(pixel.rgb(), ground));
        }
    EXPECT_GE(line, kGraphicContrast);
}

// The same colours hold for every palette of the chart: a highlight that stands out already is
// left as it is, one that does not is brought out just enough.
TEST(ControlEdges, LinesAreBroughtOutOnlyWhereNeeded) {
    const QPalette dark = DarkFusionPalette();
    QPalette light = dark;
    light.setColor(QPalette::Base, Qt::white);
    light.setColor(QPalette::WindowText, Qt::black);
    light.setColor(QPalette::Highlight, QColor(0x30, 0x8C, 0xC6));
    EXPECT_EQ(LineColor(light), QColor(0x30, 0x8C, 0xC6));
    const QColor line = LineColor(dark);
    EXPECT_GE(ContrastRatio(FromQColor(line), FromQColor(dark.color(QPalette::Base))),
              kGraphicContrast);
    EXPECT_LT(ContrastRatio(FromQColor(line), FromQColor(dark.color(QPalette::Base))), 3.5)
        << "no further than needed";
    EXPECT_GT(line.blue(), line.red()) << "still the highlight's hue";
}

}  // namespace
