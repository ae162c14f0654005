// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainUnit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWindow>
#include <QWindowStateChangeEvent>
#include <algorithm>
#include <utility>

#include "AboutUnit.h"
#include "Colors.h"
#include "DesktopScheme.h"
#include "HelpUnit.h"
#include "LanguageModules.h"
#include "MessageCatalogue.h"
#include "OptiesUnit.h"
#include "PixelRatio.h"
#include "Prompts.h"
#include "Random.h"
#include "SettingsFile.h"
#include "SettingsLocation.h"
#include "StatistiekUnit.h"
#include "TableAccessibility.h"
#include "TableKeyboard.h"
#include "WindowFont.h"
#include "WindowPlacement.h"
#include "ZoomSteps.h"

namespace tryngo {

// The table area: shows the painter's back buffer and hands mouse buttons to
// the window in client coordinates (it sits at the client area's top-left).
class TableView : public QWidget {
public:
    TableView(TMainForm& form, QWidget* parent) : QWidget(parent), form_(form) {
        // Every pixel comes from the back buffer, so Qt need not clear first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    // Shows a rectangle the painter has just drawn, at once and as drawn.
    void ShowPainted(const QRect& rect) {
        showingPainted_ = true;
        repaint(rect);
        showingPainted_ = false;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        // Any other paint request means the table was exposed: its picture is
        // drawn afresh from the game and the settings in force, which may have
        // changed since the last paint (the default colours, say).
        if (!showingPainted_) form_.FormPaint(devicePixelRatioF());
        // The buffer carries the screen's pixel ratio, so drawn at the origin
        // it lands pixel for pixel; Qt clips the copy to the repainted area.
        QPainter painter(this);
        painter.drawImage(QPoint(0, 0), form_.painter_.BackBuffer());
        // A ratio that changed without an event of its own is taken up after
        // this copy, which Qt has magnified meanwhile.
        if (UsablePixelRatio(devicePixelRatioF()) != form_.painter_.DevicePixelRatio())
            QMetaObject::invokeMethod(
                this, [this] { FollowPixelRatio(); }, Qt::QueuedConnection);
    }
    bool event(QEvent* event) override {
        switch (event->type()) {
            case QEvent::Show:
            case QEvent::ScreenChangeInternal:
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
            case QEvent::DevicePixelRatioChange:
#endif
                FollowPixelRatio();
                break;
            default:
                break;
        }
        return QWidget::event(event);
    }
    // Qt grabs the mouse for the widget that saw the press, so the release
    // arrives here even when the pointer has left the table.
    void mousePressEvent(QMouseEvent* event) override {
        const QPoint p = event->position().toPoint();
        form_.FormMouseDown(event->button(), p.x(), p.y());
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        const QPoint p = event->position().toPoint();
        form_.FormMouseUp(event->button(), p.x(), p.y());
    }

private:
    // Cards are drawn at the screen's own density rather than magnified: on
    // another ratio (another screen, a changed scale) the table is drawn anew.
    void FollowPixelRatio() {
        if (form_.painter_.SetDevicePixelRatio(devicePixelRatioF())) form_.painter_.PaintTable();
    }

    TMainForm& form_;
    bool showingPainted_ = false;
};

namespace {

// "&Add cards" takes the focus only from the keyboard (Tab); the style's own
// cue, a tinted outline, hardly shows on the table, so a dotted rectangle
// inside the button marks the focus as well.
class AddCardsButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    // Enter deals as Space does, as the table's description tells.
    void keyPressEvent(QKeyEvent* event) override {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
            !event->isAutoRepeat()) {
            click();
            return;
        }
        QPushButton::keyPressEvent(event);
    }
    void paintEvent(QPaintEvent* event) override {
        QPushButton::paintEvent(event);
        if (!hasFocus()) return;
        QPainter painter(this);
        QPen pen(palette().color(QPalette::ButtonText), 0, Qt::DotLine);
        painter.setPen(pen);
        painter.drawRect(rect().adjusted(4, 4, -5, -5));
    }
};

constexpr int kPanelWidths[TMainForm::kPanelCount - 1] = {55, 80, 100, 300};
constexpr int kHintPanel = 3;
constexpr int kTimePanel = 4;
constexpr int kSmallestPanelPixels = 8;

// The button's face grows with the table; its text keeps to the window's font.
QFont ScaledFont(QFont font, qreal scale) {
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, qRound(font.pixelSize() * scale)));
    else if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * scale);
    return font;
}

int PrimaryScreenHeight() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().height() : 768;
}

}  // namespace
}  // namespace tryngo

using namespace tryngo;

TMainForm::TMainForm(const QString& settingsPath, QWidget* parent,
                     std::function<QRect()> availableArea)
    : QMainWindow(parent),
      settingsPath_(settingsPath),
      painter_(settings_, figures_, state_, layout_),
      play_(state_, settings_, *this, Random::Shared()),
      records_([this] { return CurrentRecordsLocation(); }),
      recorder_(state_, settings_, *this, records_),
      screenHeight_(PrimaryScreenHeight),
      availableArea_(std::move(availableArea)) {
    if (!availableArea_)
        availableArea_ = [this] {
            const QScreen* screen = this->screen();
            return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
        };
    BuildWindow();
    desktop_ = new DesktopScheme(this);
    FormCreate();
    connect(desktop_, &DesktopScheme::Changed, this, [this](DesktopAppearance appearance) {
        if (FollowDesktopColors(settings_, appearance)) RebuildFigureBitmaps();
        PaintTable();
    });
    // The window paints first, so that keyboard play and screen readers meet
    // the new picture; the records hear last.
    play_.AddListener(*this);
    SetUpKeyboardPlay();
    play_.AddListener(recorder_);
    CentreOnScreen(*this);
    centredAt_ = pos();
    // Sees every window of the program become active, to tell where the
    // activation of this one comes from, and sees this window exposed.
    qApp->installEventFilter(this);
}

TMainForm::~TMainForm() {
    // Boxes closing from here on are no news to a game that goes.
    qApp->removeEventFilter(this);
    // Keyboard play and the screen readers read the game state, which goes
    // before the widgets do (and hiding them moves the keyboard focus).
    if (keyboard_) play_.RemoveListener(*keyboard_);
    delete keyboard_;
    keyboard_ = nullptr;
}

// The window as designed: controls, names, sizes and English texts.
void TMainForm::BuildWindow() {
    setObjectName(QStringLiteral("MainForm"));
    // Single border: system menu, minimize and close, but no maximize.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    setFont(WindowFont());

    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    // The menu lives inside the window on every desktop, so the client area
    // below it keeps its designed size.
    bar->setNativeMenuBar(false);
    Spel1 = bar->addMenu(QString());
    Spel1->setObjectName(QStringLiteral("Spel1"));
    Nieuwspel1 = Spel1->addAction(QString(), this, &TMainForm::Nieuwspel1Click);
    Nieuwspel1->setObjectName(QStringLiteral("Nieuwspel1"));
    Opnieuw1 = Spel1->addAction(QString(), this, &TMainForm::Opnieuw1Click);
    Opnieuw1->setObjectName(QStringLiteral("Opnieuw1"));
    // Nothing to restart before the first deal.
    Opnieuw1->setEnabled(false);
    Spelnummer1 = Spel1->addAction(QString(), this, &TMainForm::Spelnummer1Click);
    Spelnummer1->setObjectName(QStringLiteral("Spelnummer1"));
    N2 = Spel1->addSeparator();
    N2->setObjectName(QStringLiteral("N2"));
    Pauze1 = Spel1->addAction(QString(), this, &TMainForm::Pauze1Click);
    Pauze1->setObjectName(QStringLiteral("Pauze1"));
    Pauze1->setCheckable(true);
    Pauze1->setEnabled(false);
    Pauze1->setShortcuts({QKeySequence(Qt::Key_P), QKeySequence(Qt::Key_Pause)});
    AutoPauze1 = Spel1->addAction(QString());
    AutoPauze1->setObjectName(QStringLiteral("AutoPauze1"));
    AutoPauze1->setCheckable(true);
    connect(AutoPauze1, &QAction::triggered, this, &TMainForm::AutoPauze1Click);
    N3 = Spel1->addSeparator();
    N3->setObjectName(QStringLiteral("N3"));
    Opties1 = Spel1->addAction(QString(), this, &TMainForm::Opties1Click);
    Opties1->setObjectName(QStringLiteral("Opties1"));
    Statistiek1 = Spel1->addAction(QString(), this, &TMainForm::Statistiek1Click);
    Statistiek1->setObjectName(QStringLiteral("Statistiek1"));
    N1 = Spel1->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    Afsluiten1 = Spel1->addAction(QString(), this, &TMainForm::Afsluiten1Click);
    Afsluiten1->setObjectName(QStringLiteral("Afsluiten1"));
    Beeld1 = bar->addMenu(QString());
    Beeld1->setObjectName(QStringLiteral("Beeld1"));
    Inzoomen1 = Beeld1->addAction(QString(), this, &TMainForm::ZoomIn1Click);
    Inzoomen1->setObjectName(QStringLiteral("Inzoomen1"));
    Inzoomen1->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    Uitzoomen1 = Beeld1->addAction(QString(), this, &TMainForm::ZoomOut1Click);
    Uitzoomen1->setObjectName(QStringLiteral("Uitzoomen1"));
    Uitzoomen1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    WareGrootte1 = Beeld1->addAction(QString(), this, &TMainForm::ActualSize1Click);
    WareGrootte1->setObjectName(QStringLiteral("WareGrootte1"));
    WareGrootte1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    VolledigScherm1 = Beeld1->addAction(QString(), this, &TMainForm::FullScreen1Click);
    VolledigScherm1->setObjectName(QStringLiteral("VolledigScherm1"));
    VolledigScherm1->setCheckable(true);
    VolledigScherm1->setShortcut(QKeySequence(Qt::Key_F11));
    // Escape leaves full screen too; only there is it taken from the window.
    leaveFullScreen_ = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    leaveFullScreen_->setEnabled(false);
    connect(leaveFullScreen_, &QShortcut::activated, this, [this] { SetFullScreen(false); });
    Help1 = bar->addMenu(QString());
    Help1->setObjectName(QStringLiteral("Help1"));
    Help2 = Help1->addAction(QString(), this, &TMainForm::Help2Click);
    Help2->setObjectName(QStringLiteral("Help2"));
    Info1 = Help1->addAction(QString(), this, &TMainForm::Info1Click);
    Info1->setObjectName(QStringLiteral("Info1"));
    // Menus are windows of their own, which take no font from the window they
    // drop down from: they would show the system's face beside the menu bar's.
    for (QMenu* menu : {Spel1, Beeld1, Help1}) menu->setFont(WindowFont());

    client_ = new QWidget(this);
    auto* client = client_;
    client->setObjectName(QStringLiteral("ClientArea"));
    setCentralWidget(client);
    // The background around the table in full screen, below everything else.
    backdrop_ = new QWidget(client);
    backdrop_->setObjectName(QStringLiteral("Backdrop"));
    backdrop_->setAutoFillBackground(true);

    table_ = new TableView(*this, client);
    table_->setObjectName(QStringLiteral("Table"));

    Button1 = new AddCardsButton(client);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setFocusPolicy(Qt::TabFocus);
    Button1->raise();
    connect(Button1, &QPushButton::clicked, this, &TMainForm::Button1Click);

    StatusBar1 = new QWidget(client);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    for (int panel = 0; panel < kPanelCount; ++panel) {
        auto* label = new QLabel(StatusBar1);
        label->setObjectName(QStringLiteral("StatusPanel%1").arg(panel));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setIndent(2);
        label->setTextFormat(Qt::PlainText);
        panels_[panel] = label;
    }
    // The playing time reads left to right whatever the window's reading order.
    panels_[kTimePanel]->setLayoutDirection(Qt::LeftToRight);
    panels_[kTimePanel]->setAlignment(Qt::AlignAbsolute | Qt::AlignLeft | Qt::AlignVCenter);
    // Before any text is set, so that screen readers meet the bar as it is meant.
    notice_ = new QLabel(StatusBar1);
    notice_->setObjectName(QStringLiteral("StatusNotice"));
    DescribeStatusBar(*StatusBar1, QList<QLabel*>(panels_.begin(), panels_.end()), *notice_);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TMainForm::Timer1Timer);
    awayCheck_ = new QTimer(this);
    awayCheck_->setSingleShot(true);
    awayCheck_->setInterval(300);
    connect(awayCheck_, &QTimer::timeout, this, [this] { FollowAutoPause(); });

    RetranslateUi();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    LayOutClient();
    UpdateViewActions();

    painter_.SetChangedCallback([this](const QRect& rect) {
        // A repaint for an expose is shown by the paint event itself.
        if (formPainting_) return;
        // Shown at once, as a direct draw on the window would be.
        table_->ShowPainted(rect);
    });
}

void TMainForm::RetranslateUi() {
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
    if (state_.Paused) RepaintTable();
    Beeld1->setTitle(tr("&View"));
    Inzoomen1->setText(tr("Zoom &in"));
    Uitzoomen1->setText(tr("Zoom &out"));
    WareGrootte1->setText(tr("&Actual size"));
    VolledigScherm1->setText(tr("&Full screen"));
    Help1->setTitle(tr("&Help"));
    Help2->setText(tr("&Help"));
    Info1->setText(tr("&About"));
    Button1->setText(tr("&Add cards"));
    Button1->setToolTip(tr("If there's no KWINK on the table, you can add 3 cards..."));
}

void TMainForm::FormCreate() {
    figures_ = FigureBitmaps{};
    DefaultColors(settings_);
    LoadSettings();
    FollowDesktopColors(settings_, desktop_->Appearance());
    // A zoom the screen cannot show, or no zoom at all, is not kept.
    zoom_ = StartingZoom(settings_.Zoom, LargestZoom());
    settings_.Zoom = zoom_;
    LayOutClient();
    ApplyBackgroundColor();
    RebuildFigureBitmaps();
    AutoPauze1->setChecked(settings_.AutoPause);
    state_.GameRunning = false;
    state_.GameOver = false;
    state_.Deck.clear();
    state_.Table.clear();
    state_.Selection.clear();
    Button1->hide();
    // Minimize and restore arrive as window state changes (changeEvent).
    painter_.SetDevicePixelRatio(table_->devicePixelRatioF());
    painter_.PaintTable();
}

SettingsLocation TMainForm::CurrentSettingsLocation() const {
    if (!settingsPath_.isEmpty()) return SettingsLocation{settingsPath_, settingsPath_, false};
    // Worked out afresh every time: the folder may have become writable.
    return ResolveSettingsLocation(tryngo::ExecutablePath());
}

SettingsLocation TMainForm::CurrentRecordsLocation() const {
    if (!settingsPath_.isEmpty()) {
        const QString path =
            QFileInfo(settingsPath_).dir().filePath(QString::fromLatin1(tryngo::kRecordsFileName));
        return SettingsLocation{path, path, false};
    }
    return ResolveRecordsLocation(tryngo::ExecutablePath());
}

void TMainForm::LoadSettings() {
    // A file that cannot be read leaves the defaults in the record; that is
    // all the player needs, so the result is not shown. A file too large to be
    // read is another matter: the player would wonder where the settings went.
    const SettingsFileResult result = tryngo::LoadSettings(CurrentSettingsLocation(), settings_);
    if (result.tooLarge && !toldTooLarge_) {
        toldTooLarge_ = true;
        CurrentPrompter().Information(
            tr("The settings file %1 is larger than 1 MiB and is not read. It is left as it is; "
               "the game starts with the default settings.")
                .arg(result.path));
    }
    if (ApplyLanguageSetting(settings_.Language) == LanguageSwitch::Failed)
        CurrentPrompter().Information(FixedText(kLanguageFailed));
}

bool TMainForm::SaveSettings() {
    const SettingsFileResult result = tryngo::SaveSettings(CurrentSettingsLocation(), settings_);
    if (!result.ok) {
        CurrentPrompter().Error(result.error);
        return false;
    }
    CurrentPrompter().Information(MessageText(kMsgSavedFile) + result.path);
    return true;
}

bool TMainForm::SaveSetting(std::string_view key) {
    // Written as the player changes it, without the "Saved file" box a visit
    // to the options ends with; only a failure is worth a word.
    const SettingsFileResult result =
        tryngo::SaveSetting(CurrentSettingsLocation(), key, settings_);
    if (!result.ok) CurrentPrompter().Error(result.error);
    return result.ok;
}

bool TMainForm::SwitchLanguageNow(int language) {
    // The windows re-read their texts on QEvent::LanguageChange; the game timer
    // keeps running. The hint line is in the old language, so it goes.
    if (tryngo::SwitchLanguageNow(language) == LanguageSwitch::Failed) return false;
    ClearHintPanel();
    return true;
}

TableColorSet TMainForm::DesktopColorSet() { return ColorSetForDesktop(desktop_->Appearance()); }

void TMainForm::SetDialogs(TAboutBox* aboutBox, TOptiesForm* optiesForm, THelpForm* helpForm) {
    aboutBox_ = aboutBox;
    optiesForm_ = optiesForm;
    helpForm_ = helpForm;
}

void TMainForm::RebuildFigureBitmaps() { tryngo::RebuildFigureBitmaps(figures_, settings_); }

void TMainForm::RestartHintCountdown() { state_.HintCountdown = play_.NextHintDelay(); }

QWidget* TMainForm::TableWidget() const { return table_; }

void TMainForm::SetScreenHeightSource(std::function<int()> screenHeight) {
    screenHeight_ = std::move(screenHeight);
}

// --- painting ---

int TMainForm::SlotAtPoint(int x, int y) const {
    return layout_.SlotAt(QPoint(x, y), static_cast<int>(state_.Table.size()));
}

void TMainForm::PaintSlot(int slot) { painter_.PaintSlot(slot); }

void TMainForm::PaintSelectionFrame(int slot, bool erase) {
    painter_.PaintSelectionFrame(slot, erase);
}

void TMainForm::ApplyBackgroundColor() {
    QPalette palette = table_->palette();
    palette.setColor(QPalette::Window, ToQColor(settings_.BackgroundColor));
    table_->setPalette(palette);
    backdrop_->setPalette(palette);
    FollowTableWithButton(*Button1, settings_);
}

void TMainForm::RepaintTable() {
    ApplyBackgroundColor();
    painter_.PaintTable();
}

void TMainForm::PaintTable() {
    RepaintTable();
    TableChanged();
}

void TMainForm::FormPaint(qreal screenRatio) {
    formPainting_ = true;
    painter_.SetDevicePixelRatio(screenRatio);
    RepaintTable();
    formPainting_ = false;
}

QString TMainForm::PlayingTimeText() const {
    return MessageText(kMsgPlayingTime) + FormatPlayingTime(state_.PlayingTimeMs);
}

void TMainForm::UpdateStatusBar() {
    SetPanel(0, FixedText(kKwinksPrefix) + QString::number(state_.FoundCount));
    SetPanel(1, MessageText(kMsgMisses) + QString::number(state_.MissCount));
    SetPanel(2, MessageText(kMsgCardsLeft) + QString::number(state_.Deck.size()));
    SetPanel(kTimePanel, PlayingTimeText());
}

void TMainForm::SetGameTimer(bool on) {
    if (on)
        Timer1->start(1000);  // a fresh full period
    else
        Timer1->stop();
}

void TMainForm::SetAddCardsVisible(bool visible) { Button1->setVisible(visible); }

void TMainForm::ClearHintPanel() { SetPanel(kHintPanel, QString()); }

// --- requests of the game play ---

void TMainForm::ShowInformation(const QString& text) { CurrentPrompter().Information(text); }

void TMainForm::ShowError(const QString& text) { CurrentPrompter().Error(text); }

bool TMainForm::Confirm(const QString& text) {
    return CurrentPrompter().ConfirmWithDetail(text, std::exchange(spokenWithQuestion_, QString()));
}

void TMainForm::Beep() { QApplication::beep(); }

// --- what the game play tells ---

void TMainForm::Dealt() {
    secondLeftMs_ = -1;
    // What was news in the last game is not now.
    ForgetOldNews();
    Opnieuw1->setEnabled(true);
    RepaintTable();
    SetAddCardsVisible(play_.AddCardsOffered());
    ClearHintPanel();
    UpdateStatusBar();
    FollowPauseItems();
}

void TMainForm::SelectionChanged(int slot, bool selected) {
    painter_.PaintSelectionFrame(slot, !selected);
}

void TMainForm::KwinkFound(const FoundKwink& kwink) {
    if (kwink.newCards.isEmpty()) {
        RepaintTable();
    } else {
        for (int slot : kwink.group) painter_.PaintSlot(slot);
        TellNewCards(kwink.group);
    }
    SetAddCardsVisible(play_.AddCardsOffered());
    UpdateStatusBar();
    // Without messages the player hears it this way.
    if (settings_.Quiet)
        TellNews(FixedText(kKwinkFound).trimmed() + QStringLiteral(" ") + panels_[0]->text());
    ClearHintPanel();
}

void TMainForm::Missed(const SlotGroup& group) {
    for (int slot : group) painter_.PaintSelectionFrame(slot, true);
    UpdateStatusBar();
    if (settings_.Quiet)
        TellNews(MessageText(kMsgNotAKwink) + QStringLiteral(" ") + panels_[1]->text());
}

void TMainForm::CardsAdded(const SlotGroup& group) {
    SetAddCardsVisible(play_.AddCardsOffered());
    ClearHintPanel();
    UpdateStatusBar();
    for (int slot : group) painter_.PaintSlot(slot);
    TellNewCards(group);
}

void TMainForm::HintWritten(const QString& line) {
    SetPanel(kHintPanel, line);
    AnnounceNews(*notice_, line);
}

// Told before the recorder and the game ask anything of the player.
void TMainForm::GameEnded() {
    FollowPauseItems();
    TellGameResult();
}

void TMainForm::GamePaused() {
    secondLeftMs_ = Timer1->isActive() ? Timer1->remainingTime() : -1;
    RepaintTable();
    SetAddCardsVisible(play_.AddCardsOffered());
    FollowPauseItems();
    TellNews(tr("Paused"));
}

void TMainForm::GameResumed() {
    RepaintTable();
    SetAddCardsVisible(play_.AddCardsOffered());
    FollowPauseItems();
    TellNews(tr("Resumed"));
}

void TMainForm::FollowPauseItems() {
    Pauze1->setEnabled(play_.GameInProgress());
    Pauze1->setChecked(play_.IsPaused());
}

void TMainForm::Pauze1Click() {
    play_.TogglePause();
    // The item checks itself when chosen; the game decides.
    FollowPauseItems();
}

void TMainForm::AutoPauze1Click(bool on) {
    settings_.AutoPause = on;
    SaveSetting("AutoPause");
    FollowAutoPause();
}

void TMainForm::FollowAutoPause(const QWidget* changing, bool shown) {
    bool away = false;
    if (settings_.AutoPause) {
        // The boxes and windows of the program, not its menus or tooltips.
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            if (window == this) continue;
            if (window == changing ? !shown : !window->isVisible()) continue;
            const Qt::WindowType type = window->windowType();
            if (type == Qt::Window || type == Qt::Dialog || type == Qt::Sheet) away = true;
        }
        // Another program has the focus; a window never yet active counts as present.
        if (activatedBefore_ && !QApplication::activeWindow()) away = true;
    }
    play_.SetAutoPaused(away);
}

void TMainForm::FollowAutoPauseSoon() { awayCheck_->start(); }

void TMainForm::ClockChanged(ClockChange change) {
    switch (change) {
        case ClockChange::Started:
            SetGameTimer(true);
            // A resumed game goes on with the second the pause cut short.
            if (secondLeftMs_ >= 0) Timer1->start(std::max(secondLeftMs_, 1));
            secondLeftMs_ = -1;
            break;
        case ClockChange::Stopped:
            SetGameTimer(false);
            break;
        case ClockChange::Ticked:
            SetPanel(kTimePanel, PlayingTimeText());
            break;
    }
}

QString TMainForm::StatusPanelText(int panel) const { return panels_.at(panel)->text(); }

bool TMainForm::GameTimerActive() const { return Timer1->isActive(); }

void TMainForm::SetPanel(int panel, const QString& text) {
    QLabel* label = panels_.at(panel);
    // The panel widths were laid out for a narrower face than most sans-serif
    // fonts: rather than cut off a count, a long text gets a smaller size.
    QFont panelFont = font();
    const int room = label->contentsRect().width() - 2 * label->indent();
    for (int pixels = panelFont.pixelSize(); pixels > kSmallestPanelPixels; --pixels) {
        if (QFontMetrics(panelFont).horizontalAdvance(text) <= room) break;
        panelFont.setPixelSize(pixels - 1);
    }
    label->setFont(panelFont);
    label->setText(text);
}

// --- events ---

void TMainForm::Nieuwspel1Click() { play_.Nieuwspel1Click(); }

void TMainForm::Opnieuw1Click() { play_.RestartDeal(); }

void TMainForm::Spelnummer1Click() {
    const std::optional<QString> typed = CurrentPrompter().AskDealNumber(state_.Deal);
    if (!typed) return;
    const ParsedDeal parsed = ParseDealNumber(*typed);
    const QString shown = typed->trimmed();
    switch (parsed.kind) {
        case DealInput::Number:
            play_.PlayDeal(parsed.deal);
            return;
        case DealInput::Blank:
            CurrentPrompter().Error(tr("Type a deal number from 1 to 4294967295."));
            return;
        case DealInput::NotANumber:
            CurrentPrompter().Error(
                tr("\"%1\" is not a deal number. A deal number is a whole number from 1 to "
                   "4294967295.")
                    .arg(shown));
            return;
        case DealInput::OutOfRange:
            CurrentPrompter().Error(
                tr("There is no deal %1. Deal numbers go from 1 to 4294967295.").arg(shown));
            return;
    }
}

bool TMainForm::PlayDeal(std::uint32_t deal) { return play_.PlayDeal(deal); }

void TMainForm::Button1Click() { play_.Button1Click(); }

// The view finds the slot; only the left button looks for one.
void TMainForm::FormMouseDown(Qt::MouseButton button, int x, int y) {
    play_.SlotPressed(button, button == Qt::LeftButton ? SlotAtPoint(x, y) : 0);
}

void TMainForm::FormMouseUp(Qt::MouseButton button, int x, int y) {
    play_.SlotReleased(button, button == Qt::LeftButton ? SlotAtPoint(x, y) : 0);
}

void TMainForm::Opties1Click() {
    if (optiesForm_) {
        const OptionsOutcome outcome = RunOptionsDialog(*optiesForm_, *this);
        if (outcome.answeredOk) PaintTable();
        if (outcome.hintSpeedChanged) RestartHintCountdown();
    }
    UpdateStatusBar();
}

void TMainForm::Statistiek1Click() {
    // Made when asked for, so neither it nor the records cost anything at start-up.
    TStatistiekForm form(records_, this);
    form.exec();
}

void TMainForm::Afsluiten1Click() { close(); }

void TMainForm::Help2Click() {
    if (helpForm_) helpForm_->exec();
}

void TMainForm::Info1Click() {
    if (aboutBox_) aboutBox_->exec();
}

void TMainForm::ZoomIn1Click() { SetZoom(NextZoom(zoom_, 1, LargestZoom())); }

void TMainForm::ZoomOut1Click() { SetZoom(NextZoom(zoom_, -1, LargestZoom())); }

void TMainForm::ActualSize1Click() { SetZoom(kActualSize); }

void TMainForm::FullScreen1Click() { SetFullScreen(!isFullScreen()); }

// --- zoom and full screen ---

int TMainForm::LargestZoom() const {
    // What does not zoom: the frame, the menu bar and the status bar.
    const QMargins frame = FrameMargins(*this);
    const QSize chrome(
        frame.left() + frame.right(),
        frame.top() + frame.bottom() + menuBar()->sizeHint().height() + kStatusBarHeight);
    return LargestFittingZoom(availableArea_().size(), chrome);
}

// Full screen, or maximized by a platform that offers it whatever the window
// asks (Qt's own window decoration on Wayland): the window takes the size it
// is given, and the table is the largest that fits in it.
bool TMainForm::Spread() const { return isFullScreen() || isMaximized(); }

// Only on Wayland is the window's size left open upwards: there a maximize
// that could not be followed would end the program (the compositor insists on
// its size), and Qt's decoration offers one whatever the flags say.
bool TMainForm::FixedSizeWindow() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void TMainForm::ReleaseFixedSize() {
    layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    client_->setMinimumSize(0, 0);
    client_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void TMainForm::SetZoom(int zoom) {
    if (Spread()) return;
    zoom = std::min(zoom, LargestZoom());
    if (zoom == zoom_) return;
    zoom_ = zoom;
    LayOutClient();
    // A window grown past the screen's edge comes back onto it.
    const QRect area = availableArea_();
    const QRect frame = frameGeometry();
    const QPoint inside(
        std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width())),
        std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height())));
    if (inside != frame.topLeft()) move(pos() + (inside - frame.topLeft()));
    settings_.Zoom = zoom_;
    SaveSetting("Zoom");
}

void TMainForm::SetFullScreen(bool on) {
    if (on == isFullScreen()) return;
    if (on) {
        // The window is fixed in size only while it is a window.
        ReleaseFixedSize();
        // Without a window manager to do it, the window covers the screen itself.
        if (const QScreen* screen = this->screen()) setGeometry(screen->geometry());
        showFullScreen();
    } else {
        showNormal();
    }
    LayOutClient();
}

void TMainForm::LayOutClient() {
    const bool full = Spread();
    QSize area;
    qreal scale = zoom_ / 100.0;
    if (full) {
        area = QSize(client_->width(), std::max(0, client_->height() - kStatusBarHeight));
        scale = FittingScale(area);
    }
    if (scale != layout_.Scale()) {
        layout_ = TableLayout(scale);
        // The paint event that follows draws the whole table at the new size.
        painter_.SetLayout(layout_);
    }
    const QSize table = layout_.TableSize();
    QPoint at(0, 0);
    if (full) {
        at = QPoint((area.width() - table.width()) / 2, (area.height() - table.height()) / 2);
    } else {
        area = table;
        client_->setFixedSize(table.width(), table.height() + kStatusBarHeight);
        if (FixedSizeWindow()) {
            layout()->setSizeConstraint(QLayout::SetFixedSize);
        } else {
            setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            layout()->setSizeConstraint(QLayout::SetMinimumSize);
        }
    }
    backdrop_->setGeometry(
        QRect(QPoint(0, 0), full ? area.expandedTo(QSize(client_->width(), 0)) : table));
    table_->setGeometry(QRect(at, table));
    Button1->setGeometry(layout_.AddCardsRect().translated(at));
    Button1->setFont(ScaledFont(font(), layout_.Scale()));
    const int width = full ? client_->width() : table.width();
    StatusBar1->setGeometry(0, area.height(), width, kStatusBarHeight);
    int left = 0;
    for (int panel = 0; panel < kPanelCount; ++panel) {
        const int panelWidth =
            panel < kPanelCount - 1 ? kPanelWidths[panel] : std::max(0, width - left);
        panels_[panel]->setGeometry(left, 1, panelWidth, kStatusBarHeight - 1);
        left += panelWidth;
    }
    if (!full) adjustSize();
    table_->update();
    UpdateViewActions();
}

void TMainForm::UpdateViewActions() {
    const bool full = Spread();
    const int largest = LargestZoom();
    Inzoomen1->setEnabled(!full && NextZoom(zoom_, 1, largest) != zoom_);
    Uitzoomen1->setEnabled(!full && zoom_ > kActualSize);
    WareGrootte1->setEnabled(!full && zoom_ != kActualSize);
    VolledigScherm1->setChecked(isFullScreen());
    leaveFullScreen_->setEnabled(isFullScreen());
}

void TMainForm::Timer1Timer() {
    // After the rest of a second cut short, whole seconds again.
    if (Timer1->interval() != 1000) Timer1->setInterval(1000);
    play_.Tick();
}

void TMainForm::FormActivate() {
    // Small screens: keep the title bar reachable.
    if (screenHeight_() < 768) move(x(), 0);
}

// The game's clock rule decides; the timer follows ClockChanged.
void TMainForm::ApplicationMinimize() { play_.SetMinimized(true); }

void TMainForm::ApplicationRestore() { play_.SetMinimized(false); }

void TMainForm::closeEvent(QCloseEvent* event) {
    if (!play_.FormCloseQuery()) {
        event->ignore();
        return;
    }
    event->accept();
}

void TMainForm::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        RetranslateUi();
        ForgetOldNews();
    } else if (event->type() == QEvent::WindowStateChange) {
        const auto* change = static_cast<QWindowStateChangeEvent*>(event);
        if ((change->oldState() ^ windowState()) & (Qt::WindowFullScreen | Qt::WindowMaximized)) {
            if (Spread()) ReleaseFixedSize();
            LayOutClient();
        }
        const bool wasMinimized = change->oldState() & Qt::WindowMinimized;
        const bool isMinimized = windowState() & Qt::WindowMinimized;
        if (isMinimized && !wasMinimized)
            ApplicationMinimize();
        else if (wasMinimized && !isMinimized)
            ApplicationRestore();
    }
    QMainWindow::changeEvent(event);
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Resize && watched == client_ && Spread()) {
        LayOutClient();
        return false;
    }
    if (type == QEvent::Expose && watched == static_cast<QObject*>(windowHandle())) {
        // Qt would only show again what its backing store holds; the table is
        // painted afresh instead, from the game and the settings in force.
        if (windowHandle()->isExposed()) table_->update();
        return false;
    }
    if (type == QEvent::ApplicationStateChange) {
        // The platform says another program has the focus.
        const auto* change = static_cast<QApplicationStateChangeEvent*>(event);
        if (change->applicationState() != Qt::ApplicationActive) lastActiveWindow_ = nullptr;
        FollowAutoPauseSoon();
        return false;
    }
    if (type != QEvent::WindowActivate && type != QEvent::WindowDeactivate &&
        type != QEvent::Show && type != QEvent::Hide)
        return false;
    if (!watched->isWidgetType() || !static_cast<QWidget*>(watched)->isWindow()) return false;
    auto* window = static_cast<QWidget*>(watched);
    if (type == QEvent::Show || type == QEvent::Hide) {
        // A box opens or closes over the table.
        if (window != this) FollowAutoPause(window, type == QEvent::Show);
        return false;
    }
    // The player is back at once; gone only when no window takes over.
    if (type == QEvent::WindowActivate)
        FollowAutoPause();
    else
        FollowAutoPauseSoon();
    if (type == QEvent::WindowDeactivate) {
        // No window of the program is active any more: unless the window is
        // closing (the next one is activated a moment later), another
        // program has the focus.
        if (!QApplication::activeWindow() && !window->isHidden()) lastActiveWindow_ = nullptr;
        return false;
    }
    if (window == this) {
        const bool first = !activatedBefore_;
        activatedBefore_ = true;
        // Framed by now where the platform frames windows: centred again
        // with the frame, unless the player moved the window already.
        if (first && pos() == centredAt_) CentreOnScreen(*this);
        // Coming back from another program is no activation of the program's own.
        if (first || (lastActiveWindow_ && lastActiveWindow_ != this)) FormActivate();
    }
    lastActiveWindow_ = window;
    return false;
}

// --- keyboard play and screen readers ---

void TMainForm::SetUpKeyboardPlay() {
    // The table takes the arrow keys, Space and Enter; Tab still leads on to
    // "&Add cards" and Alt still opens the menu.
    table_->setFocusPolicy(Qt::StrongFocus);
    // A key toggles a slot exactly as a completed click does.
    const auto toggle = [this](int slot) { play_.ToggleSlot(slot); };
    keyboard_ = new TableKeyboard(*table_, state_, layout_, toggle);
    play_.AddListener(*keyboard_);
    auto* accessibility = new TableAccessibility(*keyboard_, state_, settings_, toggle);
    connect(accessibility, &TableAccessibility::News, this, [this](const QString& text) {
        TellNews(text);
        TellNewsNow();
    });
}

void TMainForm::TableChanged() {
    if (keyboard_) keyboard_->TableChanged();
}

void TMainForm::TellNews(const QString& text) {
    if (!text.isEmpty()) pendingNews_.append(text);
    if (newsQueued_) return;
    newsQueued_ = true;
    QMetaObject::invokeMethod(
        this, [this] { TellNewsNow(); }, Qt::QueuedConnection);
}

void TMainForm::TellNewCards(const SlotGroup& group) {
    for (int slot : group)
        if (!newCards_.contains(slot)) newCards_.append(slot);
    TellNews(QString());
}

void TMainForm::TellNewsNow() {
    newsQueued_ = false;
    // Cards dealt are told once they show again.
    if (!newCards_.isEmpty() && !state_.Paused) {
        std::sort(newCards_.begin(), newCards_.end());
        const QString cards = NewCardsNews(newCards_, state_, settings_);
        if (!cards.isEmpty()) pendingNews_.append(cards);
        newCards_.clear();
    }
    if (pendingNews_.isEmpty()) return;
    AnnounceNews(*notice_, pendingNews_.join(QStringLiteral(". ")));
    pendingNews_.clear();
}

void TMainForm::ForgetOldNews() {
    pendingNews_.clear();
    newCards_.clear();
    notice_->hide();
    notice_->clear();
}

void TMainForm::TellGameResult() {
    // The last find is heard first; the result comes with the question that
    // follows, as a screen reader would speak over news told just before it.
    TellNewsNow();
    spokenWithQuestion_ = GameResultNews(state_);
}
