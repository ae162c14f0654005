// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameKeeping.h"

#include <QAction>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QRegularExpression>
#include <QTimer>

#include "GameWords.h"
#include "Prompts.h"

namespace tryngo {

GameKeeping::GameKeeping(GamePlay& play, SettingsService& settings, RecordsStore& records,
                         std::function<SettingsLocation()> recordsLocation, QObject* parent)
    : QObject(parent),
      play_(play),
      settings_(settings),
      keeper_(std::move(recordsLocation), records) {
    saveTimer_ = new QTimer(this);
    saveTimer_->setInterval(kSaveIntervalMs);
    connect(saveTimer_, &QTimer::timeout, this, [this] { Keep(); });
}

void GameKeeping::AddCommands(Commands& commands) {
    continue_ = &commands.Add({.id = "continueLastGame",
                               .place = kGameDeals,
                               .context = "GameKeeping",
                               .text = QT_TRANSLATE_NOOP("GameKeeping", "&Continue last game"),
                               .run = [this](bool) { ContinueLastGame(); },
                               .receiver = this});
    keepOnExit_ = &commands.Add({.id = "keepGameOnExit",
                                 .place = kGamePause,
                                 .context = "GameKeeping",
                                 .text = QT_TRANSLATE_NOOP("GameKeeping", "&Keep the game on exit"),
                                 .run = [this](bool on) { SetKeepOnExit(on); },
                                 .checkable = true,
                                 .receiver = this});
    keepOnExit_->setChecked(settings_.Record().KeepGame);
    connect(&settings_, &SettingsService::Changed, this, [this](Setting setting) {
        if (setting == Setting::KeepGame) keepOnExit_->setChecked(settings_.Record().KeepGame);
    });
    // Another copy may have kept a game since: looked at whenever the menu opens.
    gameMenu_ = &commands.MenuOf(Menu::Game);
    connect(gameMenu_, &QMenu::aboutToShow, this, [this] { FollowMenu(); });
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
    //: Told once at a start that finds a kept game: %1 is the Game menu, %2 its item
    //: "Continue last game".
    return QCoreApplication::translate("GameKeeping", "Your last game is waiting: %1 → %2")
        .arg(shown(gameMenu_->title()), shown(continue_->text()));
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
