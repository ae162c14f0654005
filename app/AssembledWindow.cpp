// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AssembledWindow.h"

#include <QDate>
#include <QScreen>
#include <string_view>
#include <utility>

#include "AutoPause.h"
#include "DesktopScheme.h"
#include "GameKeeping.h"
#include "ProcessEnd.h"
#include "Random.h"
#include "ResultSharing.h"
#include "ScreenReaderNews.h"
#include "SettingsFiles.h"
#include "StatusBar.h"
#include "TableAccessibility.h"
#include "TableKeyboard.h"
#include "TableView.h"
#include "WindowPlacement.h"
#include "WindowZoom.h"

namespace tryngo {

AssembledWindow::AssembledWindow(const QString& settingsPath, std::function<QRect()> availableArea)
    : AssembledWindow(settingsPath, std::move(availableArea), nullptr, nullptr) {}

AssembledWindow::AssembledWindow(DesktopScheme& desktop, ProcessEnd& processEnd)
    : AssembledWindow(QString(), {}, &desktop, &processEnd) {}

AssembledWindow::AssembledWindow(const QString& settingsPath, ProcessEnd& processEnd)
    : AssembledWindow(settingsPath, {}, nullptr, &processEnd) {}

// Make the game and its records, whose boxes go to the player as soon as the rooms they go
// with are made. Then the phases, each relying on the ones before it.
AssembledWindow::AssembledWindow(const QString& settingsPath, std::function<QRect()> availableArea,
                                 DesktopScheme* desktop, ProcessEnd* processEnd)
    : settings_(settingsPath),
      play_(settings_.Record(), boxes_, Random::Shared()),
      painter_(settings_.Record(), figures_, play_.State()),
      records_([this] { return settings_.RecordsPlace(); }),
      recorder_(play_.State(), settings_.Record(), boxes_, records_) {
    MakeRooms(std::move(availableArea), desktop);
    ReadSettings();
    ConnectListeners(processEnd);
    AddFeatureCommands();
    RestoreWindow();
}

// The game and its records go before the window's widgets do: whatever of the rooms reads them
// lets go first.
AssembledWindow::~AssembledWindow() {
    Unseat();
    // Boxes closing from here on are no news to a game that goes.
    delete autoPause_;
    // Keyboard play and the screen readers read the game state, which goes
    // before the widgets do (and hiding them moves the keyboard focus).
    play_.RemoveListener(*accessibility_);
    play_.RemoveListener(*keyboard_);
    delete keyboard_;
    play_.RemoveListener(*statusBar_);
    play_.RemoveListener(*news_);
    // The kept game's last writes land before the records go.
    play_.SetNewGameGuard(nullptr);
    play_.RemoveListener(*keeping_);
    recorder_.SetKeeper(nullptr);
}

// Make the window's rooms: the table, its "Add cards" button and the status bar in the order
// Tab goes through them, the news, the zoom that lays them out; the features, not yet heard.
// Seated, the window lays the client area out in the language in force.
void AssembledWindow::MakeRooms(std::function<QRect()> availableArea, DesktopScheme* desktop) {
    if (!availableArea)
        availableArea = [this] {
            const QScreen* screen = this->screen();
            return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
        };
    table_ = new TableView(painter_, &Client());
    statusBar_ = new StatusBar(play_.State(), &Client());
    news_ = new ScreenReaderNews(statusBar_->Notice(), play_.State(), settings_.Record(), this);
    boxes_.SetNews(news_);
    zoom_ = new WindowZoom(*this, Client(), Backdrop(), *table_, *statusBar_, painter_,
                           std::move(availableArea));
    // The View menu is the zoom's: its items follow the zoom from the first layout on.
    zoom_->AddCommands(MenuCommands());
    Seat({.settings = settings_,
          .play = play_,
          .painter = painter_,
          .records = records_,
          .table = *table_,
          .statusBar = *statusBar_,
          .news = *news_,
          .zoom = *zoom_});
    desktop_ = desktop ? desktop : new DesktopScheme(this);
    sharing_ = new ResultSharing([this] { return recorder_.RecordOfGame(true); },
                                 [this](DealNumber deal) { play_.PlayDeal(deal); },
                                 &QDate::currentDate, this);
    boxes_.SetSharing(sharing_);
    keeping_ = std::make_unique<GameKeeping>(play_, settings_, records_,
                                             [this] { return settings_.RecordsPlace(); });
    SeatKeeping(*keeping_);
}

// Read the settings and show them: before anything follows their changes, so that reading
// them is no change to follow.
void AssembledWindow::ReadSettings() {
    LoadSettingsTold(settings_);
    settings_.FollowDesktop(desktop_->Appearance());
    // A zoom the screen cannot show, or no zoom at all, is not kept: the next zoom step
    // writes the one in force.
    zoom_->Start(settings_.Record().Zoom);
    RebuildFigureBitmaps(figures_, settings_.Record());
    TakeOnSettings();
    TellSettingFailures(settings_);
    // The figures are drawn afresh before the window, which repaints with them, hears of a
    // changed colour.
    connect(&settings_, &SettingsService::Changed, this, [this](Setting setting) {
        if (SettingRowOf(setting).section != std::string_view(kColorsSection)) return;
        if (setting == Setting::FollowDesktop) settings_.FollowDesktop(desktop_->Appearance());
        RebuildFigureBitmaps(figures_, settings_.Record());
    });
    connect(&settings_, &SettingsService::Changed, this, &AssembledWindow::FollowSetting);
    connect(desktop_, &DesktopScheme::Changed, this, [this](DesktopAppearance appearance) {
        settings_.FollowDesktop(appearance);
        PaintTable();
    });
}

// Connect the listeners in their order. The window paints first, so that the status bar,
// the news, keyboard play and screen readers meet the new picture; the records hear after
// them, and what stands on a recorded game (its result to share, the game kept on disk)
// hears last.
void AssembledWindow::ConnectListeners(ProcessEnd* processEnd) {
    play_.AddListener(*this);
    play_.AddListener(*statusBar_);
    play_.AddListener(*news_);
    // The table takes the arrow keys, Space and Enter; Tab still leads on to
    // "&Add cards" and Alt still opens the menu.
    table_->setFocusPolicy(Qt::StrongFocus);
    // A key toggles a slot exactly as a completed click does.
    const auto toggle = [this](int slot) { play_.ToggleSlot(slot); };
    keyboard_ = new TableKeyboard(*table_, play_.State(), zoom_->Layout(), toggle);
    play_.AddListener(*keyboard_);
    accessibility_ = new TableAccessibility(*keyboard_, play_.State(), settings_.Record(), toggle);
    play_.AddListener(*accessibility_);
    connect(accessibility_, &TableAccessibility::News, news_, &ScreenReaderNews::TellNow);
    connect(this, &MainWindow::TableChanged, keyboard_, &TableKeyboard::TableChanged);
    play_.AddListener(recorder_);
    play_.AddListener(*sharing_);
    play_.AddListener(*keeping_);
    play_.SetNewGameGuard(keeping_.get());
    recorder_.SetKeeper(&keeping_->Keeper());
    connect(sharing_, &ResultSharing::Notice, this, &MainWindow::ShowNotice);
    connect(keeping_.get(), &GameKeeping::News, news_, &ScreenReaderNews::Tell);
    connect(keeping_.get(), &GameKeeping::Notice, this, &MainWindow::ShowNotice);
    // The process's end keeps the game too; heard before the kept game is looked at, as the
    // start's boxes may already wait through a logout.
    if (processEnd) {
        connect(processEnd, &ProcessEnd::SessionEnding, keeping_.get(),
                &GameKeeping::SessionEnding);
        connect(processEnd, &ProcessEnd::Signalled, keeping_.get(), &GameKeeping::KeepNow);
    }
}

// Add the features' commands to the window's menus: the deal of the day and "Copy result",
// then "Continue last game", after the window's own ways to start a game. Their items follow
// the settings read above from now on.
void AssembledWindow::AddFeatureCommands() {
    sharing_->AddCommands(MenuCommands());
    keeping_->AddCommands(MenuCommands());
}

// Restore the window: the game kept on disk comes back now that everyone hears it, and the
// window takes its place on the screen.
void AssembledWindow::RestoreWindow() {
    keeping_->Start();
    CentreOnScreen(*this);
    centredAt_ = pos();
    // Watches the program's windows from now on: the boxes of the start itself are no
    // absence of the player.
    autoPause_ = new AutoPause(*this, settings_, play_);
    boxes_.SetAutoPause(autoPause_);
    connect(autoPause_, &AutoPause::WindowActivated, this, [this](bool first) {
        // Framed by now where the platform frames windows: centred again
        // with the frame, unless the player moved the window already.
        if (first && pos() == centredAt_) CentreOnScreen(*this);
        Activated();
    });
}

ColorSet AssembledWindow::DesktopColorSet() const {
    return ColorSetForDesktop(desktop_->Appearance());
}

}  // namespace tryngo
