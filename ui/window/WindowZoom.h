// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The size of the main window's client area: the zoom step in force, full
// screen, and the table, button, backdrop and status bar laid out for them; and
// the View menu's commands that change them. Keyboard play and screen readers
// read the table's layout here.

#include <QObject>
#include <QRect>
#include <functional>
#include <optional>

#include "TableLayout.h"

class QAction;
class QMainWindow;
class QShortcut;
class QWidget;

namespace tryngo {

class Commands;
class StatusBar;
class TablePainter;
class TableView;

class WindowZoom : public QObject {
    Q_OBJECT

public:
    // availableArea gives the screen's available area the zoom must fit in.
    WindowZoom(QMainWindow& window, QWidget& client, QWidget& backdrop, TableView& table,
               StatusBar& statusBar, TablePainter& painter, std::function<QRect()> availableArea);

    // Puts the zoom steps and full screen in the View menu, with Escape to leave full screen;
    // they follow the zoom from then on.
    void AddCommands(Commands& commands);

    // The zoom in force, in percent: one of kZoomSteps. Full screen keeps it
    // for the window it returns to.
    int Zoom() const { return zoom_; }
    // The largest zoom step the screen's available area can show the designed
    // window at.
    int LargestZoom() const;
    const TableLayout& Layout() const { return layout_; }
    // Full screen, or maximized by a platform that offers it whatever the
    // window asks (Qt's own window decoration on Wayland): the window takes the
    // size it is given, and the table is the largest that fits in it.
    bool Spread() const;

    // Starts at a stored zoom: one the screen cannot show, or none, is not kept.
    void Start(int storedZoom);
    void SetZoom(int zoom);
    // One step up (1) or down (-1).
    void StepZoom(int direction);
    void SetFullScreen(bool on);
    // The window's state changed from oldState (full screen, maximized).
    void FollowWindowState(Qt::WindowStates oldState);
    // The slots the table shows (SlotsInUse): a wider table widens the
    // window, at the zoom in force or, where the screen is too small for
    // that, at the largest step it can show.
    void SetSlots(int slotCount);
    // The table at the zoom in force, or in full screen as large as fits,
    // centred; the menu and the status bar keep their size.
    void LayOutClient();

signals:
    // The player chose another zoom, to be kept for the next run.
    void Zoomed(int zoom);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The View menu's items follow the zoom, full screen and the largest step.
    void FollowCommands();
    static bool FixedSizeWindow();
    void ReleaseFixedSize();
    int LargestZoomFor(int slotCount) const;
    // A window grown past the screen's edge comes back onto it.
    void KeepOnScreen();

    QMainWindow& window_;
    QWidget& client_;
    QWidget& backdrop_;
    TableView& table_;
    StatusBar& statusBar_;
    TablePainter& painter_;
    std::function<QRect()> availableArea_;
    TableLayout layout_;
    int zoom_ = 100;
    int slots_ = kSlotCount;
    QAction* zoomIn_ = nullptr;
    QAction* zoomOut_ = nullptr;
    QAction* actualSize_ = nullptr;
    QAction* fullScreen_ = nullptr;
    QShortcut* leaveFullScreen_ = nullptr;
    // Where the window's client area stood before full screen.
    std::optional<QPoint> normalPlace_;
};

}  // namespace tryngo
