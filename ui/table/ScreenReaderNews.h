// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// News of the game for screen readers, built from the game's state: pieces
// told while a handler runs are heard together, in order, once it has
// returned; the cards dealt are told by slot once they show; a hint is told at
// once; and the result of a game goes with the question that follows it.

#include <QAccessible>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QStringList>

#include "GameEvents.h"
#include "GameState.h"
#include "SettingsRecord.h"

class QLabel;

namespace tryngo {

class ScreenReaderNews : public QObject,
                         public GameListener,
                         private QAccessible::ActivationObserver {
    Q_OBJECT

public:
    // notice is the hidden label screen readers hear news from (AnnounceNews).
    ScreenReaderNews(QLabel& notice, const GameState& state, const SettingsRecord& settings,
                     QObject* parent);
    ~ScreenReaderNews() override;

    // Heard with the other news of this moment, once the handler has returned.
    void Tell(const QString& text);
    // Heard now, after whatever news is waiting.
    void TellNow(const QString& text = QString());
    // Old news goes: at a new game, and at a change of language.
    void Forget();
    // What screen readers read with the next question the game asks; taken once.
    QString TakeSpokenWithQuestion();

    void Dealt() override;
    void KwinkFound(const FoundKwink& kwink) override;
    void Missed(const SlotGroup& group) override;
    void CardsAdded(const SlotGroup& group) override;
    void HintWritten(const Hint& hint) override;
    void GameEnded() override;
    void GamePaused() override;
    void GameResumed() override;

private:
    void TellNewCards(const SlotGroup& group);
    void Announce(const QString& news);
    // A screen reader is reached over the accessibility bus a moment after the
    // window shows, and hears nothing before: news told before then, at start,
    // is told again then.
    void accessibilityActiveChanged(bool active) override;

    QLabel& notice_;
    const GameState& state_;
    const SettingsRecord& settings_;
    QStringList pending_;
    // Slots the game dealt new cards into since the news was last told.
    QList<int> newCards_;
    bool queued_ = false;
    QString spokenWithQuestion_;
    // The last news, told while no screen reader listened.
    QString unheard_;
    QElapsedTimer unheardSince_;
};

}  // namespace tryngo
