// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The desktop's light or dark look and its wish for more contrast, as the XDG
// desktop portal's Settings interface tells them over D-Bus, and what follows
// from them: a dark Fusion palette for every window while the desktop prefers
// dark. Qt 6.4 does not learn the colour scheme itself.

#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QObject>
#include <QPalette>
#include <optional>

#include "TableColorSets.h"

class QDBusVariant;
class QWidget;

namespace tryngo {

// The portal's Settings interface: org.freedesktop.appearance color-scheme
// (0 no preference, 1 prefer dark, 2 prefer light) and contrast (0 no
// preference, 1 higher), asked once without waiting and followed through
// SettingChanged.
class DesktopSettingsPortal : public QObject {
    Q_OBJECT

public:
    // Asks the portal on bus for the whole appearance namespace and returns at
    // once; the appearance is the light default until the answer comes, and
    // stays so without a bus or a portal.
    explicit DesktopSettingsPortal(std::optional<QDBusConnection> bus, QObject* parent = nullptr);

    // The session bus, unless there is none to use: an empty
    // DBUS_SESSION_BUS_ADDRESS, or neither the address nor a bus in
    // XDG_RUNTIME_DIR (no bus is started just to ask).
    static std::optional<QDBusConnection> SessionBus();

    DesktopAppearance Appearance() const { return appearance_; }
    // The first reading is over: answered, refused, or nothing to ask.
    bool Answered() const { return readings_.isEmpty() && !portalToStart_; }

    // Takes the first answer now if it is in, for a window about to show: a
    // portal that was running when asked gets up to waitMs more; for one that
    // was not, nothing waits, and the bus starts it once the event loop runs.
    void TakeAnswerIfIn(int waitMs);

signals:
    void AppearanceChanged(tryngo::DesktopAppearance appearance);

private slots:
    void SettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value);

private:
    // Reads one key, or with an empty key the whole appearance namespace;
    // startPortal lets the bus start a portal that is not running.
    void Ask(const QString& key, bool startPortal = true);
    void Finished(QDBusPendingCallWatcher* reading);
    // Puts a key's value into the appearance; unknown keys and values change nothing.
    void Take(const QString& key, const QVariant& value);

    std::optional<QDBusConnection> bus_;
    DesktopAppearance appearance_;
    // Readings not yet answered, and whether the portal had an owner on the
    // bus before the first one went out.
    QList<QDBusPendingCallWatcher*> readings_;
    QDBusPendingCallWatcher* running_ = nullptr;
    // No portal ran when first asked: the bus is to start one once the window shows.
    bool portalToStart_ = false;
};

// Applies the desktop's look to the application: the dark palette while the
// desktop prefers dark, and the palette and style of the start otherwise, so
// a light desktop sees every pixel as it always was.
class DesktopScheme : public QObject {
    Q_OBJECT

public:
    explicit DesktopScheme(QObject* parent = nullptr);
    DesktopScheme(std::optional<QDBusConnection> bus, QObject* parent);

    DesktopAppearance Appearance() const { return portal_->Appearance(); }
    // See DesktopSettingsPortal::TakeAnswerIfIn.
    void TakeAnswerIfIn(int waitMs) { portal_->TakeAnswerIfIn(waitMs); }

signals:
    // After the palette has followed.
    void Changed(tryngo::DesktopAppearance appearance);

private:
    void Follow(DesktopAppearance appearance);

    DesktopSettingsPortal* portal_;
};

// The Fusion style's colours for a dark desktop: every text at least 4.5:1
// on its ground, disabled ones included.
QPalette DarkFusionPalette();

// Dark windows or not, for the whole application.
void ApplyDarkPalette(bool dark);
bool DarkPaletteInForce();

// A page whose own colours are made for a light ground (the help text) keeps
// the light palette of the start while the windows are dark.
void KeepPageLight(QWidget& page);

}  // namespace tryngo
