// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The ends of the process other than its window closing: the desktop session ending (the
// session manager's requests) and SIGTERM or SIGHUP. Each is told as a signal, for the game in
// progress to be kept; after SIGTERM or SIGHUP the program then ends as closing would.

#include <QObject>

namespace tryngo {

class ProcessEnd : public QObject {
    Q_OBJECT

public:
    // Listens from now on; made once the application object exists. SIGTERM and SIGHUP are
    // told to the ProcessEnd made last.
    explicit ProcessEnd(QObject* parent = nullptr);

signals:
    // The session manager asks to save before the session ends: closing is to ask nothing.
    void SessionEnding();
    // SIGTERM or SIGHUP: what is to be kept is kept now; the event loop ends once this returns.
    void Signalled();

private:
    static void InstallSignalHandlers();
    static void SignalArrived();
};

}  // namespace tryngo
