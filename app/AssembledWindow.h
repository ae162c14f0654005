// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window with everything it shows and runs: the assembly makes the game and its
// records, makes the window's rooms and seats them in the window, connects the listeners in
// their order, adds the features' commands and brings back the game kept on disk. The program
// and the tests make their window here, so both meet the same one.

#include <QPoint>
#include <QRect>
#include <QString>
#include <functional>
#include <memory>

#include "FigureBitmaps.h"
#include "GameBoxes.h"
#include "GamePlay.h"
#include "GameRecorder.h"
#include "MainWindow.h"
#include "RecordsStore.h"
#include "SettingsService.h"
#include "TableColorSets.h"
#include "TablePainter.h"

namespace tryngo {

class AutoPause;
class DesktopScheme;
class GameKeeping;
class ProcessEnd;
class ResultSharing;
class ScreenReaderNews;
class StatusBar;
class TableAccessibility;
class TableKeyboard;
class TableView;
class WindowZoom;

class AssembledWindow : public MainWindow {
public:
    // settingsPath names the settings file to read and write, and the records file lies
    // beside it; empty means the files beside the executable, worked out afresh each time.
    // availableArea gives the screen's available area the zoom must fit in; empty means the
    // window's own screen.
    explicit AssembledWindow(const QString& settingsPath = QString(),
                             std::function<QRect()> availableArea = {});
    // The start-up's window, with the files beside the executable: desktop, made before this
    // window, tells the desktop's look. The game is kept when processEnd tells the process
    // ends. Both outlive the window.
    AssembledWindow(DesktopScheme& desktop, ProcessEnd& processEnd);
    // The program's window as a process of its own stands in for it, with its files at
    // settingsPath.
    AssembledWindow(const QString& settingsPath, ProcessEnd& processEnd);
    ~AssembledWindow() override;

    // The colour set the desktop's look asks for now.
    ColorSet DesktopColorSet() const;
    // The game in progress kept on disk, and continued.
    GameKeeping& Keeping() { return *keeping_; }

private:
    // Without desktop, the window asks the desktop's look itself; without processEnd, only
    // closing the window ends the game.
    AssembledWindow(const QString& settingsPath, std::function<QRect()> availableArea,
                    DesktopScheme* desktop, ProcessEnd* processEnd);

    // The phases of the assembly, in their order.
    void MakeRooms(std::function<QRect()> availableArea, DesktopScheme* desktop);
    void ReadSettings();
    void ConnectListeners(ProcessEnd* processEnd);
    void AddFeatureCommands();
    void RestoreWindow();

    // The game and its records; the rooms below read them, and they go last.
    SettingsService settings_;
    FigureBitmaps figures_;
    // What the game play and its records ask of the player.
    GameBoxes boxes_;
    GamePlay play_;
    TablePainter painter_;
    RecordsStore records_;
    GameRecorder recorder_;
    // Writes through the records, so it goes before them.
    std::unique_ptr<GameKeeping> keeping_;

    // The rooms: children of the window, which they go with.
    TableView* table_ = nullptr;
    StatusBar* statusBar_ = nullptr;
    ScreenReaderNews* news_ = nullptr;
    WindowZoom* zoom_ = nullptr;
    TableKeyboard* keyboard_ = nullptr;
    // A child of the keyboard.
    TableAccessibility* accessibility_ = nullptr;
    // The deal of the day and "Copy result", in the Game menu.
    ResultSharing* sharing_ = nullptr;
    AutoPause* autoPause_ = nullptr;
    // The desktop's light or dark look; the table follows it when the player chose so.
    DesktopScheme* desktop_ = nullptr;
    QPoint centredAt_;
};

}  // namespace tryngo
