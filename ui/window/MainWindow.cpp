// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QWindowStateChangeEvent>
#include <optional>

#include "DailyDeal.h"
#include "DealNumberDialog.h"
#include "GameKeeping.h"
#include "Prompts.h"
#include "ScreenReaderNews.h"
#include "TableView.h"
#include "WindowFont.h"
#include "WindowZoom.h"

namespace tryngo {

namespace {

int PrimaryScreenHeight() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().height() : 768;
}

}  // namespace

MainWindow::MainWindow()
    : commands_(*menuBar()), dialogs_(*this), screenHeight_(PrimaryScreenHeight) {
    setObjectName(QStringLiteral("mainWindow"));
    // Single border: system menu, minimize and close, but no maximize.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFont(WindowFont());
    menuBar()->setObjectName(QStringLiteral("menuBar"));
    // The menu lives inside the window on every desktop, so the client area
    // below it keeps its designed size.
    menuBar()->setNativeMenuBar(false);
    AddCommands();

    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("clientArea"));
    setCentralWidget(client_);
    // The background around the table in full screen, below everything else.
    backdrop_ = new QWidget(client_);
    backdrop_->setObjectName(QStringLiteral("backdrop"));
    backdrop_->setAutoFillBackground(true);

    gameTimer_ = new QTimer(this);
    gameTimer_->setObjectName(QStringLiteral("gameTimer"));
    gameTimer_->setInterval(1000);
    connect(gameTimer_, &QTimer::timeout, this, &MainWindow::Tick);
}

MainWindow::~MainWindow() { Unseat(); }

void MainWindow::Unseat() {
    qApp->removeEventFilter(this);
    keeping_ = nullptr;
}

void MainWindow::Seat(const Seating& seating) {
    settings_ = &seating.settings;
    play_ = &seating.play;
    painter_ = &seating.painter;
    records_ = &seating.records;
    table_ = &seating.table;
    statusBar_ = &seating.statusBar;
    news_ = &seating.news;
    zoom_ = &seating.zoom;
    connect(table_, &TableView::Pressed, this, &MainWindow::TablePressed);
    connect(table_, &TableView::Released, this, &MainWindow::TableReleased);
    connect(&table_->AddCards(), &QPushButton::clicked, this, &MainWindow::AddCards);
    connect(zoom_, &WindowZoom::Zoomed, settings_, &SettingsService::SetZoom);
    RetranslateUi();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    zoom_->LayOutClient();
    // Sees this window exposed.
    qApp->installEventFilter(this);
}

void MainWindow::TakeOnSettings() {
    ApplyBackgroundColor();
    autoPauseAction_->setChecked(Settings().AutoPause);
    table_->AddCards().hide();
    painter_->SetDevicePixelRatio(table_->devicePixelRatioF());
    painter_->PaintTable();
}

void MainWindow::RetranslateUi() {
    setWindowTitle(tr("Tryngo!"));
    commands_.Retranslate();
    painter_->SetPausedText(tr("Paused"));
    // A paused table shows its text in the new language.
    if (play_->IsPaused()) RepaintTable();
    table_->AddCards().setText(tr("&Add cards"));
    table_->AddCards().setToolTip(tr("If there's no KWINK on the table, you can add 3 cards..."));
}

void MainWindow::FollowSetting(Setting setting) {
    const SettingRow& row = SettingRowOf(setting);
    if (row.section == std::string_view(kColorsSection)) RepaintTable();
    if (setting == Setting::AutoPause) autoPauseAction_->setChecked(Settings().AutoPause);
    if (row.section == std::string_view(kOptionsSection)) UpdateStatusBar();
}

QWidget* MainWindow::TableWidget() const { return table_; }

const TableLayout& MainWindow::Layout() const { return zoom_->Layout(); }

int MainWindow::Zoom() const { return zoom_->Zoom(); }

int MainWindow::LargestZoom() const { return zoom_->LargestZoom(); }

void MainWindow::SetScreenHeightSource(std::function<int()> screenHeight) {
    screenHeight_ = std::move(screenHeight);
}

// --- painting ---

int MainWindow::SlotAtPoint(int x, int y) const {
    return Layout().SlotAt(QPoint(x, y), static_cast<int>(State().Table.size()));
}

void MainWindow::ApplyBackgroundColor() {
    table_->FollowColors(Settings());
    backdrop_->setPalette(table_->palette());
}

void MainWindow::RepaintTable() {
    ApplyBackgroundColor();
    painter_->PaintTable();
}

void MainWindow::FollowSlots() {
    const GameState& state = State();
    zoom_->SetSlots(SlotsInUse(static_cast<int>(state.Table.size()), NeedsMoreCards(state)));
}

void MainWindow::PaintTable() {
    FollowSlots();
    RepaintTable();
    emit TableChanged();
}

void MainWindow::ShowNotice(const QString& text) {
    statusBar_->ShowNotice(text);
    news_->Tell(text);
}

void MainWindow::SetGameTimer(bool on) {
    if (on)
        gameTimer_->start(1000);  // a fresh full period
    else
        gameTimer_->stop();
}

bool MainWindow::GameTimerActive() const { return gameTimer_->isActive(); }

void MainWindow::SetAddCardsVisible(bool visible) { table_->AddCards().setVisible(visible); }

// --- what the game play tells ---

void MainWindow::Dealt() {
    restartDealAction_->setEnabled(true);
    FollowSlots();
    RepaintTable();
    FollowPauseItems();
}

void MainWindow::SelectionChanged(int slot, bool selected) {
    painter_->PaintSelectionFrame(slot, !selected);
}

void MainWindow::KwinkFound(const FoundKwink& kwink) {
    FollowSlots();
    if (kwink.newCards.isEmpty()) {
        RepaintTable();
    } else {
        for (int slot : kwink.group) painter_->PaintSlot(slot);
    }
}

void MainWindow::Missed(const SlotGroup& group) {
    for (int slot : group) painter_->PaintSelectionFrame(slot, true);
}

void MainWindow::CardsAdded(const SlotGroup& group) {
    FollowSlots();
    for (int slot : group) painter_->PaintSlot(slot);
}

void MainWindow::ClockChanged(ClockChange change) {
    switch (change) {
        case ClockChange::Started:
            // A resumed game goes on with the second the pause cut short.
            gameTimer_->start(play_->MsToNextTick());
            break;
        case ClockChange::Stopped:
            SetGameTimer(false);
            break;
        case ClockChange::Ticked:
            break;
    }
}

// Told before the recorder and the game ask anything of the player.
void MainWindow::GameEnded() { FollowPauseItems(); }

void MainWindow::GamePaused() {
    RepaintTable();
    FollowPauseItems();
}

void MainWindow::GameResumed() {
    RepaintTable();
    FollowPauseItems();
}

void MainWindow::AddCardsChanged(bool offered) { SetAddCardsVisible(offered); }

void MainWindow::FollowPauseItems() {
    pauseAction_->setEnabled(play_->GameInProgress());
    pauseAction_->setChecked(play_->IsPaused());
}

// --- the player's commands ---

void MainWindow::NewGame() { play_->NewGame(); }

void MainWindow::RestartDeal() { play_->RestartDeal(); }

void MainWindow::PlayDealNumber() {
    // A pasted result line counts as the deal it names.
    const std::optional<QString> typed = CurrentPrompter().AskDealNumber(
        State().Deal,
        [](const QString& text) { return DealNumberDialog::Problem(DealTextOfPaste(text)); });
    if (!typed) return;
    // A result line names its deck too: the friend's cards, whatever the option says here.
    const PastedDeal pasted = ReadPastedDeal(*typed);
    const DealNumber deal = ParseDealNumber(pasted.number).deal;
    if (pasted.simpleDeck)
        play_->PlayDeal(deal, *pasted.simpleDeck);
    else
        play_->PlayDeal(deal);
}

void MainWindow::AddCards() { play_->AddCards(); }

// The view finds the slot; only the left button looks for one.
void MainWindow::TablePressed(Qt::MouseButton button, QPoint point) {
    play_->SlotPressed(button, button == Qt::LeftButton ? SlotAtPoint(point.x(), point.y()) : 0);
}

void MainWindow::TableReleased(Qt::MouseButton button, QPoint point) {
    play_->SlotReleased(button, button == Qt::LeftButton ? SlotAtPoint(point.x(), point.y()) : 0);
}

void MainWindow::TogglePause() {
    play_->TogglePause();
    // The item checks itself when chosen; the game decides.
    FollowPauseItems();
}

void MainWindow::SetAutoPause(bool on) { settings_->SetAutoPause(on); }

void MainWindow::ShowOptions() {
    // The hint line is in the old language, so it goes; the game timer keeps running.
    if (const std::optional<OptionsOutcome> outcome =
            dialogs_.RunOptions([this] { ClearHintPanel(); })) {
        // The table shows every colour as it changed; keyboard play and screen
        // readers look at it afresh only after OK.
        if (outcome->answeredOk) PaintTable();
        if (outcome->hintSpeedChanged) play_->RestartHintCountdown();
    }
    UpdateStatusBar();
}

void MainWindow::ShowStatistics() { dialogs_.ShowStatistics(*records_); }

void MainWindow::Quit() { close(); }

void MainWindow::ShowHelp() { dialogs_.ShowHelp(); }

void MainWindow::ShowAbout() { dialogs_.ShowAbout(); }

void MainWindow::ShowFeatures() { dialogs_.ShowFeatures(commands_.MenuKeys()); }

void MainWindow::Tick() {
    // After the rest of a second cut short, whole seconds again.
    if (gameTimer_->interval() != 1000) gameTimer_->setInterval(1000);
    play_->Tick();
}

void MainWindow::Activated() {
    // Small screens: keep the title bar reachable.
    if (screenHeight_() < 768) move(x(), 0);
}

// The game's clock rule decides; the timer follows ClockChanged.
void MainWindow::Minimized() { play_->SetMinimized(true); }

void MainWindow::Restored() { play_->SetMinimized(false); }

// --- events ---

void MainWindow::closeEvent(QCloseEvent* event) {
    // A game kept on disk to be continued is not abandoned.
    if (keeping_ && keeping_->KeepsGameOnClose()) {
        event->accept();
        return;
    }
    if (!play_->MayClose()) {
        event->ignore();
        return;
    }
    event->accept();
}

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        RetranslateUi();
        news_->Forget();
    } else if (event->type() == QEvent::WindowStateChange) {
        const auto* change = static_cast<QWindowStateChangeEvent*>(event);
        zoom_->FollowWindowState(change->oldState());
        const bool wasMinimized = change->oldState() & Qt::WindowMinimized;
        const bool isMinimized = windowState() & Qt::WindowMinimized;
        if (isMinimized && !wasMinimized)
            Minimized();
        else if (wasMinimized && !isMinimized)
            Restored();
    }
    QMainWindow::changeEvent(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // Qt would only show again what its backing store holds; the table is
    // drawn afresh instead, from the game and the settings in force (the
    // default colours may have changed meanwhile).
    if (event->type() == QEvent::Expose && watched == static_cast<QObject*>(windowHandle()) &&
        windowHandle()->isExposed()) {
        painter_->SetDevicePixelRatio(table_->devicePixelRatioF());
        RepaintTable();
    }
    return false;
}

}  // namespace tryngo
