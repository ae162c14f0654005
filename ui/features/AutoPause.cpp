// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AutoPause.h"

#include <QApplication>
#include <QApplicationStateChangeEvent>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "GamePlay.h"
#include "SettingsService.h"

namespace tryngo {

namespace {

// Marks a box shown as part of play, for as long as it lives.
constexpr const char* kPlayBox = "tryngoPlayBox";

}  // namespace

AutoPause::AutoPause(QWidget& window, const SettingsService& settings, GamePlay& play)
    : QObject(&window), window_(window), settings_(settings), play_(play) {
    connect(&settings_, &SettingsService::Changed, this, [this](Setting setting) {
        if (setting == Setting::AutoPause) Follow();
    });
    awayCheck_ = new QTimer(this);
    awayCheck_->setSingleShot(true);
    awayCheck_->setInterval(300);
    connect(awayCheck_, &QTimer::timeout, this, [this] { Follow(); });
    // Sees every window of the program become active, show and hide.
    qApp->installEventFilter(this);
}

// Boxes closing from here on are no news to a game that goes.
AutoPause::~AutoPause() { qApp->removeEventFilter(this); }

void AutoPause::Follow(const QWidget* changing, bool shown) {
    bool away = false;
    if (settings_.Record().AutoPause) {
        // The boxes and windows of the program, not its menus or tooltips.
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            if (window == &window_) continue;
            if (window == changing ? !shown : !window->isVisible()) continue;
            if (window->property(kPlayBox).toBool()) continue;
            const Qt::WindowType type = window->windowType();
            if (type == Qt::Window || type == Qt::Dialog || type == Qt::Sheet) away = true;
        }
        // Another program has the focus; a window never yet active counts as present.
        if (activatedBefore_ && !QApplication::activeWindow()) away = true;
    }
    play_.SetAutoPaused(away);
}

void AutoPause::FollowSoon() { awayCheck_->start(); }

AutoPause::PlayBoxes::PlayBoxes(AutoPause* pause) : pause_(pause) {
    if (pause_) ++pause_->playBoxScopes_;
}

AutoPause::PlayBoxes::~PlayBoxes() {
    if (pause_) --pause_->playBoxScopes_;
}

bool AutoPause::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::ApplicationStateChange) {
        // The platform says another program has the focus.
        const auto* change = static_cast<QApplicationStateChangeEvent*>(event);
        if (change->applicationState() != Qt::ApplicationActive) lastActiveWindow_ = nullptr;
        FollowSoon();
        return false;
    }
    if (type != QEvent::WindowActivate && type != QEvent::WindowDeactivate &&
        type != QEvent::Show && type != QEvent::Hide)
        return false;
    if (!watched->isWidgetType() || !static_cast<QWidget*>(watched)->isWindow()) return false;
    auto* window = static_cast<QWidget*>(watched);
    if (type == QEvent::Show || type == QEvent::Hide) {
        // A box opens or closes over the table.
        if (window == &window_) return false;
        if (type == QEvent::Show && playBoxScopes_ > 0) window->setProperty(kPlayBox, true);
        Follow(window, type == QEvent::Show);
        return false;
    }
    // The player is back at once; gone only when no window takes over.
    if (type == QEvent::WindowActivate)
        Follow();
    else
        FollowSoon();
    if (type == QEvent::WindowDeactivate) {
        // No window of the program is active any more: unless the window is
        // closing (the next one is activated a moment later), another
        // program has the focus.
        if (!QApplication::activeWindow() && !window->isHidden()) lastActiveWindow_ = nullptr;
        return false;
    }
    if (window == &window_) {
        const bool first = !activatedBefore_;
        activatedBefore_ = true;
        if (first || (lastActiveWindow_ && lastActiveWindow_ != &window_))
            emit WindowActivated(first);
    }
    lastActiveWindow_ = window;
    return false;
}

}  // namespace tryngo
