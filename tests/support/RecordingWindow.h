// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A window that records, in order and as text, every request of the game play
// and every event it tells its listeners. It answers the questions from a
// scripted queue and keeps the timer as the clock events leave it.

#include <deque>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "GameEvents.h"
#include "GameRequests.h"

namespace tryngo {

class RecordingWindow : public GameRequests, public GameListener {
public:
    // Requests.
    void Show(GameNotice notice) override {
        switch (notice) {
            case GameNotice::KwinkFound:
                Record("Notice KwinkFound");
                break;
            case GameNotice::NotAKwink:
                Record("Notice NotAKwink");
                break;
            case GameNotice::CannotAddCards:
                Record("Notice CannotAddCards");
                break;
        }
    }
    bool Ask(GameQuestion question) override {
        bool answer = defaultAnswer;
        if (!answers.empty()) {
            answer = answers.front();
            answers.pop_front();
        }
        Record(question == GameQuestion::AbandonGame ? "Ask AbandonGame" : "Ask DealAgain");
        return answer;
    }
    void Beep() override { Record("Beep"); }

    // Events.
    void Dealt() override { Record("Dealt"); }
    void SelectionChanged(int slot, bool selected) override {
        Record((selected ? "Selected " : "Deselected ") + std::to_string(slot));
    }
    void KwinkFound(const FoundKwink& kwink) override {
        std::string found = "Kwink" + Slots(kwink.group) + " of" + Cards(kwink.cards);
        found += kwink.newCards.isEmpty() ? " taken away" : " replaced by" + Cards(kwink.newCards);
        Record(found);
    }
    void Missed(const SlotGroup& group) override { Record("Miss" + Slots(group)); }
    void CardsAdded(const SlotGroup& group) override { Record("Added" + Slots(group)); }
    void HintWritten(const Hint& hint) override {
        hints.push_back(hint);
        Record(Describe(hint));
    }
    void ClockChanged(ClockChange change) override {
        switch (change) {
            case ClockChange::Started:
                timerOn = true;
                Record("Clock started");
                break;
            case ClockChange::Stopped:
                timerOn = false;
                Record("Clock stopped");
                break;
            case ClockChange::Ticked:
                Record("Tick");
                break;
        }
    }
    void GameEnded() override { Record("Ended"); }
    void GameAborted() override { Record("Aborted"); }
    void GamePaused() override { Record("Paused"); }
    void GameResumed() override { Record("Resumed"); }

    // What was recorded since the last Take, the clock's ticks left out unless asked for.
    std::vector<std::string> Take(bool withTicks = false) {
        std::vector<std::string> out;
        for (auto& r : log_)
            if (withTicks || r != "Tick") out.push_back(std::move(r));
        log_.clear();
        return out;
    }

    static const char* KindName(HintKind kind) {
        static const char* const kKinds[] = {
            "SameColor",     "DifferentColors",  "SameFilling",      "DifferentFillings",
            "SameAmount",    "DifferentAmounts", "SameShape",        "DifferentShapes",
            "FillingOfAll",  "AmountOfAll",      "ColorNumberOfAll", "AllDifferent",
            "AllRectangles", "AllOvals",         "AllWaves",         "MaybeNoKwink"};
        static_assert(std::size(kKinds) == static_cast<std::size_t>(HintKind::MaybeNoKwink) + 1);
        return kKinds[static_cast<int>(kind)];
    }
    // "Hint 5 AmountOfAll 2": the number, the kind and the value of an ...OfAll hint.
    static std::string Describe(const Hint& hint) {
        std::string text = "Hint " + std::to_string(hint.number) + " " + KindName(hint.kind);
        if (hint.value != 0) text += " " + std::to_string(hint.value);
        return text;
    }

    // Entries of a test's own, among the requests and events.
    void Record(std::string entry) {
        log_.push_back(entry);
        if (onRecord) onRecord(entry);
    }

    std::deque<bool> answers;
    bool defaultAnswer = false;
    // Every hint written, in order; a test clears it when it likes.
    std::vector<Hint> hints;
    bool timerOn = false;
    // Runs at every request and event, after it is recorded; lets a test look
    // at the game state while a box is open.
    std::function<void(const std::string&)> onRecord;

private:
    static std::string Slots(const SlotGroup& group) {
        std::string text;
        for (int slot : group) text += " " + std::to_string(slot);
        return text;
    }
    static std::string Cards(const QStringList& cards) {
        std::string text;
        for (const QString& card : cards) text += " " + card.toStdString();
        return text;
    }
    std::vector<std::string> log_;
};

// How a failing check shows a hint.
inline void PrintTo(HintKind kind, std::ostream* out) { *out << RecordingWindow::KindName(kind); }
inline void PrintTo(const Hint& hint, std::ostream* out) {
    *out << RecordingWindow::Describe(hint);
}

}  // namespace tryngo
