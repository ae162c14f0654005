// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The window's part in keeping a game in progress on disk: it writes the game after every
// find, miss and "&Add cards", every few seconds while the clock runs, when the window closes,
// and when the process is told it ends (the desktop session, SIGTERM or SIGHUP: see
// ProcessEnd in app/); it offers "Continue last game" and the choice "Keep the game on exit".
// The file itself is the GameKeeper's; the game is put back by the game play.

#include <QCoreApplication>
#include <QObject>
#include <functional>

#include "Commands.h"
#include "GameEvents.h"
#include "GameKeeper.h"
#include "GamePlay.h"
#include "RecordsStore.h"
#include "SettingsLocation.h"
#include "SettingsService.h"

class QAction;
class QMenu;
class QTimer;

namespace tryngo {

// Its texts are in the translation context "GameKeeping". It hears the game as a listener and
// guards new games (NewGameGuard); the recorder writes through its Keeper.
class GameKeeping : public QObject, public GameListener, public NewGameGuard {
    Q_OBJECT

public:
    // How often a game whose clock runs is written, besides after every move.
    static constexpr int kSaveIntervalMs = 5000;

    // recordsLocation gives where the records are kept (the game is kept beside them).
    GameKeeping(GamePlay& play, SettingsService& settings, RecordsStore& records,
                std::function<SettingsLocation()> recordsLocation, QObject* parent = nullptr);

    // Puts "Continue last game" with the other ways to start a game, and "Keep the game on
    // exit" beside the other choice of the Game menu.
    void AddCommands(Commands& commands);

    // Looks for a kept game once the window is built: a bad file is set aside with a message,
    // and with "Keep the game on exit" a waiting game is continued at once; otherwise the
    // player is told it waits (Notice).
    void Start();

    // Asked first when the window closes: true when the game in progress was kept, so the
    // window closes without asking to abandon it.
    bool KeepsGameOnClose();

    // "Continue last game": the kept game on the table, paused.
    bool ContinueLastGame();
    void SetKeepOnExit(bool on);
    // Writes the game in progress and waits until it is on disk.
    void KeepNow();
    // The desktop session ends: the game is kept, and closing asks nothing.
    void SessionEnding();

    QAction* ContinueAction() const { return continue_; }
    QAction* KeepOnExitAction() const { return keepOnExit_; }
    GameKeeper& Keeper() { return keeper_; }

    // The message for a kept game that could not be taken.
    static QString SetAsideText(const KeptGameLook& look);
    // What a screen reader hears when a game was continued.
    static QString ContinuedNews(const GameState& state);

    // A new game would abandon a game waiting on disk: only when the player agrees.
    bool MayStartNewGame() override;

    void Dealt() override;
    void KwinkFound(const FoundKwink& kwink) override;
    void Missed(const SlotGroup& group) override;
    void CardsAdded(const SlotGroup& group) override;
    void ClockChanged(ClockChange change) override;
    void GamePaused() override;
    void GameResumed() override;

signals:
    // For screen readers.
    void News(const QString& text);
    // For the player to see in the status bar, and for screen readers.
    void Notice(const QString& text);

private:
    // This start was the session manager's, bringing back the last session.
    static bool RestoredBySession();
    void FollowMenu();
    // "Your last game is waiting: Game → Continue last game", with the menu's own words.
    QString WaitingNotice() const;
    void Keep();
    // Tells the player when the game stops being saved (a full disk) and when it is again.
    void TellHowKept();

    GamePlay& play_;
    SettingsService& settings_;
    GameKeeper keeper_;
    QMenu* gameMenu_ = nullptr;
    QAction* continue_ = nullptr;
    QAction* keepOnExit_ = nullptr;
    QTimer* saveTimer_ = nullptr;
    bool continuing_ = false;
    bool sessionEnding_ = false;
    bool toldNotKept_ = false;
};

}  // namespace tryngo
