// SPDX-FileCopyrightText: 2026 The Tryngo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's look as the portal tells it, on a private D-Bus bus of the
// test's own with a stand-in for the portal, and what follows from it: the
// dark palette, the table of a player who follows the desktop, and the pixels
// of a light desktop, which stay as they always were.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QThread>
#include <memory>
#include <optional>
#include <utility>

#include "AssembledWindow.h"
#include "Colors.h"
#include "DesktopScheme.h"
#include "HelpWindow.h"
#include "TableColorSets.h"
#include "TableView.h"

using namespace tryngo;

namespace {

constexpr char kPortalService[] = "org.freedesktop.portal.Desktop";
constexpr char kPortalPath[] = "/org/freedesktop/portal/desktop";
constexpr char kAppearance[] = "org.freedesktop.appearance";

// A stand-in for the XDG desktop portal's Settings interface, with the
// contrast key that Debian 12's portal does not have yet. Keys it does not
// hold answer as the real portal does, with its NotFound error.
class StandInPortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    StandInPortal() {
        qRegisterMetaType<QDBusVariant>();
        qDBusRegisterMetaType<QMap<QString, QVariantMap>>();
    }

    QMap<QString, uint> values;

    void Change(const QString& key, uint value) { Tell(QLatin1String(kAppearance), key, value); }
    // Signals go out from the stand-in's own thread, as D-Bus wants.
    void Tell(const QString& nameSpace, const QString& key, uint value) {
        QMetaObject::invokeMethod(
            this,
            [=, this] {
                if (nameSpace == QLatin1String(kAppearance)) values[key] = value;
                emit SettingChanged(nameSpace, key, Wrapped(value));
            },
            Qt::QueuedConnection);
    }

    // A portal older than ReadAll answers it as an unknown method.
    bool readAll = true;
    // Answers wait until Release() while held, as a portal busy starting would.
    void Hold() { held_ = true; }
    void Release() {
        QMetaObject::invokeMethod(
            this,
            [this] {
                held_ = false;
                for (const QDBusMessage& reply : std::exchange(waiting_, {}))
                    QDBusConnection(QStringLiteral("stand-in portal")).send(reply);
            },
            Qt::QueuedConnection);
    }

public slots:
    QMap<QString, QVariantMap> ReadAll(const QStringList& namespaces) {
        if (!readAll) {
            sendErrorReply(QDBusError::UnknownMethod, QStringLiteral("No such method ReadAll"));
            return {};
        }
        QMap<QString, QVariantMap> all;
        if (namespaces.contains(QLatin1String(kAppearance)))
            for (auto value = values.cbegin(); value != values.cend(); ++value)
                all[QLatin1String(kAppearance)][value.key()] = value.value();
        if (held_) {
            setDelayedReply(true);
            waiting_ << message().createReply(QVariant::fromValue(all));
        }
        return all;
    }
    QDBusVariant Read(const QString& nameSpace, const QString& key) {
        if (nameSpace != QLatin1String(kAppearance) || !values.contains(key)) {
            sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                           QStringLiteral("Requested setting not found"));
            return {};
        }
        // The real portal wraps the value in a second variant.
        const QDBusVariant value(QVariant::fromValue(Wrapped(values.value(key))));
        if (held_) {
            setDelayedReply(true);
            waiting_ << message().createReply(QVariant::fromValue(value));
        }
        return value;
    }

signals:
    void SettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value);

private:
    static QDBusVariant Wrapped(uint value) { return QDBusVariant(QVariant::fromValue(value)); }

    bool held_ = false;
    QList<QDBusMessage> waiting_;
};

// A bus of the test's own, so the desktop around the test run has no say:
// nothing on it is started on demand, so no real portal answers.
class PrivateBus {
public:
    PrivateBus() {
        const QString config = dir_.filePath(QStringLiteral("bus.conf"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly)) return;
        file.write(
            R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)");
        file.close();
        daemon_.start(QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                       QStringLiteral("--print-address")});
        if (!daemon_.waitForStarted(10000) || !daemon_.waitForReadyRead(10000)) return;
        address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
    }
    ~PrivateBus() {
        // The stand-in goes in its own thread, while its connection still stands.
        if (thread_.isRunning()) {
            standIn_->deleteLater();
            thread_.quit();
            thread_.wait();
        } else {
            delete standIn_;
        }
        for (const QString& name : names_) QDBusConnection::disconnectFromBus(name);
        daemon_.kill();
        daemon_.waitForFinished();
    }

    QString Address() const { return address_; }
    QDBusConnection Connect(const QString& name) {
        names_ << name;
        return QDBusConnection::connectToBus(address_, name);
    }
    // Serves the stand-in on a connection and a thread of its own, as the
    // portal's process would: the game waits for its answers.
    StandInPortal& Portal() { return *standIn_; }
    void Serve() {
        StandInPortal& portal = *standIn_;
        QDBusConnection service = Connect(kStandIn);
        ASSERT_TRUE(service.isConnected());
        ASSERT_TRUE(service.registerObject(
            QLatin1String(kPortalPath), &portal,
            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
        ASSERT_TRUE(service.registerService(QLatin1String(kPortalService)));
        // Its D-Bus helpers, made just now, go along.
        thread_.start();
        portal.moveToThread(&thread_);
    }

private:
    const QString kStandIn = QStringLiteral("stand-in portal");
    StandInPortal* standIn_ = new StandInPortal;
    QTemporaryDir dir_;
    QThread thread_;
    QProcess daemon_;
    QString address_;
    QStringList names_;
};

class DesktopSchemeTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(bus_.Address().isEmpty()) << "dbus-daemon did not start"; }
    void TearDown() override { ApplyDarkPalette(false); }

    std::optional<QDBusConnection> GameConnection() {
        QDBusConnection game = bus_.Connect(QStringLiteral("game"));
        EXPECT_TRUE(game.isConnected());
        return game;
    }

    PrivateBus bus_;
    StandInPortal& portal_ = bus_.Portal();
};

bool WaitFor(const std::function<bool()>& test) {
    for (int i = 0; i < 200 && !test(); ++i) QTest::qWait(25);
    return test();
}

}  // namespace

// The stand-in's contrast key reaches the program at the start and while it
// runs; a change of another namespace, or to the same value, is no news. A
// portal older than ReadAll is read key by key.
TEST(DesktopSettings, ContrastFromTheStandInPortal) {
    for (const bool readAll : {true, false}) {
        SCOPED_TRACE(readAll ? "ReadAll" : "Read only");
        PrivateBus bus;
        ASSERT_FALSE(bus.Address().isEmpty()) << "dbus-daemon did not start";
        StandInPortal& portal = bus.Portal();
        portal.readAll = readAll;
        portal.values = {{QStringLiteral("color-scheme"), 0}, {QStringLiteral("contrast"), 1}};
        bus.Serve();
        DesktopSettingsPortal settings(bus.Connect(QStringLiteral("game")));
        QSignalSpy changed(&settings, &DesktopSettingsPortal::AppearanceChanged);
        ASSERT_TRUE(WaitFor([&] { return settings.Answered(); }));
        EXPECT_EQ(settings.Appearance(), (DesktopAppearance{false, true}));
        EXPECT_EQ(ColorSetForDesktop(settings.Appearance()), ColorSet::HighContrast);
        EXPECT_EQ(changed.count(), 1) << "the answer is news";

        portal.Change(QStringLiteral("contrast"), 0);
        ASSERT_TRUE(WaitFor([&] { return changed.count() == 2; }));
        EXPECT_EQ(settings.Appearance(), (DesktopAppearance{false, false}));
        portal.Change(QStringLiteral("color-scheme"), 1);
        ASSERT_TRUE(WaitFor([&] { return changed.count() == 3; }));
        EXPECT_EQ(settings.Appearance(), (DesktopAppearance{true, false}));

        // Neither another namespace nor the same value again is news.
        portal.Tell(QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("contrast"), 1);
        portal.Change(QStringLiteral("color-scheme"), 1);
        portal.Change(QStringLiteral("color-scheme"), 2);
        ASSERT_TRUE(WaitFor([&] { return changed.count() == 4; }));
        EXPECT_EQ(settings.Appearance(), (DesktopAppearance{false, false}));
    }
}

// A portal without the contrast key, as Debian 12's, and no portal at all.
TEST(DesktopSettings, WhatAPortalDoesNotTellIsTheDefault) {
    for (const bool readAll : {true, false}) {
        SCOPED_TRACE(readAll ? "ReadAll" : "Read only");
        PrivateBus bus;
        ASSERT_FALSE(bus.Address().isEmpty()) << "dbus-daemon did not start";
        DesktopSettingsPortal none(bus.Connect(QStringLiteral("before the portal")));
        ASSERT_TRUE(WaitFor([&] { return none.Answered(); }));
        EXPECT_EQ(none.Appearance(), DesktopAppearance{});

        bus.Portal().readAll = readAll;
        bus.Portal().values = {{QStringLiteral("color-scheme"), 1}};
        bus.Serve();
        DesktopSettingsPortal older(bus.Connect(QStringLiteral("game")));
        ASSERT_TRUE(WaitFor([&] { return older.Answered(); }));
        EXPECT_EQ(older.Appearance(), (DesktopAppearance{true, false}));
    }
    DesktopSettingsPortal busless(std::nullopt);
    EXPECT_TRUE(busless.Answered());
    EXPECT_EQ(busless.Appearance(), DesktopAppearance{});
}

// Nothing waits for a portal that is slow to answer, and its late answer still
// counts; one that answers at once is taken before the window shows, without
// the event loop.
TEST_F(DesktopSchemeTest, ALateAnswerIsNotWaitedForAndStillCounts) {
    portal_.values = {{QStringLiteral("color-scheme"), 1}};
    portal_.Hold();
    bus_.Serve();
    DesktopScheme late(GameConnection(), nullptr);
    QSignalSpy changed(&late, &DesktopScheme::Changed);
    late.TakeAnswerIfIn(20);
    EXPECT_FALSE(DarkPaletteInForce()) << "nothing has answered yet";
    portal_.Release();
    ASSERT_TRUE(WaitFor([&] { return changed.count() == 1; }));
    EXPECT_TRUE(DarkPaletteInForce());
    EXPECT_TRUE(late.Appearance().dark);
    ApplyDarkPalette(false);

    // At once: in by the time the window would show, with no event handled.
    DesktopScheme prompt(bus_.Connect(QStringLiteral("second game")), nullptr);
    prompt.TakeAnswerIfIn(60000);
    EXPECT_TRUE(DarkPaletteInForce());
    EXPECT_TRUE(prompt.Appearance().dark);
}

// The whole window on a desktop that changes its mind: the table of a player
// who follows it, the palette, and the way back to the pixels of the start.
TEST_F(DesktopSchemeTest, TheWindowFollowsTheDesktopAndComesBackExactly) {
    portal_.values = {{QStringLiteral("color-scheme"), 0}, {QStringLiteral("contrast"), 0}};
    bus_.Serve();
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("Tryngo.ini"));
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Colors]\nFollowDesktop=1\n");
    file.close();
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus_.Address().toUtf8());
    const QPalette startPalette = QApplication::palette();

    AssembledWindow form(ini);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.PlayDeal(4242);
    const auto picture = [&form] {
        QApplication::processEvents();
        return form.grab().toImage();
    };
    // Hides the running clock: only the time panel may differ.
    const auto withoutClock = [&form](QImage image) {
        QWidget* time = form.findChild<QWidget*>(QStringLiteral("StatusPanel4"));
        const QRect panel(time->mapTo(&form, QPoint(0, 0)), time->size());
        for (int y = panel.top(); y <= panel.bottom(); ++y)
            for (int x = panel.left(); x <= panel.right(); ++x) image.setPixel(x, y, 0);
        return image;
    };
    const QImage light = withoutClock(picture());
    EXPECT_EQ(TableColorsIn(form.Settings()), TableColorsOf(ColorSet::Classic));

    const struct {
        const char* key;
        uint value;
        ColorSet table;
        bool dark;
    } steps[] = {
        {"color-scheme", 1, ColorSet::DarkTable, true},
        {"contrast", 1, ColorSet::HighContrast, true},
        {"color-scheme", 2, ColorSet::HighContrast, false},
        {"contrast", 0, ColorSet::Classic, false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string(step.key) + "=" + std::to_string(step.value));
        portal_.Change(QLatin1String(step.key), step.value);
        const TableColors wanted = TableColorsOf(step.table);
        ASSERT_TRUE(WaitFor([&] { return TableColorsIn(form.Settings()) == wanted; }));
        ASSERT_TRUE(WaitFor([&] { return DarkPaletteInForce() == step.dark; }));
        const QImage table = form.Painter().BackBuffer();
        EXPECT_EQ(table.pixel(5, 5), ToQColor(wanted.background).rgb());
        EXPECT_EQ(QApplication::palette().color(QPalette::Window) == QColor(0x35, 0x35, 0x35),
                  step.dark);
    }
    EXPECT_EQ(QApplication::palette(), startPalette);
    EXPECT_TRUE(withoutClock(picture()) == light) << "back to light, every pixel as it was";
    qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArray());
}

// Every text of the dark palette reads at 4.5:1 on its ground, disabled ones too.
TEST(DarkPalette, EveryTextReadsOnItsGround) {
    const QPalette palette = DarkFusionPalette();
    const struct {
        QPalette::ColorRole text, ground;
    } pairs[] = {
        {QPalette::WindowText, QPalette::Window},
        {QPalette::WindowText, QPalette::Button},
        {QPalette::Text, QPalette::Base},
        {QPalette::Text, QPalette::AlternateBase},
        {QPalette::ButtonText, QPalette::Button},
        {QPalette::HighlightedText, QPalette::Highlight},
        {QPalette::ToolTipText, QPalette::ToolTipBase},
        {QPalette::PlaceholderText, QPalette::Base},
        {QPalette::Link, QPalette::Base},
        {QPalette::Link, QPalette::Window},
    };
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (const auto& pair : pairs) {
            if (group == QPalette::Disabled && pair.text == QPalette::HighlightedText) continue;
            EXPECT_GE(ContrastRatio(FromQColor(palette.color(group, pair.text)),
                                    FromQColor(palette.color(group, pair.ground))),
                      kTextContrast)
                << group << " " << pair.text << " on " << pair.ground;
        }
}

// The help page keeps the white the designed line colours were made for;
// switching back leaves the application's palette exactly as it was.
TEST(DarkPalette, TheHelpPageStaysLightAndTheStartComesBack) {
    const QPalette start = QApplication::palette();
    HelpWindow help;
    auto* page = help.findChild<QTextEdit*>(QStringLiteral("HelpText"));
    ASSERT_NE(page, nullptr);
    const QColor white = page->palette().color(QPalette::Base);

    ApplyDarkPalette(true);
    help.show();
    QApplication::processEvents();
    EXPECT_TRUE(DarkPaletteInForce());
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor(0x35, 0x35, 0x35));
    EXPECT_EQ(help.palette().color(QPalette::Window), QColor(0x35, 0x35, 0x35));
    EXPECT_EQ(page->palette().color(QPalette::Base), white);
    EXPECT_EQ(page->palette().color(QPalette::Text), start.color(QPalette::Text));
    HelpWindow later;  // made while dark
    EXPECT_EQ(
        later.findChild<QTextEdit*>(QStringLiteral("HelpText"))->palette().color(QPalette::Base),
        white);

    ApplyDarkPalette(false);
    EXPECT_FALSE(DarkPaletteInForce());
    EXPECT_EQ(QApplication::palette(), start);
}

// "Add cards" stands out from every table, on light and dark windows: where
// the style's face would not, it takes the card's colour.
TEST(DarkPalette, AddCardsStandsOutFromEveryTable) {
    QWidget window;
    QPushButton button(&window);
    for (bool dark : {false, true}) {
        ApplyDarkPalette(dark);
        for (ColorSet set : {ColorSet::Classic, ColorSet::DarkTable, ColorSet::HighContrast}) {
            SettingsRecord settings;
            PutTableColors(settings, TableColorsOf(set));
            FollowTableWithButton(button, settings);
            const ColorValue face = FromQColor(button.palette().color(QPalette::Button));
            const ColorValue text = FromQColor(button.palette().color(QPalette::ButtonText));
            EXPECT_GE(ContrastRatio(face, settings.BackgroundColor), 3.0)
                << "dark " << dark << " set " << int(set);
            EXPECT_GE(ContrastRatio(text, face), kTextContrast)
                << "dark " << dark << " set " << int(set);
        }
    }
    ApplyDarkPalette(false);
    // The designed table on a light window: the button is the style's own.
    SettingsRecord designed;
    DefaultColors(designed);
    FollowTableWithButton(button, designed);
    EXPECT_EQ(button.palette(), QApplication::palette(&button));
}

#include "DesktopSchemeTest.moc"
