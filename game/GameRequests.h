// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the game play must ask of the window it runs in: boxes the player
// answers or closes, and the beep. The game names what the box is about; the
// window words it in the language in force. News of the game goes to its
// listeners (GameEvents.h). Tests use a recording fake.

namespace tryngo {

// A box the player only closes.
enum class GameNotice {
    KwinkFound,      // the three cards selected form a KWINK
    NotAKwink,       // they do not
    CannotAddCards,  // "&Add cards" was pressed while a KWINK lies on the table
};

// A question the player answers Yes or No.
enum class GameQuestion {
    AbandonGame,  // a new game or closing the window would end the game in progress
    DealAgain,    // no KWINK is left: another deal?
};

class GameRequests {
public:
    virtual ~GameRequests() = default;

    // Modal; returns when the player has closed the box.
    virtual void Show(GameNotice notice) = 0;
    // Modal; true only when the player answered Yes.
    virtual bool Ask(GameQuestion question) = 0;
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
