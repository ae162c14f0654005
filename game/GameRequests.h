// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the game play must ask of the window it runs in: boxes the player
// answers or closes, and the beep. News of the game goes to its listeners
// (GameEvents.h). The main window carries these out with real widgets; tests
// use a recording fake.

#include <QString>

namespace tryngo {

class GameRequests {
public:
    virtual ~GameRequests() = default;

    // Modal; returns when the player has closed the box.
    virtual void ShowInformation(const QString& text) = 0;
    // Modal, captioned as an error; returns when the player has closed the box.
    virtual void ShowError(const QString& text) = 0;
    // Modal; true only when the player answered Yes.
    virtual bool Confirm(const QString& text) = 0;
    virtual void Beep() = 0;
};

// Whatever else a new game would end, besides the game in progress: a game kept on disk to
// be continued, say. Asked before every new game, but not when a kept game is continued.
class NewGameGuard {
public:
    virtual ~NewGameGuard() = default;

    // Asks the player when needed; true when the new game may start.
    virtual bool MayStartNewGame() = 0;
};

}  // namespace tryngo
