// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window: the menus, the table and the status bar. It shows what the game play
// tells, routes the player's commands, clicks and keys to it; it
// holds no game rule. It makes only its frame and its own commands: the game and the rooms it
// shows are made and seated by the assembly (AssembledWindow, in app/).

#include <QMainWindow>
#include <QString>
#include <functional>

#include "Commands.h"
#include "GameEvents.h"
#include "GamePlay.h"
#include "GameState.h"
#include "RecordsStore.h"
#include "SettingsRecord.h"
#include "SettingsService.h"
#include "StatusBar.h"
#include "TableLayout.h"
#include "TablePainter.h"
#include "WindowDialogs.h"

class QAction;
class QTimer;

namespace tryngo {
class GameKeeping;
class ScreenReaderNews;
class TableView;
class WindowZoom;

class MainWindow : public QMainWindow, public GameListener {
    Q_OBJECT

public:
    static constexpr int kStatusBarHeight = StatusBar::kHeight;
    static constexpr int kPanelCount = StatusBar::kPanelCount;

    ~MainWindow() override;

    // The dialogs the menu commands show; see WindowDialogs.
    using DialogMakers = WindowDialogs::Makers;
    void SetDialogs(DialogMakers makers) { dialogs_.SetMakers(std::move(makers)); }

    // The settings in force, and the one place that changes them: the table, the menus and
    // the file follow every change.
    const SettingsRecord& Settings() const { return settings_->Record(); }
    SettingsService& ChangeSettings() { return *settings_; }
    // The game play owns the game's state; the window only reads it.
    const GameState& State() const { return play_->State(); }
    GamePlay& Play() { return *play_; }
    // The records of played games, read only when they are needed.
    RecordsStore& Records() { return *records_; }
    // The menus' commands, where the feature rooms add theirs.
    Commands& MenuCommands() { return commands_; }
    // A new game of deal (1 to 4294967295), asking first in a game; false
    // when nothing was dealt.
    bool PlayDeal(std::uint32_t deal) { return play_->PlayDeal(deal); }

    // What the game play tells the window itself: the picture, the menu items
    // and the timer; the status bar, the news and keyboard play hear it too.
    void Dealt() override;
    void SelectionChanged(int slot, bool selected) override;
    void KwinkFound(const FoundKwink& kwink) override;
    void Missed(const SlotGroup& group) override;
    void CardsAdded(const SlotGroup& group) override;
    void ClockChanged(ClockChange change) override;
    void GameEnded() override;
    void GamePaused() override;
    void GameResumed() override;
    void AddCardsChanged(bool offered) override;

    // The slot whose card box strictly contains (x, y), among those that hold a card; 0 for none.
    int SlotAtPoint(int x, int y) const;
    void PaintSlot(int slot) { painter_->PaintSlot(slot); }
    void PaintSelectionFrame(int slot, bool erase) { painter_->PaintSelectionFrame(slot, erase); }
    // Takes on BackgroundColor and repaints every slot, for a table
    // that changed outside the game play (the colours, say): keyboard play and
    // screen readers look at it afresh too (TableChanged).
    void PaintTable();
    void UpdateStatusBar() { statusBar_->ShowCounts(); }
    void SetGameTimer(bool on);
    void SetAddCardsVisible(bool visible);
    void ClearHintPanel() { statusBar_->ClearHint(); }
    // Tells the player something in passing: in the status bar, and to screen readers.
    void ShowNotice(const QString& text);

    QString StatusPanelText(int panel) const { return statusBar_->PanelText(panel); }
    bool GameTimerActive() const;
    const TablePainter& Painter() const { return *painter_; }
    QWidget* TableWidget() const;
    const TableLayout& Layout() const;

    // The zoom in force, in percent: one of kZoomSteps. Full screen keeps it
    // for the window it returns to.
    int Zoom() const;
    // The largest zoom step the screen's available area can show the window at.
    int LargestZoom() const;

    // The height of the primary screen, asked at every activation; tests replace it.
    void SetScreenHeightSource(std::function<int()> screenHeight);

    // Puts every window text into the language in force.
    void RetranslateUi();

signals:
    // The table changed outside the game play: keyboard play looks at it afresh.
    void TableChanged();

public slots:
    void NewGame();
    void RestartDeal();
    void PlayDealNumber();
    // The player's pause, from the menu, P or the Pause key.
    void TogglePause();
    // Turns AutoPause on or off and saves it.
    void SetAutoPause(bool on);
    void ShowOptions();
    void ShowStatistics();
    void Quit();
    void ShowHelp();
    void ShowAbout();
    // Help -> "Keys and features": what the program does beyond the rules.
    void ShowFeatures();
    void AddCards();
    // The game timer's second.
    void Tick();
    // The player came to the window.
    void Activated();
    void Minimized();
    void Restored();

protected:
    // The frame: the menus with the window's own commands, the client area and its backdrop,
    // the game timer. Nothing shows before the assembly has seated the rest.
    MainWindow();

    // The game the window shows and routes to, and the rooms it lays out; all outlive it.
    struct Seating {
        SettingsService& settings;
        GamePlay& play;
        TablePainter& painter;
        RecordsStore& records;
        TableView& table;
        StatusBar& statusBar;
        ScreenReaderNews& news;
        WindowZoom& zoom;
    };
    // Connects the window to the game and the rooms, and lays the client area out.
    void Seat(const Seating& seating);
    // The window as the settings just read have it: colours, menu items, the empty table.
    void TakeOnSettings();
    // The kept game, which closing consults, once it is made.
    void SeatKeeping(GameKeeping& keeping) { keeping_ = &keeping; }
    // Before the rooms go: the window consults none of them any more.
    void Unseat();
    // The table, the menus and the status bar follow a changed setting.
    void FollowSetting(Setting setting);

    QWidget& Client() const { return *client_; }
    QWidget& Backdrop() const { return *backdrop_; }

    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Sees this window exposed: the table is drawn afresh.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The window's own commands, from its table.
    void AddCommands();
    void TablePressed(Qt::MouseButton button, QPoint point);
    void TableReleased(Qt::MouseButton button, QPoint point);
    // The whole table from the game and the settings in force.
    void RepaintTable();
    // The table shows as many slots as its cards need (SlotsInUse); told
    // before anything is painted.
    void FollowSlots();
    // The window's background takes on BackgroundColor.
    void ApplyBackgroundColor();
    // The pause items follow the game: only a game in progress pauses.
    void FollowPauseItems();

    Commands commands_;
    QAction* restartDealAction_ = nullptr;
    QAction* pauseAction_ = nullptr;
    QAction* autoPauseAction_ = nullptr;
    QWidget* client_ = nullptr;
    QWidget* backdrop_ = nullptr;
    QTimer* gameTimer_ = nullptr;
    WindowDialogs dialogs_;

    SettingsService* settings_ = nullptr;
    GamePlay* play_ = nullptr;
    TablePainter* painter_ = nullptr;
    RecordsStore* records_ = nullptr;
    TableView* table_ = nullptr;
    StatusBar* statusBar_ = nullptr;
    ScreenReaderNews* news_ = nullptr;
    WindowZoom* zoom_ = nullptr;
    GameKeeping* keeping_ = nullptr;
    std::function<int()> screenHeight_;
};

}  // namespace tryngo
