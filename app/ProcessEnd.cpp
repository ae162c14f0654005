// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProcessEnd.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QSessionManager>
#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#endif

namespace tryngo {
namespace {

QPointer<ProcessEnd> signalled;
int signalPipe[2] = {-1, -1};

#ifdef Q_OS_UNIX
void OnSignal(int) {
    // Only what a signal handler may do: the event loop takes it from here.
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
    errno = saved;
}
#endif

}  // namespace

ProcessEnd::ProcessEnd(QObject* parent) : QObject(parent) {
#ifndef QT_NO_SESSIONMANAGER
    if (qGuiApp) {
        connect(qGuiApp, &QGuiApplication::commitDataRequest, this,
                [this](QSessionManager&) { emit SessionEnding(); });
        connect(qGuiApp, &QGuiApplication::saveStateRequest, this,
                [this](QSessionManager& manager) {
                    emit SessionEnding();
                    // Back at the next login as a plain start, which continues the kept
                    // game; this start's own arguments (a deal to play) are not repeated.
                    manager.setRestartCommand({QCoreApplication::applicationFilePath(),
                                               QStringLiteral("-session"), manager.sessionId()});
                });
    }
#endif
    InstallSignalHandlers();
    signalled = this;
}

void ProcessEnd::InstallSignalHandlers() {
#ifdef Q_OS_UNIX
    if (signalPipe[0] >= 0 || !QCoreApplication::instance()) return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0) return;
    // Lives as long as the application object.
    auto* notifier =
        new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char byte = 0;
        [[maybe_unused]] const ssize_t read = ::read(signalPipe[0], &byte, 1);
        SignalArrived();
    });
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
#endif
}

void ProcessEnd::SignalArrived() {
    // Ends the program as closing would, but keeps the game rather than asking.
    if (signalled) emit signalled->Signalled();
    QCoreApplication::exit(0);
}

}  // namespace tryngo
