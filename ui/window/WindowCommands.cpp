// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's own commands: its menus, their items in the order they show, their keys and
// the handlers they run. The zoom puts its own in the View menu (WindowZoom), and the feature
// rooms add theirs to the Game menu's sections (ResultSharing, GameKeeping).

#include <QAction>

#include "MainWindow.h"

namespace tryngo {

void MainWindow::AddCommands() {
    constexpr const char* kWindow = "tryngo::MainWindow";
    commands_.AddMenu(Menu::Game, kWindow, QT_TRANSLATE_NOOP("tryngo::MainWindow", "&Game"), 4);
    commands_.AddMenu(Menu::View, kWindow, QT_TRANSLATE_NOOP("tryngo::MainWindow", "&View"), 1);
    commands_.AddMenu(Menu::Help, kWindow, QT_TRANSLATE_NOOP("tryngo::MainWindow", "&Help"), 1);
    const auto run = [this](void (MainWindow::*handler)()) {
        return [this, handler](bool) { (this->*handler)(); };
    };
    // kept: where the window keeps the item it enables or checks.
    const struct Row {
        Command command;
        QAction* MainWindow::*kept = nullptr;
    } rows[] = {
        // The keys every desktop's games have; the menu shows the first.
        {{.id = "newGame",
          .place = kGameDeals,
          .context = kWindow,
          .text = QT_TRANSLATE_NOOP("tryngo::MainWindow", "&New game"),
          .keys = {Qt::CTRL | Qt::Key_N, Qt::Key_F2},
          .run = run(&MainWindow::NewGame)}},
        // Nothing to restart before the first deal.
        {{.id = "restartDeal",
          .place = kGameDeals,
          .context = kWindow,
          .text = QT_TRANSLATE_NOOP("tryngo::MainWindow", "&Restart deal"),
          .run = run(&MainWindow::RestartDeal),
          .enabled = false},
         &MainWindow::restartDealAction_},
        {{.id = "dealNumber",
          .place = kGameDeals,
          .context = kWindow,
          .text = QT_TRANSLATE_NOOP("tryngo::MainWindow", "&Deal number…"),
          .run = run(&MainWindow::PlayDealNumber)}},
        {{.id = "pause",
          .place = kGamePause,
          .context = kWindow,
          .text = QT_TRANSLATE_NOOP("tryngo::MainWindow", "&Pause"),
          .keys = {Qt::Key_P, Qt::Key_Pause},
          .run = run(&MainWindow::TogglePause),
          .checkable = true,
          .enabled = false},
         &MainWindow::pauseAction_},
        {{.id = "autoPause",
          .place = kGamePause,
          .context = kWindow,
          .text = QT_TRANSLATE_NOOP("tryngo::MainWindow", "Pause &automatically"),
          .run = [this](bool on) { SetAutoPause(on); },
          .checkable = true},
         &MainWindow::autoPauseAction_},
        {{.id = "options",
          .place = kGameSettings,
          .context = kWindow,
          .text = QT_TRANSLATE_NOOP("tryngo::MainWindow", "&Options"),
          .run = run(&MainWindow::ShowOptions)}},
        {{.id = "statistics",
          .place = kGameSettings,
          .context = kWindow,
          .text = QT_TRANSLATE_NOOP("tryngo::MainWindow", "S&tatistics"),
          .run = run(&MainWindow::ShowStatistics)}},
        {{.id = "exit",
          .place = kGameExit,
          .context = kWindow,
          .text = QT_TRANSLATE_NOOP("tryngo::MainWindow", "&Exit"),
          .keys = {Qt::CTRL | Qt::Key_Q},
          .run = run(&MainWindow::Quit)}},
        {{.id = "help",
          .place = kHelpPages,
          .context = kWindow,
          .text = QT_TRANSLATE_NOOP("tryngo::MainWindow", "&Help"),
          .keys = {Qt::Key_F1},
          .run = run(&MainWindow::ShowHelp)}},
        {{.id = "about",
          .place = kHelpPages,
          .context = kWindow,
          .text = QT_TRANSLATE_NOOP("tryngo::MainWindow", "&About"),
          .run = run(&MainWindow::ShowAbout)}},
        // What the program does beyond the rules, after the designed items.
        {{.id = "keysAndFeatures",
          .place = kHelpPages,
          .context = kWindow,
          .text = QT_TRANSLATE_NOOP("tryngo::MainWindow", "&Keys and features"),
          .run = run(&MainWindow::ShowFeatures)}},
    };
    for (const Row& row : rows) {
        QAction& action = commands_.Add(row.command);
        if (row.kept) this->*row.kept = &action;
    }
}

}  // namespace tryngo
