// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameKeeping.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QTimer>

#include "GameWords.h"
#include "Prompts.h"

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#endif

namespace tryngo {
namespace {

// The window whose game a SIGTERM or SIGHUP keeps: the one made last.
QPointer<GameKeeping> signalled;
int signalPipe[2] = {-1, -1};

#ifdef Q_OS_UNIX
void OnSignal(int) {
    // Only what a signal handler may do: the event loop takes it from here.
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
    errno = saved;
}
#endif

}  // namespace

GameKeeping::GameKeeping(QMainWindow& window, GamePlay& play, SettingsService& settings,
                         RecordsStore& records, GameRecorder& recorder,
                         std::function<SettingsLocation()> recordsLocation)
    : window_(window),
      play_(play),
      settings_(settings),
      recorder_(recorder),
      keeper_(std::move(recordsLocation), records) {
    continue_ = new QAction(&window);
    continue_->setObjectName(QStringLiteral("Verder1"));
    connect(continue_, &QAction::triggered, this, [this] { ContinueLastGame(); });
    keepOnExit_ = new QAction(&window);
    keepOnExit_->setObjectName(QStringLiteral("Bewaren1"));
    keepOnExit_->setCheckable(true);
    keepOnExit_->setChecked(settings_.Record().KeepGame);
    connect(keepOnExit_, &QAction::triggered, this, [this](bool on) { SetKeepOnExit(on); });
    connect(&settings_, &SettingsService::Changed, this, [this](Setting setting) {
        if (setting == Setting::KeepGame) keepOnExit_->setChecked(settings_.Record().KeepGame);
    });
    // Beside the other ways to start a game, and beside the other choice of the Game menu.
    if (auto* menu = window.findChild<QMenu*>(QStringLiteral("Spel1"))) {
        menu->insertAction(window.findChild<QAction*>(QStringLiteral("N2")), continue_);
        menu->insertAction(window.findChild<QAction*>(QStringLiteral("N3")), keepOnExit_);
        // Another copy may have kept a game since: looked at whenever the menu opens.
        connect(menu, &QMenu::aboutToShow, this, [this] { FollowMenu(); });
    }
    Retranslate();
    window.installEventFilter(this);

    saveTimer_ = new QTimer(this);
    saveTimer_->setInterval(kSaveIntervalMs);
    connect(saveTimer_, &QTimer::timeout, this, [this] { Keep(); });

    recorder_.SetKeeper(&keeper_);
    play_.AddListener(*this);
    play_.SetNewGameGuard(this);
#ifndef QT_NO_SESSIONMANAGER
    if (qGuiApp) {
        connect(qGuiApp, &QGuiApplication::commitDataRequest, this,
                [this](QSessionManager&) { SessionEnding(); });
        connect(qGuiApp, &QGuiApplication::saveStateRequest, this,
                [this](QSessionManager& manager) {
                    SessionEnding();
                    // Back at the next login as a plain start, which continues the kept
                    // game; this start's own arguments (a deal to play) are not repeated.
                    manager.setRestartCommand({QCoreApplication::applicationFilePath(),
                                               QStringLiteral("-session"), manager.sessionId()});
                });
    }
#endif
    InstallSignalHandlers();
    signalled = this;
}

GameKeeping::~GameKeeping() {
    play_.SetNewGameGuard(nullptr);
    play_.RemoveListener(*this);
    recorder_.SetKeeper(nullptr);
}

void GameKeeping::InstallSignalHandlers() {
#ifdef Q_OS_UNIX
    if (signalPipe[0] >= 0 || !QCoreApplication::instance()) return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0) return;
    // Lives as long as the application object.
    auto* notifier =
        new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char byte = 0;
        [[maybe_unused]] const ssize_t read = ::read(signalPipe[0], &byte, 1);
        SignalArrived();
    });
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
#endif
}

void GameKeeping::SignalArrived() {
    // Ends the program as closing would, but keeps the game rather than asking.
    if (signalled) signalled->KeepNow();
    QCoreApplication::exit(0);
}

bool GameKeeping::RestoredBySession() {
#ifndef QT_NO_SESSIONMANAGER
    return qGuiApp && qGuiApp->isSessionRestored();
#else
    return false;
#endif
}

void GameKeeping::Start() {
    const KeptGameLook look = keeper_.Look();
    if (look.kind == KeptGameLook::Kind::SetAside) CurrentPrompter().Warning(SetAsideText(look));
    if (look.kind == KeptGameLook::Kind::Waiting) {
        // A start by the session manager, after a logout kept the game, puts it back too.
        if (settings_.Record().KeepGame || RestoredBySession())
            ContinueLastGame();
        else
            emit Notice(WaitingNotice());
    }
    FollowMenu();
}

void GameKeeping::TellHowKept() {
    // Once when the game stops being saved, not at every write; once more when it is again.
    const KeptWrite last = keeper_.LastWrite();
    if (last == KeptWrite::Failed && !toldNotKept_) {
        toldNotKept_ = true;
        emit Notice(QCoreApplication::translate(
            "GameKeeping",
            "Your game cannot be saved for now: the disk is full or cannot be written. Play on; "
            "it is saved again as soon as there is room."));
    } else if (last == KeptWrite::Kept && toldNotKept_) {
        toldNotKept_ = false;
        emit Notice(QCoreApplication::translate("GameKeeping", "Your game is saved again."));
    }
}

QString GameKeeping::WaitingNotice() const {
    // The words of the menu as it shows them, without their mnemonics.
    const auto shown = [](QString text) {
        return text.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
    };
    const auto* menu = window_.findChild<QMenu*>(QStringLiteral("Spel1"));
    //: Told once at a start that finds a kept game: %1 is the Game menu, %2 its item
    //: "Continue last game".
    return QCoreApplication::translate("GameKeeping", "Your last game is waiting: %1 → %2")
        .arg(shown(menu ? menu->title() : QString()), shown(continue_->text()));
}

bool GameKeeping::MayStartNewGame() {
    if (!keeper_.HasWaitingGame()) return true;
    // Yes loses the game kept for later: No is the answer a stray Enter gives.
    return CurrentPrompter().ConfirmWithDefault(
        QCoreApplication::translate("GameKeeping",
                                    "Your last game is waiting to be continued. Do you want to "
                                    "abort it?"),
        DefaultButton::No);
}

bool GameKeeping::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::LanguageChange) Retranslate();
    return false;
}

void GameKeeping::Retranslate() {
    continue_->setText(QCoreApplication::translate("GameKeeping", "&Continue last game"));
    keepOnExit_->setText(QCoreApplication::translate("GameKeeping", "&Keep the game on exit"));
}

void GameKeeping::FollowMenu() { continue_->setEnabled(keeper_.MayHaveWaitingGame()); }

bool GameKeeping::ContinueLastGame() {
    const KeptGameLook look = keeper_.Take();
    switch (look.kind) {
        case KeptGameLook::Kind::Waiting:
            break;
        case KeptGameLook::Kind::None:
            CurrentPrompter().Information(
                QCoreApplication::translate("GameKeeping", "There is no kept game to continue."));
            FollowMenu();
            return false;
        case KeptGameLook::Kind::Taken:
            CurrentPrompter().Information(QCoreApplication::translate(
                "GameKeeping", "The last game is being played in another copy of Tryngo."));
            return false;
        case KeptGameLook::Kind::SetAside:
            CurrentPrompter().Warning(SetAsideText(look));
            FollowMenu();
            return false;
    }
    continuing_ = true;
    const bool continued = play_.Continue(*look.game);
    continuing_ = false;
    if (!continued) {
        keeper_.Released();
        return false;
    }
    keeper_.Continued();
    Keep();
    FollowMenu();
    emit News(ContinuedNews(play_.State()));
    return true;
}

void GameKeeping::SetKeepOnExit(bool on) {
    settings_.SetKeepGame(on);
    keepOnExit_->setChecked(on);
}

bool GameKeeping::KeepsGameOnClose() {
    if (!play_.GameInProgress() || !keeper_.OwnsGame()) return false;
    if (!settings_.Record().KeepGame && !sessionEnding_) return false;
    KeepNow();
    return true;
}

void GameKeeping::SessionEnding() {
    sessionEnding_ = true;
    KeepNow();
}

void GameKeeping::KeepNow() {
    Keep();
    keeper_.Flush();
}

void GameKeeping::Keep() {
    // A game that ended is being recorded, or was: only a game in progress is kept.
    if (!play_.GameInProgress()) return;
    TellHowKept();
    keeper_.Keep(KeptGameOf(play_.Snapshot()));
}

void GameKeeping::Dealt() {
    if (continuing_) return;
    const KeptGameLook before = keeper_.NewGame(KeptGameOf(play_.Snapshot()));
    if (before.kind == KeptGameLook::Kind::SetAside)
        CurrentPrompter().Warning(SetAsideText(before));
    FollowMenu();
}

void GameKeeping::KwinkFound(const FoundKwink&) { Keep(); }

void GameKeeping::Missed(const SlotGroup&) { Keep(); }

void GameKeeping::CardsAdded(const SlotGroup&) { Keep(); }

void GameKeeping::ClockChanged(ClockChange change) {
    switch (change) {
        case ClockChange::Started:
            saveTimer_->start();
            break;
        case ClockChange::Stopped:
            saveTimer_->stop();
            break;
        case ClockChange::Ticked:
            break;
    }
}

void GameKeeping::GamePaused() { Keep(); }

void GameKeeping::GameResumed() { Keep(); }

QString GameKeeping::SetAsideText(const KeptGameLook& look) {
    QString why;
    switch (look.problem) {
        case KeptGameProblem::None:
        case KeptGameProblem::Unreadable:
            why = QCoreApplication::translate("GameKeeping", "The file cannot be read.");
            break;
        case KeptGameProblem::NotAGameFile:
            why = QCoreApplication::translate("GameKeeping", "It is not a game kept by Tryngo.");
            break;
        case KeptGameProblem::OtherVersion:
            why = QCoreApplication::translate(
                "GameKeeping", "It was kept by an older or newer version of Tryngo.");
            break;
        case KeptGameProblem::Broken:
            why = QCoreApplication::translate("GameKeeping", "A line of it is missing or damaged.");
            break;
        case KeptGameProblem::UnknownCard:
            why = QCoreApplication::translate("GameKeeping",
                                              "It holds a card that is not in the game's deck.");
            break;
        case KeptGameProblem::CardTwice:
            why = QCoreApplication::translate("GameKeeping", "It holds a card twice.");
            break;
        case KeptGameProblem::CountsDisagree:
            why = QCoreApplication::translate(
                "GameKeeping", "The cards in it do not match the number of KWINKs found.");
            break;
        case KeptGameProblem::NotTheDeal:
            why =
                QCoreApplication::translate("GameKeeping", "Its deck is not the deck of its deal.");
            break;
        case KeptGameProblem::Ended:
            why = QCoreApplication::translate("GameKeeping", "Its game had already ended.");
            break;
    }
    // Rich text, so that a path stands on a line of its own that never wraps: a path breaks
    // after every slash, which a player cannot read back.
    QString text;
    if (look.asidePath.isEmpty())
        //: %1 is the file, on a line of its own; %2 says what is wrong with it.
        text = QCoreApplication::translate("GameKeeping",
                                           "The kept game cannot be continued. %2\n%1\nIt could "
                                           "not be renamed either and is left as it is.");
    else
        //: %1 is the file's new name, on a line of its own; %2 says what is wrong with it.
        text = QCoreApplication::translate("GameKeeping",
                                           "The kept game cannot be continued. %2\nIt was set "
                                           "aside as\n%1\nand Tryngo goes on without it.");
    const QString path =
        QDir::toNativeSeparators(look.asidePath.isEmpty() ? look.path : look.asidePath);
    QString html;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const bool pathLine = line.contains(QStringLiteral("%1"));
        html += pathLine ? QStringLiteral("<p style=\"white-space:pre\">") : QStringLiteral("<p>");
        // The path goes in last, so that nothing in it is taken for a placeholder.
        html += line.toHtmlEscaped()
                    .replace(QStringLiteral("%2"), why.toHtmlEscaped())
                    .replace(QStringLiteral("%1"), path.toHtmlEscaped());
        html += QStringLiteral("</p>");
    }
    return html;
}

QString GameKeeping::ContinuedNews(const GameState& state) {
    return QCoreApplication::translate(
               "GameKeeping",
               "Last game continued, paused. Kwinks: %1, no Kwink: %2, cards left: %3, playing "
               "time %4. Press P to play on.")
        .arg(state.FoundCount)
        .arg(state.MissCount)
        .arg(state.Deck.size())
        .arg(FormatPlayingTime(state.PlayingTimeMs));
}

}  // namespace tryngo
