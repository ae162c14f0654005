// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The automatic pause: with AutoPause on, the game pauses while another window
// of the program is open or none of its windows is active. It watches every
// window of the program through the application's events, and so also tells
// the main window when the player comes to it from within the program.

#include <QObject>
#include <QPointer>

class QTimer;
class QWidget;

namespace tryngo {

class GamePlay;
class SettingsService;

class AutoPause : public QObject {
    Q_OBJECT

public:
    // Works the pause out afresh when the AutoPause setting changes.
    AutoPause(QWidget& window, const SettingsService& settings, GamePlay& play);
    ~AutoPause() override;

    // Works the pause out afresh; changing is a window showing (shown) or
    // hiding at this moment.
    void Follow(const QWidget* changing = nullptr, bool shown = false);

    // While one lives, the boxes that open are part of play (a found KWINK, a
    // wrong group, the refusal of "Add cards", a question of the game): they
    // pause nothing, so the cards stay in view and the clock runs on under
    // them as it always did. A clock stopped over cards in view would be time
    // to search for free.
    class PlayBoxes {
    public:
        explicit PlayBoxes(AutoPause* pause);
        ~PlayBoxes();
        PlayBoxes(const PlayBoxes&) = delete;
        PlayBoxes& operator=(const PlayBoxes&) = delete;

    private:
        QPointer<AutoPause> pause_;
    };

signals:
    // The main window became active for the first time, or from another
    // window of the program; coming back from another program is no such thing.
    void WindowActivated(bool first);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The same a moment later: focus passing between windows leaves none
    // active for an instant, which is no absence of the player.
    void FollowSoon();

    QWidget& window_;
    const SettingsService& settings_;
    GamePlay& play_;
    QTimer* awayCheck_ = nullptr;
    bool activatedBefore_ = false;
    int playBoxScopes_ = 0;
    QPointer<QWidget> lastActiveWindow_;
};

}  // namespace tryngo
