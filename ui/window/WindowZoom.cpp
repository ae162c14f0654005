// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowZoom.h"

#include <QAction>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QShortcut>
#include <algorithm>
#include <utility>

#include "Commands.h"
#include "StatusBar.h"
#include "TablePainter.h"
#include "TableView.h"
#include "WindowPlacement.h"
#include "ZoomSteps.h"

namespace tryngo {

WindowZoom::WindowZoom(QMainWindow& window, QWidget& client, QWidget& backdrop, TableView& table,
                       StatusBar& statusBar, TablePainter& painter,
                       std::function<QRect()> availableArea)
    : QObject(&window),
      window_(window),
      client_(client),
      backdrop_(backdrop),
      table_(table),
      statusBar_(statusBar),
      painter_(painter),
      availableArea_(std::move(availableArea)),
      layout_(painter.Layout()) {
    // In full screen the table follows the client area's size.
    client_.installEventFilter(this);
}

void WindowZoom::AddCommands(Commands& commands) {
    constexpr const char* kWindow = "tryngo::MainWindow";
    zoomIn_ = &commands.Add({.id = "zoomIn",
                             .place = kViewZoom,
                             .context = kWindow,
                             .text = QT_TRANSLATE_NOOP("tryngo::MainWindow", "Zoom &in"),
                             .keys = {Qt::CTRL | Qt::Key_Plus, Qt::CTRL | Qt::Key_Equal},
                             .run = [this](bool) { StepZoom(1); },
                             .receiver = this});
    zoomOut_ = &commands.Add({.id = "zoomOut",
                              .place = kViewZoom,
                              .context = kWindow,
                              .text = QT_TRANSLATE_NOOP("tryngo::MainWindow", "Zoom &out"),
                              .keys = {Qt::CTRL | Qt::Key_Minus},
                              .run = [this](bool) { StepZoom(-1); },
                              .receiver = this});
    actualSize_ = &commands.Add({.id = "actualSize",
                                 .place = kViewZoom,
                                 .context = kWindow,
                                 .text = QT_TRANSLATE_NOOP("tryngo::MainWindow", "&Actual size"),
                                 .keys = {Qt::CTRL | Qt::Key_0},
                                 .run = [this](bool) { SetZoom(kActualSize); },
                                 .receiver = this});
    fullScreen_ = &commands.Add({.id = "fullScreen",
                                 .place = kViewZoom,
                                 .context = kWindow,
                                 .text = QT_TRANSLATE_NOOP("tryngo::MainWindow", "&Full screen"),
                                 .keys = {Qt::Key_F11},
                                 .run = [this](bool) { SetFullScreen(!window_.isFullScreen()); },
                                 .checkable = true,
                                 .receiver = this});
    // Escape leaves full screen too; only there is it taken from the window.
    leaveFullScreen_ = new QShortcut(QKeySequence(Qt::Key_Escape), &window_);
    leaveFullScreen_->setEnabled(false);
    connect(leaveFullScreen_, &QShortcut::activated, this, [this] { SetFullScreen(false); });
    FollowCommands();
}

void WindowZoom::FollowCommands() {
    if (!zoomIn_) return;
    const bool full = Spread();
    zoomIn_->setEnabled(!full && NextZoom(zoom_, 1, LargestZoom()) != zoom_);
    zoomOut_->setEnabled(!full && zoom_ > kActualSize);
    actualSize_->setEnabled(!full && zoom_ != kActualSize);
    fullScreen_->setChecked(window_.isFullScreen());
    leaveFullScreen_->setEnabled(window_.isFullScreen());
}

int WindowZoom::LargestZoom() const { return LargestZoomFor(kSlotCount); }

int WindowZoom::LargestZoomFor(int slotCount) const {
    // What does not zoom: the frame, the menu bar and the status bar.
    const QMargins frame = FrameMargins(window_);
    const QSize chrome(
        frame.left() + frame.right(),
        frame.top() + frame.bottom() + window_.menuBar()->sizeHint().height() + StatusBar::kHeight);
    return LargestFittingZoom(availableArea_().size(), chrome, slotCount);
}

bool WindowZoom::Spread() const { return window_.isFullScreen() || window_.isMaximized(); }

// Only on Wayland is the window's size left open upwards: there a maximize
// that could not be followed would end the program (the compositor insists on
// its size), and Qt's decoration offers one whatever the flags say.
bool WindowZoom::FixedSizeWindow() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void WindowZoom::ReleaseFixedSize() {
    window_.layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    client_.setMinimumSize(0, 0);
    client_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window_.setMinimumSize(0, 0);
    window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void WindowZoom::Start(int storedZoom) {
    zoom_ = StartingZoom(storedZoom, LargestZoom());
    LayOutClient();
}

void WindowZoom::StepZoom(int direction) { SetZoom(NextZoom(zoom_, direction, LargestZoom())); }

void WindowZoom::SetZoom(int zoom) {
    if (Spread()) return;
    zoom = std::min(zoom, LargestZoom());
    if (zoom == zoom_) return;
    zoom_ = zoom;
    LayOutClient();
    KeepOnScreen();
    emit Zoomed(zoom_);
}

void WindowZoom::SetSlots(int slotCount) {
    if (slotCount == slots_) return;
    slots_ = slotCount;
    LayOutClient();
    if (!Spread()) KeepOnScreen();
}

void WindowZoom::KeepOnScreen() {
    const QRect area = availableArea_();
    const QRect frame = window_.frameGeometry();
    const QPoint inside(
        std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width())),
        std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height())));
    if (inside != frame.topLeft()) window_.move(window_.pos() + (inside - frame.topLeft()));
}

void WindowZoom::SetFullScreen(bool on) {
    if (on == window_.isFullScreen()) return;
    if (on) {
        // The window is fixed in size only while it is a window. Its geometry
        // is left alone, and its place kept: the window comes back there.
        normalPlace_ = window_.geometry().topLeft();
        ReleaseFixedSize();
        window_.showFullScreen();
    } else {
        window_.showNormal();
    }
    LayOutClient();
}

void WindowZoom::FollowWindowState(Qt::WindowStates oldState) {
    if (!((oldState ^ window_.windowState()) & (Qt::WindowFullScreen | Qt::WindowMaximized)))
        return;
    if (Spread()) ReleaseFixedSize();
    LayOutClient();
    // Laid out to its size again while still where full screen put it, the
    // window would stay there: it goes back to its place. Its frame is not
    // known again yet, so the place is that of its client area.
    if ((oldState & Qt::WindowFullScreen) && !window_.isFullScreen() && normalPlace_)
        window_.setGeometry(QRect(*normalPlace_, window_.size()));
}

void WindowZoom::LayOutClient() {
    const bool full = Spread();
    QSize area;
    // The designed table keeps the zoom as it is; a wider one is no wider than the screen.
    const int zoom = slots_ > kSlotCount ? std::min(zoom_, LargestZoomFor(slots_)) : zoom_;
    qreal scale = zoom / 100.0;
    if (full) {
        area = QSize(client_.width(), std::max(0, client_.height() - StatusBar::kHeight));
        scale = FittingScale(area, slots_);
    }
    if (scale != layout_.Scale() || slots_ != layout_.Slots()) {
        layout_ = TableLayout(scale, slots_);
        // The back buffer is made anew at the new size, and drawn.
        painter_.SetLayout(layout_);
        painter_.PaintTable();
    }
    const QSize table = layout_.TableSize();
    QPoint at(0, 0);
    if (full) {
        at = QPoint((area.width() - table.width()) / 2, (area.height() - table.height()) / 2);
    } else {
        area = table;
        client_.setFixedSize(table.width(), table.height() + StatusBar::kHeight);
        if (FixedSizeWindow()) {
            window_.layout()->setSizeConstraint(QLayout::SetFixedSize);
        } else {
            window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            window_.layout()->setSizeConstraint(QLayout::SetMinimumSize);
        }
    }
    backdrop_.setGeometry(
        QRect(QPoint(0, 0), full ? area.expandedTo(QSize(client_.width(), 0)) : table));
    table_.Place(at, window_.font());
    const int width = full ? client_.width() : table.width();
    statusBar_.setGeometry(0, area.height(), width, StatusBar::kHeight);
    statusBar_.LayOutPanels();
    if (!full) window_.adjustSize();
    FollowCommands();
}

bool WindowZoom::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &client_ && event->type() == QEvent::Resize && Spread()) LayOutClient();
    return false;
}

}  // namespace tryngo
