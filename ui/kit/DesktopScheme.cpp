// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DesktopScheme.h"

#include <QApplication>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QStyle>
#include <QStyleFactory>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include "ControlEdges.h"

namespace tryngo {
namespace {

constexpr char kService[] = "org.freedesktop.portal.Desktop";
constexpr char kPath[] = "/org/freedesktop/portal/desktop";
constexpr char kInterface[] = "org.freedesktop.portal.Settings";
constexpr char kAppearanceNamespace[] = "org.freedesktop.appearance";
constexpr char kColorScheme[] = "color-scheme";
constexpr char kContrast[] = "contrast";
constexpr uint kPreferDark = 1;
constexpr uint kHigherContrast = 1;

constexpr char kUnknownMethod[] = "org.freedesktop.DBus.Error.UnknownMethod";
// The key a reading asked for; none for the whole namespace.
constexpr char kKeyProperty[] = "tryngoPortalKey";
// Whether a reading let the bus start a portal that was not running.
constexpr char kStartsProperty[] = "tryngoPortalStarts";
constexpr char kServiceUnknown[] = "org.freedesktop.DBus.Error.ServiceUnknown";

constexpr char kLightPage[] = "tryngoLightPage";

// The portal wraps a value in one variant more than it says.
QVariant Unwrapped(QVariant value) {
    while (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = qvariant_cast<QDBusVariant>(value).variant();
    return value;
}

// The look of the start, kept while the dark palette is in force.
struct StartLook {
    QPalette palette;
    QString style;
};

std::optional<StartLook>& StartLookWhileDark() {
    static std::optional<StartLook> start;
    return start;
}

// The light palette with every colour marked as set: a widget given it keeps
// each one rather than taking the application's dark one.
QPalette LightPalette() {
    const std::optional<StartLook>& start = StartLookWhileDark();
    const QPalette light = start ? start->palette : QApplication::palette();
    QPalette set;
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = static_cast<QPalette::ColorGroup>(group);
            const auto r = static_cast<QPalette::ColorRole>(role);
            if (r != QPalette::NoRole) set.setBrush(g, r, light.brush(g, r));
        }
    return set;
}

}  // namespace

DesktopSettingsPortal::DesktopSettingsPortal(std::optional<QDBusConnection> bus, QObject* parent)
    : QObject(parent), bus_(std::move(bus)) {
    if (!bus_ || !bus_->isConnected()) return;
    // Qt D-Bus matches the signal to the slot by the types' names.
    qRegisterMetaType<QDBusVariant>();
    bus_->connect(QLatin1String(kService), QLatin1String(kPath), QLatin1String(kInterface),
                  QStringLiteral("SettingChanged"), this,
                  SLOT(SettingChanged(QString, QString, QDBusVariant)));
    // The bus answers this before it starts a portal for the reading below.
    QDBusMessage owner = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
    owner << QLatin1String(kService);
    running_ = new QDBusPendingCallWatcher(bus_->asyncCall(owner), this);
    // A running portal answers at once. One the bus would have to start takes
    // the machine for a while, so it is started only once the window shows.
    Ask(QString(), false);
}

std::optional<QDBusConnection> DesktopSettingsPortal::SessionBus() {
    // Set but empty: the environment says there is no bus.
    if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) {
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return std::nullopt;
    } else {
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        if (runtime.isEmpty() || !QFileInfo::exists(QDir(runtime).filePath(QStringLiteral("bus"))))
            return std::nullopt;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return std::nullopt;
    return bus;
}

void DesktopSettingsPortal::TakeAnswerIfIn(int waitMs) {
    const QDeadlineTimer deadline(waitMs);
    while (!readings_.isEmpty()) {
        // An answer is in once the bus's own thread has it; its signal to this
        // thread would come only after the window has shown.
        for (QDBusPendingCallWatcher* reading : QList(readings_))
            if (reading->isFinished()) Finished(reading);
        // The bus itself answers in a moment; a portal it had to start, not.
        const bool mayWait =
            !running_->isFinished() || running_->reply().arguments().value(0).toBool();
        if (readings_.isEmpty() || !mayWait || deadline.hasExpired()) return;
        QThread::usleep(200);
    }
}

void DesktopSettingsPortal::Ask(const QString& key, bool startPortal) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        QLatin1String(kService), QLatin1String(kPath), QLatin1String(kInterface),
        key.isEmpty() ? QStringLiteral("ReadAll") : QStringLiteral("Read"));
    if (key.isEmpty())
        call << QStringList{QLatin1String(kAppearanceNamespace)};
    else
        call << QLatin1String(kAppearanceNamespace) << key;
    // No timeout of our own: a portal the bus has to start may take seconds,
    // and nothing waits for it.
    call.setAutoStartService(startPortal);
    auto* reading = new QDBusPendingCallWatcher(bus_->asyncCall(call), this);
    reading->setProperty(kKeyProperty, key);
    reading->setProperty(kStartsProperty, startPortal);
    connect(reading, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher* call) { Finished(call); });
    readings_ << reading;
}

void DesktopSettingsPortal::Finished(QDBusPendingCallWatcher* reading) {
    if (!readings_.removeOne(reading)) return;
    reading->disconnect(this);
    reading->deleteLater();
    const QString key = reading->property(kKeyProperty).toString();
    const QDBusMessage reply = reading->reply();
    if (reply.type() != QDBusMessage::ReplyMessage) {
        if (reply.errorName() == QLatin1String(kServiceUnknown) &&
            !reading->property(kStartsProperty).toBool()) {
            // Timers run once the event loop does, after the window has shown.
            portalToStart_ = true;
            QTimer::singleShot(0, this, [this] {
                portalToStart_ = false;
                Ask(QString());
            });
            return;
        }
        // A portal older than ReadAll still knows Read. A key it does not
        // have (contrast, on older ones) is an error too, and the default.
        if (key.isEmpty() && reply.errorName() == QLatin1String(kUnknownMethod)) {
            Ask(QLatin1String(kColorScheme));
            Ask(QLatin1String(kContrast));
        }
        return;
    }
    const DesktopAppearance before = appearance_;
    const QVariant first = reply.arguments().value(0);
    if (!key.isEmpty()) {
        Take(key, first);
    } else if (first.metaType() == QMetaType::fromType<QDBusArgument>()) {
        const auto all = qdbus_cast<QMap<QString, QVariantMap>>(first);
        const QVariantMap values = all.value(QLatin1String(kAppearanceNamespace));
        for (auto value = values.cbegin(); value != values.cend(); ++value)
            Take(value.key(), value.value());
    }
    if (appearance_ != before) emit AppearanceChanged(appearance_);
}

void DesktopSettingsPortal::Take(const QString& key, const QVariant& value) {
    bool ok = false;
    const uint number = Unwrapped(value).toUInt(&ok);
    if (!ok) return;
    if (key == QLatin1String(kColorScheme)) appearance_.dark = number == kPreferDark;
    if (key == QLatin1String(kContrast)) appearance_.moreContrast = number == kHigherContrast;
}

void DesktopSettingsPortal::SettingChanged(const QString& nameSpace, const QString& key,
                                           const QDBusVariant& value) {
    if (nameSpace != QLatin1String(kAppearanceNamespace)) return;
    const DesktopAppearance before = appearance_;
    Take(key, value.variant());
    if (appearance_ != before) emit AppearanceChanged(appearance_);
}

DesktopScheme::DesktopScheme(QObject* parent)
    : DesktopScheme(DesktopSettingsPortal::SessionBus(), parent) {}

DesktopScheme::DesktopScheme(std::optional<QDBusConnection> bus, QObject* parent)
    : QObject(parent), portal_(new DesktopSettingsPortal(std::move(bus), this)) {
    connect(portal_, &DesktopSettingsPortal::AppearanceChanged, this, &DesktopScheme::Follow);
    ApplyDarkPalette(Appearance().dark);
}

void DesktopScheme::Follow(DesktopAppearance appearance) {
    ApplyDarkPalette(appearance.dark);
    emit Changed(appearance);
}

QPalette DarkFusionPalette() {
    const QColor window(0x35, 0x35, 0x35);
    const QColor base(0x2A, 0x2A, 0x2A);
    const QColor text(Qt::white);
    const QColor disabledText(0xA0, 0xA0, 0xA0);
    QPalette palette(window);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::ToolTipBase, QColor(0x20, 0x20, 0x20));
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, disabledText);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, QColor(0xFF, 0x6B, 0x6B));
    // The bevels of frames and sunken panels.
    palette.setColor(QPalette::Light, QColor(0x5A, 0x5A, 0x5A));
    palette.setColor(QPalette::Midlight, QColor(0x48, 0x48, 0x48));
    palette.setColor(QPalette::Mid, QColor(0x26, 0x26, 0x26));
    palette.setColor(QPalette::Dark, QColor(0x1E, 0x1E, 0x1E));
    palette.setColor(QPalette::Shadow, QColor(0x0A, 0x0A, 0x0A));
    palette.setColor(QPalette::Highlight, QColor(0x34, 0x65, 0xA4));
    palette.setColor(QPalette::HighlightedText, text);
    palette.setColor(QPalette::Link, QColor(0x8A, 0xB4, 0xF8));
    palette.setColor(QPalette::LinkVisited, QColor(0xC5, 0x8A, 0xF9));
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText})
        palette.setColor(QPalette::Disabled, role, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x50, 0x50, 0x50));
    return palette;
}

void ApplyDarkPalette(bool dark) {
    std::optional<StartLook>& start = StartLookWhileDark();
    if (dark == start.has_value()) return;
    if (dark) {
        start = StartLook{QApplication::palette(), QApplication::style()->name()};
        // Fusion's edges are too faint on a dark window; this draws them anew.
        QApplication::setStyle(
            new ControlEdgesStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
        QApplication::setPalette(DarkFusionPalette());
    } else {
        QApplication::setStyle(start->style);
        QApplication::setPalette(start->palette);
        start.reset();
    }
    const QPalette light = LightPalette();
    for (QWidget* widget : QApplication::allWidgets())
        if (widget->property(kLightPage).toBool()) widget->setPalette(light);
}

bool DarkPaletteInForce() { return StartLookWhileDark().has_value(); }

void KeepPageLight(QWidget& page) {
    page.setProperty(kLightPage, true);
    if (DarkPaletteInForce()) page.setPalette(LightPalette());
}

}  // namespace tryngo
