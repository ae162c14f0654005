// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScreenReaderNews.h"

#include <QCoreApplication>
#include <QLabel>
#include <algorithm>
#include <utility>

#include "GameWords.h"
#include "MessageCatalogue.h"
#include "SpokenTexts.h"
#include "TableAccessibleInterfaces.h"

namespace tryngo {

namespace {

// How long news stays worth telling to a screen reader that was not yet
// listening: enough for one that connects as the window shows, too short for
// one started long after to hear old news.
constexpr qint64 kUnheardNewsMs = 10'000;

}  // namespace

ScreenReaderNews::ScreenReaderNews(QLabel& notice, const GameState& state,
                                   const SettingsRecord& settings, QObject* parent)
    : QObject(parent), notice_(notice), state_(state), settings_(settings) {
    QAccessible::installActivationObserver(this);
}

ScreenReaderNews::~ScreenReaderNews() { QAccessible::removeActivationObserver(this); }

void ScreenReaderNews::Announce(const QString& news) {
    AnnounceNews(notice_, news);
    unheard_ = QAccessible::isActive() ? QString() : news;
    unheardSince_.start();
}

void ScreenReaderNews::accessibilityActiveChanged(bool active) {
    // Unless newer news came: the notice holds the last. Told once Qt has put the program on
    // the accessibility bus, which it does only after telling the observers: news told from
    // here would reach no screen reader.
    if (active && !unheard_.isEmpty() && notice_.text() == unheard_ &&
        unheardSince_.elapsed() < kUnheardNewsMs)
        QMetaObject::invokeMethod(
            this,
            [this, news = unheard_] {
                if (notice_.text() == news) AnnounceNews(notice_, news);
            },
            Qt::QueuedConnection);
    unheard_.clear();
}

void ScreenReaderNews::Tell(const QString& text) {
    if (!text.isEmpty()) pending_.append(text);
    if (queued_) return;
    queued_ = true;
    QMetaObject::invokeMethod(
        this, [this] { TellNow(); }, Qt::QueuedConnection);
}

void ScreenReaderNews::TellNow(const QString& text) {
    if (!text.isEmpty()) pending_.append(text);
    queued_ = false;
    // Cards dealt are told once they show again.
    if (!newCards_.isEmpty() && !state_.Paused) {
        std::sort(newCards_.begin(), newCards_.end());
        const QString cards = NewCardsNews(newCards_, state_, settings_);
        if (!cards.isEmpty()) pending_.append(cards);
        newCards_.clear();
    }
    if (pending_.isEmpty()) return;
    Announce(pending_.join(QStringLiteral(". ")));
    pending_.clear();
}

void ScreenReaderNews::Forget() {
    pending_.clear();
    unheard_.clear();
    newCards_.clear();
    notice_.hide();
    notice_.clear();
}

QString ScreenReaderNews::TakeSpokenWithQuestion() {
    return std::exchange(spokenWithQuestion_, QString());
}

void ScreenReaderNews::TellNewCards(const SlotGroup& group) {
    for (int slot : group)
        if (!newCards_.contains(slot)) newCards_.append(slot);
    Tell(QString());
}

// What was news in the last game is not now.
void ScreenReaderNews::Dealt() { Forget(); }

void ScreenReaderNews::KwinkFound(const FoundKwink& kwink) {
    if (!kwink.newCards.isEmpty()) TellNewCards(kwink.group);
    // Without messages the player hears it this way.
    if (settings_.Quiet)
        Tell(FixedText(kKwinkFound).trimmed() + QStringLiteral(" ") + FixedText(kKwinksPrefix) +
             QString::number(state_.FoundCount));
}

void ScreenReaderNews::Missed(const SlotGroup&) {
    if (settings_.Quiet)
        Tell(NoticeText(GameNotice::NotAKwink) + QStringLiteral(" ") + MessageText(kMsgMisses) +
             QString::number(state_.MissCount));
}

void ScreenReaderNews::CardsAdded(const SlotGroup& group) { TellNewCards(group); }

void ScreenReaderNews::HintWritten(const Hint& hint) { Announce(HintLine(hint)); }

void ScreenReaderNews::GameEnded() {
    // The last find is heard first; the result comes with the question that
    // follows, as a screen reader would speak over news told just before it.
    TellNow();
    spokenWithQuestion_ = GameResultNews(state_);
}

// The window's own words, in its translation context.
void ScreenReaderNews::GamePaused() {
    Tell(QCoreApplication::translate("tryngo::MainWindow", "Paused"));
}

void ScreenReaderNews::GameResumed() {
    Tell(QCoreApplication::translate("tryngo::MainWindow", "Resumed"));
}

}  // namespace tryngo
