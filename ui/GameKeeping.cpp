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
#include <QSessionManager>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>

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
// Both ends stay -1 until the handlers are installed, which also serves as the mark that this has
// been done. The handler writes to the second end and the event loop reads from the first.
int signalPipe[2] = {-1, -1};

#ifdef Q_OS_UNIX
// May interrupt the program anywhere, even between a failed system call and the reading of its
// errno, which is why errno is put back. Saving the game from here is out of the question, as it
// allocates memory and touches objects that may be half changed.
void OnSignal(int) {
    // Only what a signal handler may do: the event loop takes it from here.
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
    errno = saved;
}
#endif

}  // namespace

// Keeps references to the window, the play, the settings and the recorder, so all of them must
// outlive this object. The two menu actions belong to the window, but their connections end with
// this object.
GameKeeping::GameKeeping(QMainWindow& window, GamePlay& play, SettingsRecord& settings,
                         RecordsStore& records, GameRecorder& recorder,
                         std::function<SettingsLocation()> recordsLocation,
                         std::function<bool(Setting)> saveSetting)
    : window_(window),
      play_(play),
      settings_(settings),
      recorder_(recorder),
      saveSetting_(std::move(saveSetting)),
      keeper_(std::move(recordsLocation), records) {
    continue_ = new QAction(&window);
    continue_->setObjectName(QStringLiteral("Verder1"));
    connect(continue_, &QAction::triggered, this, [this] { ContinueLastGame(); });
    keepOnExit_ = new QAction(&window);
    keepOnExit_->setObjectName(QStringLiteral("Bewaren1"));
    keepOnExit_->setCheckable(true);
    keepOnExit_->setChecked(settings_.KeepGame);
    // Listens to triggered and not to toggled, so that setChecked() from code, here and in
    // SetKeepOnExit, does not save the setting again.
    connect(keepOnExit_, &QAction::triggered, this, [this](bool on) { SetKeepOnExit(on); });
    // Beside the other ways to start a game, and beside the other choice of the Game menu.
    if (auto* menu = window.findChild<QMenu*>(QStringLiteral("Spel1"))) {
        // When no separator of that name is found the action goes to the end of the menu, as Qt
        // does for a null position.
        menu->insertAction(window.findChild<QAction*>(QStringLiteral("N2")), continue_);
        menu->insertAction(window.findChild<QAction*>(QStringLiteral("N3")), keepOnExit_);
        // Another copy may have kept a game since: looked at whenever the menu opens.
        connect(menu, &QMenu::aboutToShow, this, [this] { FollowMenu(); });
    }
    Retranslate();
    window.installEventFilter(this);

    // Not started here: ClockChanged starts and stops it with the game's clock. Moves are kept as
    // they happen, so this timer only saves the playing time between them.
    saveTimer_ = new QTimer(this);
    saveTimer_->setInterval(kSaveIntervalMs);
    connect(saveTimer_, &QTimer::timeout, this, [this] { Keep(); });

    recorder_.SetKeeper(&keeper_);
    play_.AddListener(*this);
#ifndef QT_NO_SESSIONMANAGER
    // Either request may come first or alone, so both lead to SessionEnding, which may run twice
    // without harm.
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
    // A later window takes over from an earlier one. The QPointer clears itself when this object
    // goes, so a late signal finds null.
    signalled = this;
}

// The play and the recorder hold plain pointers to this object and its keeper, and both live on
// after it.
GameKeeping::~GameKeeping() {
    play_.RemoveListener(*this);
    recorder_.SetKeeper(nullptr);
}

void GameKeeping::InstallSignalHandlers() {
#ifdef Q_OS_UNIX
    // Signal handlers belong to the process, so a second window must not install them again. The
    // notifier needs the application object as its parent.
    if (signalPipe[0] >= 0 || !QCoreApplication::instance()) return;
    // If no pair can be made, the signals keep their usual effect and the program ends without
    // keeping the game.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0) return;
    // Lives as long as the application object.
    auto* notifier =
        new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char byte = 0;
        // Takes one byte for each activation. If a second signal has left another, the notifier
        // fires again.
        [[maybe_unused]] const ssize_t read = ::read(signalPipe[0], &byte, 1);
        SignalArrived();
    });
    // Comes last, when the pair and its reader are ready, since a signal may arrive at once.
    // SA_RESTART lets interrupted system calls go on instead of failing with EINTR.
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
#endif
}

// Runs in the event loop, not in the signal handler, so writing files is allowed here.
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

// Looks without taking. A kept game that is waiting while the setting is off stays where it is,
// and the menu item offers it; no game, or one taken by another copy, is passed over in silence.
void GameKeeping::Start() {
    const KeptGameLook look = keeper_.Look();
    if (look.kind == KeptGameLook::Kind::SetAside) CurrentPrompter().Error(SetAsideText(look));
    // A start by the session manager, after a logout kept the game, puts it back too.
    if (look.kind == KeptGameLook::Kind::Waiting && (settings_.KeepGame || RestoredBySession()))
        ContinueLastGame();
    FollowMenu();
}

bool GameKeeping::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::LanguageChange) Retranslate();
    // Only listens: the window must still get the event itself.
    return false;
}

void GameKeeping::Retranslate() {
    continue_->setText(QCoreApplication::translate("GameKeeping", "&Continue last game"));
    keepOnExit_->setText(QCoreApplication::translate("GameKeeping", "&Keep the game on exit"));
}

void GameKeeping::FollowMenu() { continue_->setEnabled(keeper_.MayHaveWaitingGame()); }

// Returns true only when the game is in play. Take is asked afresh even after a look in Start,
// because another copy may have claimed the game in between.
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
            CurrentPrompter().Error(SetAsideText(look));
            FollowMenu();
            return false;
    }
    // Marks the deal that Continue reports as an old one. Without the flag, Dealt would register
    // it with the keeper as a new game.
    continuing_ = true;
    const bool continued = play_.Continue(*look.game);
    continuing_ = false;
    if (!continued) {
        // The game was taken but the play would not have it, so the claim on it is given up.
        keeper_.Released();
        return false;
    }
    keeper_.Continued();
    partBeforeMs_ = 0;
    // Kept at once, so that the file matches the game in play before the first move.
    Keep();
    FollowMenu();
    emit News(ContinuedNews(play_.State()));
    return true;
}

void GameKeeping::SetKeepOnExit(bool on) {
    settings_.KeepGame = on;
    keepOnExit_->setChecked(on);
    // Without a save function the choice still holds for as long as the program runs.
    if (saveSetting_) saveSetting_(Setting::KeepGame);
}

// True means the game is safely put away and the player need not be asked about it. A game this
// copy does not own is never reported as kept, and the end of a session keeps one even with the
// setting off.
bool GameKeeping::KeepsGameOnClose() {
    if (!play_.GameInProgress() || !keeper_.OwnsGame()) return false;
    if (!settings_.KeepGame && !sessionEnding_) return false;
    KeepNow();
    return true;
}

void GameKeeping::SessionEnding() {
    // Has to be set before the window closes, since KeepsGameOnClose reads it.
    sessionEnding_ = true;
    KeepNow();
}

void GameKeeping::KeepNow() {
    Keep();
    // Keep only hands the game over; the flush sees it through before the program may end.
    keeper_.Flush();
}

void GameKeeping::Keep() {
    // A game that ended is being recorded, or was: only a game in progress is kept.
    if (!play_.GameInProgress()) return;
    const GameState& state = play_.State();
    // The state counts whole ticks, so the running second is added: 83000 ms on the clock and 400
    // ms into the next second are kept as 83400.
    keeper_.Keep(KeptGameOf(state, state.PlayingTimeMs + SecondPartMs()));
}

// Adds the part from before a pause to the time since the clock started again: 400 and 300 give
// 700. A late tick may let this pass a second, say 1012, which is held at 999 because the tick
// will still count that second itself.
std::int64_t GameKeeping::SecondPartMs() const {
    const std::int64_t part = partBeforeMs_ + (clockRuns_ ? sinceTick_.elapsed() : 0);
    return std::clamp<std::int64_t>(part, 0, 999);
}

void GameKeeping::Dealt() {
    partBeforeMs_ = 0;
    resuming_ = false;
    if (continuing_) return;
    const GameState& state = play_.State();
    // Replaces the game kept before, and the answer tells what became of that one. No part of a
    // second is added, as the clock of a new deal has not run yet.
    const KeptGameLook before = keeper_.NewGame(KeptGameOf(state, state.PlayingTimeMs));
    if (before.kind == KeptGameLook::Kind::SetAside) CurrentPrompter().Error(SetAsideText(before));
    FollowMenu();
}

// A find that ends the game changes nothing here, because Keep passes over a game no longer in
// progress.
void GameKeeping::KwinkFound(const FoundKwink&) { Keep(); }

void GameKeeping::Missed(const SlotGroup&) { Keep(); }

void GameKeeping::CardsAdded(const SlotGroup&) { Keep(); }

// A pause after 400 ms stores 400 on Stopped; GameResumed then sets resuming_, so Started leaves
// the 400 alone and the next tick clears it. This works only if GameResumed comes before Started.
void GameKeeping::ClockChanged(ClockChange change) {
    switch (change) {
        case ClockChange::Started:
            // A resumed game goes on with the second its pause cut short; otherwise the
            // window starts a fresh one.
            if (!resuming_) partBeforeMs_ = 0;
            resuming_ = false;
            clockRuns_ = true;
            sinceTick_.start();
            saveTimer_->start();
            break;
        case ClockChange::Stopped:
            // Must come before clockRuns_ is cleared, or the time since the last tick would be
            // lost.
            partBeforeMs_ = SecondPartMs();
            clockRuns_ = false;
            saveTimer_->stop();
            break;
        case ClockChange::Ticked:
            // The full second is now in the playing time of the state, so the part starts again
            // from nothing.
            partBeforeMs_ = 0;
            sinceTick_.start();
            break;
    }
}

void GameKeeping::GamePaused() { Keep(); }

void GameKeeping::GameResumed() {
    resuming_ = true;
    Keep();
}

QString GameKeeping::SetAsideText(const KeptGameLook& look) {
    QString why;
    // There is no default on purpose of the compiler's check: a new problem without a case can be
    // warned about, and would otherwise leave the reason empty.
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
            why = QCoreApplication::translate("GameKeeping", "Its cards and counts do not add up.");
            break;
        case KeptGameProblem::NotTheDeal:
            why =
                QCoreApplication::translate("GameKeeping", "Its deck is not the deck of its deal.");
            break;
        case KeptGameProblem::Ended:
            why = QCoreApplication::translate("GameKeeping", "Its game had already ended.");
            break;
    }
    const QString path = QDir::toNativeSeparators(look.path);
    // An empty aside path means the rename failed, so the text must not promise a new name.
    if (look.asidePath.isEmpty())
        return QCoreApplication::translate(
                   "GameKeeping",
                   "The kept game %1 cannot be continued. %2 It could not be renamed either and "
                   "is left as it is.")
            .arg(path, why);
    // One arg() call with all three texts fills the places in a single pass, so a percent sign and
    // digit inside a path are not taken for a place.
    return QCoreApplication::translate(
               "GameKeeping",
               "The kept game %1 cannot be continued. %2 It was set aside as %3; the game goes "
               "on without it.")
        .arg(path, why, QDir::toNativeSeparators(look.asidePath));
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
