// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window: the table, the menu, the "&Add cards" button, the status bar
// and the game timer. It routes every event to the game play, shows what the
// game tells its listeners and carries out the game play's requests; it holds
// no game rule itself.

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>
#include <string_view>

#include "FigureBitmaps.h"
#include "GameEvents.h"
#include "GamePlay.h"
#include "GameRecorder.h"
#include "GameRequests.h"
#include "GameState.h"
#include "OptionsHost.h"
#include "RecordsStore.h"
#include "SettingsLocation.h"
#include "SettingsRecord.h"
#include "TableLayout.h"
#include "TablePainter.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QShortcut;
class QTimer;
class TAboutBox;
class TOptiesForm;
class THelpForm;

namespace tryngo {
class DesktopScheme;
class TableKeyboard;
class TableView;
}  // namespace tryngo

class TMainForm : public QMainWindow,
                  public tryngo::GameRequests,
                  public tryngo::GameListener,
                  public OptionsHost {
    Q_OBJECT

public:
    // Below the table, at the same height at every zoom.
    static constexpr int kStatusBarHeight = 22;
    static constexpr int kPanelCount = 5;

    // settingsPath names the settings file to read and write, and the records file lies
    // beside it; empty means the files beside the executable, worked out afresh each time.
    // availableArea gives the screen's available area the zoom must fit in;
    // empty means the window's own screen.
    explicit TMainForm(const QString& settingsPath = QString(), QWidget* parent = nullptr,
                       std::function<QRect()> availableArea = {});
    ~TMainForm() override;

    // The dialogs the menu commands show; created by the start-up after this
    // window and owned there. Any of them may be null (nothing is shown).
    void SetDialogs(TAboutBox* aboutBox, TOptiesForm* optiesForm, THelpForm* helpForm);

    // For the options dialog: the record, the game and the shared drawing.
    tryngo::SettingsRecord& Settings() override { return settings_; }
    void RebuildFigureBitmaps() override;
    bool SaveSettings() override;
    // Writes one setting of the record (its key in the settings file) alone.
    bool SaveSetting(std::string_view key);
    bool SwitchLanguageNow(int language) override;
    tryngo::TableColorSet DesktopColorSet() override;
    tryngo::GameState& State() { return state_; }
    const tryngo::GameState& State() const { return state_; }
    tryngo::GamePlay& Play() { return play_; }
    // The records of played games, read only when they are needed.
    tryngo::RecordsStore& Records() { return records_; }
    // A new game of deal (1 to 4294967295), asking first in a game; false
    // when nothing was dealt.
    bool PlayDeal(std::uint32_t deal);
    // Draws a new hint delay for the current hint speed.
    void RestartHintCountdown();

    // The requests of the game play.
    void ShowInformation(const QString& text) override;
    void ShowError(const QString& text) override;
    bool Confirm(const QString& text) override;
    void Beep() override;

    // What the game play tells.
    void Dealt() override;
    void SelectionChanged(int slot, bool selected) override;
    void KwinkFound(const tryngo::FoundKwink& kwink) override;
    void Missed(const tryngo::SlotGroup& group) override;
    void CardsAdded(const tryngo::SlotGroup& group) override;
    void HintWritten(const QString& line) override;
    void ClockChanged(tryngo::ClockChange change) override;
    void GameEnded() override;
    void GamePaused() override;
    void GameResumed() override;

    // The slot whose card box strictly contains (x, y), among those that hold a card; 0 for none.
    int SlotAtPoint(int x, int y) const;
    void PaintSlot(int slot);
    void PaintSelectionFrame(int slot, bool erase);
    // Takes on BackgroundColor and repaints all fifteen slots, for a table
    // that changed outside the game play (the colours, say): keyboard play and
    // screen readers look at it afresh too.
    void PaintTable();
    void UpdateStatusBar();
    void SetGameTimer(bool on);
    void SetAddCardsVisible(bool visible);
    void ClearHintPanel();

    QString StatusPanelText(int panel) const;
    bool GameTimerActive() const;
    const tryngo::TablePainter& Painter() const { return painter_; }
    QWidget* TableWidget() const;
    const tryngo::TableLayout& Layout() const { return layout_; }

    // The zoom in force, in percent: one of kZoomSteps. Full screen keeps it
    // for the window it returns to.
    int Zoom() const { return zoom_; }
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
    // Watches the activation of every window of the program (FormActivate)
    // and the exposing of this one (FormPaint).
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class tryngo::TableView;

    void FormCreate();
    void BuildWindow();
    void LoadSettings();
    tryngo::SettingsLocation CurrentSettingsLocation() const;
    tryngo::SettingsLocation CurrentRecordsLocation() const;
    // The table at the zoom in force, or in full screen as large as fits,
    // centred; the menu and the status bar keep their size.
    void LayOutClient();
    void SetZoom(int zoom);
    void SetFullScreen(bool on);
    bool Spread() const;
    static bool FixedSizeWindow();
    void ReleaseFixedSize();
    void UpdateViewActions();
    void FormMouseDown(Qt::MouseButton button, int x, int y);
    void FormMouseUp(Qt::MouseButton button, int x, int y);
    // The table's paint event: the whole table into the back buffer, at the
    // screen's pixel ratio, without showing each slot on its own.
    void FormPaint(qreal screenRatio);
    void RepaintTable();
    void SetPanel(int panel, const QString& text);
    QString PlayingTimeText() const;
    // The window's background takes on BackgroundColor.
    void ApplyBackgroundColor();
    // Keyboard play and screen-reader access to the table; they follow the
    // game's events, and TableChanged when the table changed outside the game.
    void SetUpKeyboardPlay();
    void TableChanged();
    // News for screen readers. Pieces told while a handler runs are heard
    // together, in order, once it has returned (or at once by TellNewsNow);
    // old news goes at a new game and at a change of language.
    void TellNews(const QString& text);
    // Cards the game dealt into these slots: heard with the news, by slot.
    void TellNewCards(const tryngo::SlotGroup& group);
    void TellNewsNow();
    void ForgetOldNews();
    // The finds, misses and playing time, as a game ends: heard with the
    // end-of-game question.
    void TellGameResult();
    // The pause items follow the game: only a game in progress pauses.
    void FollowPauseItems();
    // With AutoPause on, the game pauses while another window of the program
    // is open or none of its windows is active. changing is a window showing
    // (shown) or hiding at this moment.
    void FollowAutoPause(const QWidget* changing = nullptr, bool shown = false);
    // The same a moment later: focus passing between windows leaves none
    // active for an instant, which is no absence of the player.
    void FollowAutoPauseSoon();

    QString settingsPath_;
    // The too large settings file is told of once per run.
    bool toldTooLarge_ = false;
    tryngo::SettingsRecord settings_;
    tryngo::FigureBitmaps figures_;
    tryngo::GameState state_;
    // Changes with the zoom; keyboard play and screen readers read it here.
    tryngo::TableLayout layout_;
    int zoom_ = 100;
    tryngo::TablePainter painter_;
    tryngo::GamePlay play_;
    tryngo::RecordsStore records_;
    tryngo::GameRecorder recorder_;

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
    QWidget* client_ = nullptr;
    QWidget* backdrop_ = nullptr;
    tryngo::TableView* table_ = nullptr;
    QPushButton* Button1 = nullptr;
    QWidget* StatusBar1 = nullptr;
    std::array<QLabel*, kPanelCount> panels_{};
    // News for screen readers: a hint, and a found KWINK or a miss when no
    // message box tells of it.
    QLabel* notice_ = nullptr;
    QStringList pendingNews_;
    // Slots the game dealt new cards into since the news was last told.
    QList<int> newCards_;
    bool newsQueued_ = false;
    // Read by screen readers with the next question the game asks.
    QString spokenWithQuestion_;
    QTimer* Timer1 = nullptr;
    QTimer* awayCheck_ = nullptr;
    // What was left of the clock's second when the game paused: resuming goes
    // on from there, so pausing again and again stops no second from passing.
    int secondLeftMs_ = -1;
    tryngo::TableKeyboard* keyboard_ = nullptr;
    // The desktop's light or dark look; the table follows it when the player chose so.
    tryngo::DesktopScheme* desktop_ = nullptr;
    bool formPainting_ = false;

    QPointer<TAboutBox> aboutBox_;
    QPointer<TOptiesForm> optiesForm_;
    QPointer<THelpForm> helpForm_;
    std::function<int()> screenHeight_;
    std::function<QRect()> availableArea_;
    QPoint centredAt_;
    bool activatedBefore_ = false;
    QPointer<QWidget> lastActiveWindow_;
};
