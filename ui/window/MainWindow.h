// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window: it builds the rooms of the window (the table view, the
// status bar, the zoom, the automatic pause, the screen-reader news, the
// settings files), wires them to the game play and owns the menus. It routes
// every event to the game play, and its game boxes carry out the play's
// requests; it holds no game rule itself.

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "FeaturesWindow.h"
#include "FigureBitmaps.h"
#include "GameBoxes.h"
#include "GameEvents.h"
#include "GamePlay.h"
#include "GameRecorder.h"
#include "GameState.h"
#include "RecordsStore.h"
#include "SettingsRecord.h"
#include "SettingsService.h"
#include "StatusBar.h"
#include "TableLayout.h"
#include "TablePainter.h"

class QAction;
class QMenu;
class QPushButton;
class QShortcut;
class QTimer;

namespace tryngo {
class AboutBox;
class AutoPause;
class ResultSharing;
class GameKeeping;
class DesktopScheme;
class HelpWindow;
class OptionsDialog;
class ScreenReaderNews;
class TableAccessibility;
class TableKeyboard;
class TableView;
class WindowZoom;

class MainWindow : public QMainWindow, public GameListener {
    Q_OBJECT

public:
    static constexpr int kStatusBarHeight = StatusBar::kHeight;
    static constexpr int kPanelCount = StatusBar::kPanelCount;

    // settingsPath names the settings file to read and write, and the records file lies
    // beside it; empty means the files beside the executable, worked out afresh each time.
    // availableArea gives the screen's available area the zoom must fit in;
    // empty means the window's own screen.
    explicit MainWindow(const QString& settingsPath = QString(), QWidget* parent = nullptr,
                        std::function<QRect()> availableArea = {});
    // The start-up's window, with the files beside the executable: desktop,
    // made before this window, tells the desktop's look and outlives the window.
    explicit MainWindow(DesktopScheme& desktop);
    ~MainWindow() override;

    // Make the dialogs the menu commands show, each the first time it is asked
    // for, so that none of them holds up the first frame. The start-up's makers
    // build them as children of this window and keep them; an empty maker, or
    // one that gives null, shows nothing.
    struct DialogMakers {
        std::function<AboutBox*()> about;
        std::function<OptionsDialog*()> options;
        std::function<HelpWindow*()> help;
    };
    void SetDialogs(DialogMakers makers);

    // The settings in force, and the one place that changes them: the table, the menus and
    // the file follow every change.
    const SettingsRecord& Settings() const { return settings_.Record(); }
    SettingsService& ChangeSettings() { return settings_; }
    // The colour set the desktop's look asks for now.
    TableColorSet DesktopColorSet() const;
    // The game play owns the game's state; the window only reads it.
    const GameState& State() const { return play_.State(); }
    GamePlay& Play() { return play_; }
    // The records of played games, read only when they are needed.
    RecordsStore& Records() { return records_; }
    // The game in progress kept on disk, and continued.
    GameKeeping& Keeping() { return *keeping_; }
    // A new game of deal (1 to 4294967295), asking first in a game; false
    // when nothing was dealt.
    bool PlayDeal(std::uint32_t deal);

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
    void PaintSlot(int slot);
    void PaintSelectionFrame(int slot, bool erase);
    // Takes on BackgroundColor and repaints every slot, for a table
    // that changed outside the game play (the colours, say): keyboard play and
    // screen readers look at it afresh too.
    void PaintTable();
    void UpdateStatusBar();
    void SetGameTimer(bool on);
    void SetAddCardsVisible(bool visible);
    void ClearHintPanel();
    // Tells the player something in passing: in the status bar, and to screen readers.
    void ShowNotice(const QString& text);

    QString StatusPanelText(int panel) const;
    bool GameTimerActive() const;
    const TablePainter& Painter() const { return painter_; }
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

public slots:
    void Nieuwspel1Click();
    void Opnieuw1Click();
    void Spelnummer1Click();
    // The player's pause, from the menu, P or the Pause key.
    void Pauze1Click();
    // Turns AutoPause on or off and saves it.
    void AutoPauze1Click(bool on);
    void Opties1Click();
    void Statistiek1Click();
    void Afsluiten1Click();
    void Help2Click();
    void Info1Click();
    // Help -> "Keys and features": what the program does beyond the rules.
    void Features1Click();
    void ZoomIn1Click();
    void ZoomOut1Click();
    void ActualSize1Click();
    void FullScreen1Click();
    void Button1Click();
    void Timer1Timer();
    void FormActivate();
    void ApplicationMinimize();
    void ApplicationRestore();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Sees this window exposed: the table is drawn afresh.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Without desktop, the window asks the desktop's look itself.
    MainWindow(const QString& settingsPath, QWidget* parent, std::function<QRect()> availableArea,
               DesktopScheme* desktop);

    void BuildWindow();
    void BuildMenus();
    void FormCreate();
    // What is wrong with a deal number typed in the "Deal number" box; empty
    // when nothing is.
    static QString DealNumberProblem(const QString& typed);
    void UpdateViewActions();
    void FormMouseDown(Qt::MouseButton button, int x, int y);
    void FormMouseUp(Qt::MouseButton button, int x, int y);
    // The whole table from the game and the settings in force.
    void RepaintTable();
    // The table shows as many slots as its cards need (SlotsInUse); told
    // before anything is painted.
    void FollowSlots();
    // The window's background takes on BackgroundColor.
    void ApplyBackgroundColor();
    // Keyboard play and screen-reader access to the table; they follow the
    // game's events, and PaintTable when the table changed outside the game.
    void SetUpKeyboardPlay();
    // The pause items follow the game: only a game in progress pauses.
    void FollowPauseItems();
    // Each menu item with keys, as the menus show it.
    std::vector<MenuKey> MenuKeys() const;
    // The table, the menus and the desktop's colours follow a changed setting.
    void FollowSetting(Setting setting);
    void RebuildFigureBitmaps();

    SettingsService settings_;
    FigureBitmaps figures_;
    // What the game play and its records ask of the player.
    GameBoxes boxes_;
    GamePlay play_;
    TablePainter painter_;
    RecordsStore records_;
    GameRecorder recorder_;
    // The deal of the day and "Copy result", in the Game menu.
    ResultSharing* sharing_ = nullptr;
    std::unique_ptr<GameKeeping> keeping_;

    QMenu* Spel1 = nullptr;
    QAction* Nieuwspel1 = nullptr;
    QAction* Opnieuw1 = nullptr;
    QAction* Spelnummer1 = nullptr;
    QAction* N2 = nullptr;
    QAction* Pauze1 = nullptr;
    QAction* AutoPauze1 = nullptr;
    QAction* N3 = nullptr;
    QAction* Opties1 = nullptr;
    QAction* Statistiek1 = nullptr;
    QAction* N1 = nullptr;
    QAction* Afsluiten1 = nullptr;
    QMenu* Beeld1 = nullptr;
    QAction* Inzoomen1 = nullptr;
    QAction* Uitzoomen1 = nullptr;
    QAction* WareGrootte1 = nullptr;
    QAction* VolledigScherm1 = nullptr;
    QShortcut* leaveFullScreen_ = nullptr;
    QMenu* Help1 = nullptr;
    QAction* Help2 = nullptr;
    QAction* Info1 = nullptr;
    QAction* Features1 = nullptr;
    QWidget* client_ = nullptr;
    QWidget* backdrop_ = nullptr;
    TableView* table_ = nullptr;
    QPushButton* Button1 = nullptr;
    StatusBar* StatusBar1 = nullptr;
    WindowZoom* zoom_ = nullptr;
    ScreenReaderNews* news_ = nullptr;
    AutoPause* autoPause_ = nullptr;
    QTimer* Timer1 = nullptr;
    TableKeyboard* keyboard_ = nullptr;
    // A child of the keyboard.
    TableAccessibility* accessibility_ = nullptr;
    // The desktop's light or dark look; the table follows it when the player chose so.
    DesktopScheme* desktop_ = nullptr;

    DialogMakers dialogMakers_;
    QPointer<AboutBox> aboutBox_;
    QPointer<OptionsDialog> optiesForm_;
    QPointer<HelpWindow> helpForm_;
    std::function<int()> screenHeight_;
    std::function<QRect()> availableArea_;
    QPoint centredAt_;
};

}  // namespace tryngo
