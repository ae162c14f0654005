// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWindow>
#include <QWindowStateChangeEvent>
#include <algorithm>
#include <utility>

#include "AboutBox.h"
#include "AutoPause.h"
#include "Colors.h"
#include "DailyDeal.h"
#include "DesktopScheme.h"
#include "FeaturesWindow.h"
#include "GameKeeping.h"
#include "HelpWindow.h"
#include "LanguageModules.h"
#include "OptionsDialog.h"
#include "Prompts.h"
#include "Random.h"
#include "ResultSharing.h"
#include "ScreenReaderNews.h"
#include "SettingsFiles.h"
#include "StatisticsDialog.h"
#include "TableAccessibility.h"
#include "TableKeyboard.h"
#include "TableView.h"
#include "WindowFont.h"
#include "WindowPlacement.h"
#include "WindowZoom.h"
#include "ZoomSteps.h"

namespace tryngo {

namespace {

int PrimaryScreenHeight() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().height() : 768;
}

// The dialog made before, or the maker's, made now.
template <typename Dialog>
Dialog* Made(QPointer<Dialog>& made, const std::function<Dialog*()>& make) {
    if (!made && make) made = make();
    return made;
}

}  // namespace

MainWindow::MainWindow(const QString& settingsPath, QWidget* parent,
                       std::function<QRect()> availableArea)
    : MainWindow(settingsPath, parent, std::move(availableArea), nullptr) {}

MainWindow::MainWindow(DesktopScheme& desktop) : MainWindow(QString(), nullptr, {}, &desktop) {}

MainWindow::MainWindow(const QString& settingsPath, QWidget* parent,
                       std::function<QRect()> availableArea, DesktopScheme* desktop)
    : QMainWindow(parent),
      settings_(settingsPath),
      play_(settings_.Record(), boxes_, Random::Shared()),
      painter_(settings_.Record(), figures_, play_.State()),
      records_([this] { return settings_.RecordsPlace(); }),
      recorder_(play_.State(), settings_.Record(), boxes_, records_),
      screenHeight_(PrimaryScreenHeight),
      availableArea_(std::move(availableArea)) {
    if (!availableArea_)
        availableArea_ = [this] {
            const QScreen* screen = this->screen();
            return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
        };
    BuildWindow();
    desktop_ = desktop ? desktop : new DesktopScheme(this);
    FormCreate();
    TellSettingFailures(settings_);
    connect(&settings_, &SettingsService::Changed, this, &MainWindow::FollowSetting);
    connect(desktop_, &DesktopScheme::Changed, this, [this](DesktopAppearance appearance) {
        settings_.FollowDesktop(appearance);
        PaintTable();
    });
    // The window paints first, so that the status bar, the news, keyboard
    // play and screen readers meet the new picture; the records hear last.
    play_.AddListener(*this);
    play_.AddListener(*StatusBar1);
    play_.AddListener(*news_);
    SetUpKeyboardPlay();
    play_.AddListener(recorder_);
    sharing_ = new ResultSharing(
        *Spel1, N2, [this] { return recorder_.RecordOfGame(true); },
        [this](DealNumber deal) { play_.PlayDeal(deal); });
    play_.AddListener(*sharing_);
    boxes_.SetSharing(sharing_);
    connect(sharing_, &ResultSharing::Notice, this, &MainWindow::ShowNotice);
    // Hears the game after the records do, and may continue a kept game at once.
    keeping_ = std::make_unique<GameKeeping>(*this, play_, settings_, records_, recorder_,
                                             [this] { return settings_.RecordsPlace(); });
    connect(keeping_.get(), &GameKeeping::News, news_, &ScreenReaderNews::Tell);
    connect(keeping_.get(), &GameKeeping::Notice, this, &MainWindow::ShowNotice);
    keeping_->Start();
    CentreOnScreen(*this);
    centredAt_ = pos();
    autoPause_ = new AutoPause(*this, settings_, play_);
    boxes_.SetAutoPause(autoPause_);
    connect(autoPause_, &AutoPause::WindowActivated, this, [this](bool first) {
        // Framed by now where the platform frames windows: centred again
        // with the frame, unless the player moved the window already.
        if (first && pos() == centredAt_) CentreOnScreen(*this);
        FormActivate();
    });
    // Sees this window exposed.
    qApp->installEventFilter(this);
}

MainWindow::~MainWindow() {
    qApp->removeEventFilter(this);
    // Boxes closing from here on are no news to a game that goes.
    delete autoPause_;
    autoPause_ = nullptr;
    // Keyboard play and the screen readers read the game state, which goes
    // before the widgets do (and hiding them moves the keyboard focus).
    play_.RemoveListener(*accessibility_);
    play_.RemoveListener(*keyboard_);
    delete keyboard_;
    keyboard_ = nullptr;
    play_.RemoveListener(*StatusBar1);
    play_.RemoveListener(*news_);
}

// The window as designed: controls, names, sizes and English texts.
void MainWindow::BuildWindow() {
    setObjectName(QStringLiteral("MainForm"));
    // Single border: system menu, minimize and close, but no maximize.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFont(WindowFont());
    BuildMenus();

    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("ClientArea"));
    setCentralWidget(client_);
    // The background around the table in full screen, below everything else.
    backdrop_ = new QWidget(client_);
    backdrop_->setObjectName(QStringLiteral("Backdrop"));
    backdrop_->setAutoFillBackground(true);

    table_ = new TableView(painter_, client_);
    connect(table_, &TableView::Pressed, this,
            [this](Qt::MouseButton button, QPoint p) { FormMouseDown(button, p.x(), p.y()); });
    connect(table_, &TableView::Released, this,
            [this](Qt::MouseButton button, QPoint p) { FormMouseUp(button, p.x(), p.y()); });
    Button1 = &table_->AddCards();
    connect(Button1, &QPushButton::clicked, this, &MainWindow::Button1Click);

    StatusBar1 = new StatusBar(play_.State(), client_);
    news_ = new ScreenReaderNews(StatusBar1->Notice(), play_.State(), settings_.Record(), this);
    boxes_.SetNews(news_);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &MainWindow::Timer1Timer);

    zoom_ =
        new WindowZoom(*this, *client_, *backdrop_, *table_, *StatusBar1, painter_, availableArea_);
    connect(zoom_, &WindowZoom::Changed, this, &MainWindow::UpdateViewActions);
    connect(zoom_, &WindowZoom::Zoomed, &settings_, &SettingsService::SetZoom);

    RetranslateUi();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    zoom_->LayOutClient();
}

void MainWindow::BuildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    // The menu lives inside the window on every desktop, so the client area
    // below it keeps its designed size.
    bar->setNativeMenuBar(false);
    Spel1 = bar->addMenu(QString());
    Spel1->setObjectName(QStringLiteral("Spel1"));
    Nieuwspel1 = Spel1->addAction(QString(), this, &MainWindow::Nieuwspel1Click);
    Nieuwspel1->setObjectName(QStringLiteral("Nieuwspel1"));
    // The keys every desktop's games have; the menu shows the first.
    Nieuwspel1->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_N), QKeySequence(Qt::Key_F2)});
    Opnieuw1 = Spel1->addAction(QString(), this, &MainWindow::Opnieuw1Click);
    Opnieuw1->setObjectName(QStringLiteral("Opnieuw1"));
    // Nothing to restart before the first deal.
    Opnieuw1->setEnabled(false);
    Spelnummer1 = Spel1->addAction(QString(), this, &MainWindow::Spelnummer1Click);
    Spelnummer1->setObjectName(QStringLiteral("Spelnummer1"));
    N2 = Spel1->addSeparator();
    N2->setObjectName(QStringLiteral("N2"));
    Pauze1 = Spel1->addAction(QString(), this, &MainWindow::Pauze1Click);
    Pauze1->setObjectName(QStringLiteral("Pauze1"));
    Pauze1->setCheckable(true);
    Pauze1->setEnabled(false);
    Pauze1->setShortcuts({QKeySequence(Qt::Key_P), QKeySequence(Qt::Key_Pause)});
    AutoPauze1 = Spel1->addAction(QString());
    AutoPauze1->setObjectName(QStringLiteral("AutoPauze1"));
    AutoPauze1->setCheckable(true);
    connect(AutoPauze1, &QAction::triggered, this, &MainWindow::AutoPauze1Click);
    N3 = Spel1->addSeparator();
    N3->setObjectName(QStringLiteral("N3"));
    Opties1 = Spel1->addAction(QString(), this, &MainWindow::Opties1Click);
    Opties1->setObjectName(QStringLiteral("Opties1"));
    Statistiek1 = Spel1->addAction(QString(), this, &MainWindow::Statistiek1Click);
    Statistiek1->setObjectName(QStringLiteral("Statistiek1"));
    N1 = Spel1->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    Afsluiten1 = Spel1->addAction(QString(), this, &MainWindow::Afsluiten1Click);
    Afsluiten1->setObjectName(QStringLiteral("Afsluiten1"));
    Afsluiten1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    Beeld1 = bar->addMenu(QString());
    Beeld1->setObjectName(QStringLiteral("Beeld1"));
    Inzoomen1 = Beeld1->addAction(QString(), this, &MainWindow::ZoomIn1Click);
    Inzoomen1->setObjectName(QStringLiteral("Inzoomen1"));
    Inzoomen1->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    Uitzoomen1 = Beeld1->addAction(QString(), this, &MainWindow::ZoomOut1Click);
    Uitzoomen1->setObjectName(QStringLiteral("Uitzoomen1"));
    Uitzoomen1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    WareGrootte1 = Beeld1->addAction(QString(), this, &MainWindow::ActualSize1Click);
    WareGrootte1->setObjectName(QStringLiteral("WareGrootte1"));
    WareGrootte1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    VolledigScherm1 = Beeld1->addAction(QString(), this, &MainWindow::FullScreen1Click);
    VolledigScherm1->setObjectName(QStringLiteral("VolledigScherm1"));
    VolledigScherm1->setCheckable(true);
    VolledigScherm1->setShortcut(QKeySequence(Qt::Key_F11));
    // Escape leaves full screen too; only there is it taken from the window.
    leaveFullScreen_ = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    leaveFullScreen_->setEnabled(false);
    connect(leaveFullScreen_, &QShortcut::activated, this, [this] { zoom_->SetFullScreen(false); });
    Help1 = bar->addMenu(QString());
    Help1->setObjectName(QStringLiteral("Help1"));
    Help2 = Help1->addAction(QString(), this, &MainWindow::Help2Click);
    Help2->setObjectName(QStringLiteral("Help2"));
    Help2->setShortcut(QKeySequence(Qt::Key_F1));
    Info1 = Help1->addAction(QString(), this, &MainWindow::Info1Click);
    Info1->setObjectName(QStringLiteral("Info1"));
    // What the program does beyond the rules, after the designed items.
    Features1 = Help1->addAction(QString(), this, &MainWindow::Features1Click);
    Features1->setObjectName(QStringLiteral("Features1"));
    // Menus are windows of their own, which take no font from the window they
    // drop down from: they would show the system's face beside the menu bar's.
    for (QMenu* menu : {Spel1, Beeld1, Help1}) menu->setFont(WindowFont());
}

void MainWindow::RetranslateUi() {
    setWindowTitle(tr("Tryngo!"));
    Spel1->setTitle(tr("&Game"));
    Nieuwspel1->setText(tr("&New game"));
    Opnieuw1->setText(tr("&Restart deal"));
    Spelnummer1->setText(tr("&Deal number…"));
    Opties1->setText(tr("&Options"));
    Statistiek1->setText(tr("S&tatistics"));
    Afsluiten1->setText(tr("&Exit"));
    Pauze1->setText(tr("&Pause"));
    AutoPauze1->setText(tr("Pause &automatically"));
    painter_.SetPausedText(tr("Paused"));
    // A paused table shows its text in the new language.
    if (play_.IsPaused()) RepaintTable();
    Beeld1->setTitle(tr("&View"));
    Inzoomen1->setText(tr("Zoom &in"));
    Uitzoomen1->setText(tr("Zoom &out"));
    WareGrootte1->setText(tr("&Actual size"));
    VolledigScherm1->setText(tr("&Full screen"));
    Help1->setTitle(tr("&Help"));
    Help2->setText(tr("&Help"));
    Info1->setText(tr("&About"));
    Features1->setText(tr("&Keys and features"));
    Button1->setText(tr("&Add cards"));
    Button1->setToolTip(tr("If there's no KWINK on the table, you can add 3 cards..."));
}

void MainWindow::FormCreate() {
    figures_ = FigureBitmaps{};
    LoadSettingsTold(settings_);
    settings_.FollowDesktop(desktop_->Appearance());
    // A zoom the screen cannot show, or no zoom at all, is not kept: the next zoom step
    // writes the one in force.
    zoom_->Start(Settings().Zoom);
    ApplyBackgroundColor();
    RebuildFigureBitmaps();
    AutoPauze1->setChecked(Settings().AutoPause);
    Button1->hide();
    // Minimize and restore arrive as window state changes (changeEvent).
    painter_.SetDevicePixelRatio(table_->devicePixelRatioF());
    painter_.PaintTable();
}

TableColorSet MainWindow::DesktopColorSet() const {
    return ColorSetForDesktop(desktop_->Appearance());
}

void MainWindow::FollowSetting(Setting setting) {
    const SettingRow& row = SettingRowOf(setting);
    if (row.section == std::string_view(kColorsSection)) {
        if (setting == Setting::FollowDesktop) settings_.FollowDesktop(desktop_->Appearance());
        RebuildFigureBitmaps();
        RepaintTable();
    }
    if (setting == Setting::AutoPause) AutoPauze1->setChecked(Settings().AutoPause);
    if (row.section == std::string_view(kOptionsSection)) UpdateStatusBar();
}

void MainWindow::SetDialogs(DialogMakers makers) {
    dialogMakers_ = std::move(makers);
    aboutBox_.clear();
    optiesForm_.clear();
    helpForm_.clear();
}

void MainWindow::RebuildFigureBitmaps() {
    tryngo::RebuildFigureBitmaps(figures_, settings_.Record());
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

void MainWindow::PaintSlot(int slot) { painter_.PaintSlot(slot); }

void MainWindow::PaintSelectionFrame(int slot, bool erase) {
    painter_.PaintSelectionFrame(slot, erase);
}

void MainWindow::ApplyBackgroundColor() {
    table_->FollowColors(Settings());
    backdrop_->setPalette(table_->palette());
}

void MainWindow::RepaintTable() {
    ApplyBackgroundColor();
    painter_.PaintTable();
}

void MainWindow::FollowSlots() {
    const GameState& state = State();
    zoom_->SetSlots(SlotsInUse(static_cast<int>(state.Table.size()), NeedsMoreCards(state)));
}

void MainWindow::PaintTable() {
    FollowSlots();
    RepaintTable();
    if (keyboard_) keyboard_->TableChanged();
}

void MainWindow::UpdateStatusBar() { StatusBar1->ShowCounts(); }

void MainWindow::ClearHintPanel() { StatusBar1->ClearHint(); }

void MainWindow::ShowNotice(const QString& text) {
    StatusBar1->ShowNotice(text);
    news_->Tell(text);
}

QString MainWindow::StatusPanelText(int panel) const { return StatusBar1->PanelText(panel); }

void MainWindow::SetGameTimer(bool on) {
    if (on)
        Timer1->start(1000);  // a fresh full period
    else
        Timer1->stop();
}

bool MainWindow::GameTimerActive() const { return Timer1->isActive(); }

void MainWindow::SetAddCardsVisible(bool visible) { Button1->setVisible(visible); }

// --- what the game play tells ---

void MainWindow::Dealt() {
    Opnieuw1->setEnabled(true);
    FollowSlots();
    RepaintTable();
    FollowPauseItems();
}

void MainWindow::SelectionChanged(int slot, bool selected) {
    painter_.PaintSelectionFrame(slot, !selected);
}

void MainWindow::KwinkFound(const FoundKwink& kwink) {
    FollowSlots();
    if (kwink.newCards.isEmpty()) {
        RepaintTable();
    } else {
        for (int slot : kwink.group) painter_.PaintSlot(slot);
    }
}

void MainWindow::Missed(const SlotGroup& group) {
    for (int slot : group) painter_.PaintSelectionFrame(slot, true);
}

void MainWindow::CardsAdded(const SlotGroup& group) {
    FollowSlots();
    for (int slot : group) painter_.PaintSlot(slot);
}

void MainWindow::ClockChanged(ClockChange change) {
    switch (change) {
        case ClockChange::Started:
            // A resumed game goes on with the second the pause cut short.
            Timer1->start(play_.MsToNextTick());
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
    Pauze1->setEnabled(play_.GameInProgress());
    Pauze1->setChecked(play_.IsPaused());
}

// --- events ---

void MainWindow::Nieuwspel1Click() { play_.Nieuwspel1Click(); }

void MainWindow::Opnieuw1Click() { play_.RestartDeal(); }

void MainWindow::Spelnummer1Click() {
    // A pasted result line counts as the deal it names.
    const std::optional<QString> typed = CurrentPrompter().AskDealNumber(
        play_.State().Deal,
        [](const QString& text) { return DealNumberProblem(DealTextOfPaste(text)); });
    if (!typed) return;
    // A result line names its deck too: the friend's cards, whatever the option says here.
    const PastedDeal pasted = ReadPastedDeal(*typed);
    const DealNumber deal = ParseDealNumber(pasted.number).deal;
    if (pasted.simpleDeck)
        play_.PlayDeal(deal, *pasted.simpleDeck);
    else
        play_.PlayDeal(deal);
}

QString MainWindow::DealNumberProblem(const QString& typed) {
    const QString shown = typed.trimmed();
    switch (ParseDealNumber(typed).kind) {
        case DealInput::Number:
            break;
        case DealInput::Blank:
            return tr("Type a deal number from 1 to 4294967295.");
        case DealInput::NotANumber:
            return tr("\"%1\" is not a deal number. A deal number is a whole number from 1 to "
                      "4294967295.")
                .arg(shown);
        case DealInput::OutOfRange:
            return tr("There is no deal %1. Deal numbers go from 1 to 4294967295.").arg(shown);
    }
    return QString();
}

bool MainWindow::PlayDeal(std::uint32_t deal) { return play_.PlayDeal(deal); }

void MainWindow::Button1Click() { play_.Button1Click(); }

// The view finds the slot; only the left button looks for one.
void MainWindow::FormMouseDown(Qt::MouseButton button, int x, int y) {
    play_.SlotPressed(button, button == Qt::LeftButton ? SlotAtPoint(x, y) : 0);
}

void MainWindow::FormMouseUp(Qt::MouseButton button, int x, int y) {
    play_.SlotReleased(button, button == Qt::LeftButton ? SlotAtPoint(x, y) : 0);
}

void MainWindow::Pauze1Click() {
    play_.TogglePause();
    // The item checks itself when chosen; the game decides.
    FollowPauseItems();
}

void MainWindow::AutoPauze1Click(bool on) { settings_.SetAutoPause(on); }

void MainWindow::Opties1Click() {
    const bool madeBefore = optiesForm_;
    if (OptionsDialog* options = Made(optiesForm_, dialogMakers_.options)) {
        // The hint line is in the old language, so it goes; the game timer keeps running.
        if (!madeBefore)
            connect(options, &OptionsDialog::LanguageSwitched, this, &MainWindow::ClearHintPanel);
        const OptionsOutcome outcome = RunOptionsDialog(*options);
        // The table shows every colour as it changed; keyboard play and screen
        // readers look at it afresh only after OK.
        if (outcome.answeredOk) PaintTable();
        if (outcome.hintSpeedChanged) play_.RestartHintCountdown();
    }
    UpdateStatusBar();
}

void MainWindow::Statistiek1Click() {
    // Made when asked for, so neither it nor the records cost anything at start-up.
    StatisticsDialog form(records_, this);
    form.exec();
}

void MainWindow::Afsluiten1Click() { close(); }

void MainWindow::Help2Click() {
    if (HelpWindow* help = Made(helpForm_, dialogMakers_.help)) help->exec();
}

void MainWindow::Info1Click() {
    if (AboutBox* about = Made(aboutBox_, dialogMakers_.about)) about->exec();
}

void MainWindow::Features1Click() {
    // Made when asked for, in the language in force, with the keys as the menus have them.
    FeaturesWindow form(MenuKeys(), this);
    form.exec();
}

std::vector<MenuKey> MainWindow::MenuKeys() const {
    std::vector<MenuKey> keys;
    for (const QMenu* menu : {Spel1, Beeld1, Help1})
        for (const QAction* action : menu->actions()) {
            if (action->shortcuts().isEmpty()) continue;
            QStringList sequences;
            for (const QKeySequence& key : action->shortcuts())
                sequences << key.toString(QKeySequence::NativeText);
            keys.push_back({QString(action->text()).remove(QLatin1Char('&')), sequences});
        }
    return keys;
}

void MainWindow::ZoomIn1Click() { zoom_->StepZoom(1); }

void MainWindow::ZoomOut1Click() { zoom_->StepZoom(-1); }

void MainWindow::ActualSize1Click() { zoom_->SetZoom(kActualSize); }

void MainWindow::FullScreen1Click() { zoom_->SetFullScreen(!isFullScreen()); }

void MainWindow::UpdateViewActions() {
    const bool full = zoom_->Spread();
    const int zoom = zoom_->Zoom();
    Inzoomen1->setEnabled(!full && NextZoom(zoom, 1, zoom_->LargestZoom()) != zoom);
    Uitzoomen1->setEnabled(!full && zoom > kActualSize);
    WareGrootte1->setEnabled(!full && zoom != kActualSize);
    VolledigScherm1->setChecked(isFullScreen());
    leaveFullScreen_->setEnabled(isFullScreen());
}

void MainWindow::Timer1Timer() {
    // After the rest of a second cut short, whole seconds again.
    if (Timer1->interval() != 1000) Timer1->setInterval(1000);
    play_.Tick();
}

void MainWindow::FormActivate() {
    // Small screens: keep the title bar reachable.
    if (screenHeight_() < 768) move(x(), 0);
}

// The game's clock rule decides; the timer follows ClockChanged.
void MainWindow::ApplicationMinimize() { play_.SetMinimized(true); }

void MainWindow::ApplicationRestore() { play_.SetMinimized(false); }

void MainWindow::closeEvent(QCloseEvent* event) {
    // A game kept on disk to be continued is not abandoned.
    if (keeping_->KeepsGameOnClose()) {
        event->accept();
        return;
    }
    if (!play_.FormCloseQuery()) {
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
            ApplicationMinimize();
        else if (wasMinimized && !isMinimized)
            ApplicationRestore();
    }
    QMainWindow::changeEvent(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // Qt would only show again what its backing store holds; the table is
    // drawn afresh instead, from the game and the settings in force (the
    // default colours may have changed meanwhile).
    if (event->type() == QEvent::Expose && watched == static_cast<QObject*>(windowHandle()) &&
        windowHandle()->isExposed()) {
        painter_.SetDevicePixelRatio(table_->devicePixelRatioF());
        RepaintTable();
    }
    return false;
}

// --- keyboard play and screen readers ---

void MainWindow::SetUpKeyboardPlay() {
    // The table takes the arrow keys, Space and Enter; Tab still leads on to
    // "&Add cards" and Alt still opens the menu.
    table_->setFocusPolicy(Qt::StrongFocus);
    // A key toggles a slot exactly as a completed click does.
    const auto toggle = [this](int slot) { play_.ToggleSlot(slot); };
    keyboard_ = new TableKeyboard(*table_, play_.State(), zoom_->Layout(), toggle);
    play_.AddListener(*keyboard_);
    accessibility_ = new TableAccessibility(*keyboard_, play_.State(), settings_.Record(), toggle);
    play_.AddListener(*accessibility_);
    connect(accessibility_, &TableAccessibility::News, this,
            [this](const QString& text) { news_->TellNow(text); });
}

}  // namespace tryngo
