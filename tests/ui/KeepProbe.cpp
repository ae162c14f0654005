// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's windows as a separate process, for a test that kills it: argv[1] is the
// settings file (the game is kept beside it), argv[2] what to do.
//   play: continues the kept game (resumed) or deals 4242, makes four moves, prints
//         "ready <game>", then plays on the clock and prints "tick <ms>" each second;
//   look: prints "continue <0|1>" and "at start <0|1>" (a game on the table at start),
//         continues when it can and prints "game <game> <ms> <paused>".
// <game> is the finds, misses, cards in the deck and the table.

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <cstdio>

#include "AboutBox.h"
#include "AssembledWindow.h"
#include "FindGroup.h"
#include "GameKeeping.h"
#include "HelpWindow.h"
#include "OptionsDialog.h"
#include "ProcessEnd.h"
#include "Prompts.h"
#include "Random.h"

using namespace tryngo;

namespace {

// Answers nothing, but says what the player would have been shown.
class SilentPrompter : public tryngo::Prompter {
public:
    void Information(const QString& text) override { Say("asked", text); }
    bool Confirm(const QString& text) override {
        Say("asked", text);
        return false;
    }
    void Error(const QString& text) override { Say("error", text); }

private:
    static void Say(const char* what, const QString& text) {
        std::printf("%s %s\n", what,
                    qUtf8Printable(QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '))));
        std::fflush(stdout);
    }
};

QString Game(const tryngo::GameState& s) {
    return QStringLiteral("%1 %2 %3 %4")
        .arg(s.FoundCount)
        .arg(s.MissCount)
        .arg(s.Deck.size())
        .arg(s.Table.join(QLatin1Char(',')));
}

void Move(MainWindow& form) {
    if (const auto kwink = FindGroup(form.State().Table, true))
        for (int index : *kwink) form.Play().ToggleSlot(index + 1);
    else
        form.Play().AddCards();
}

class TickPrinter : public tryngo::GameListener {
public:
    explicit TickPrinter(const tryngo::GameState& state) : state_(state) {}
    void ClockChanged(tryngo::ClockChange change) override {
        if (change != tryngo::ClockChange::Ticked) return;
        std::printf("tick %lld\n", static_cast<long long>(state_.PlayingTimeMs));
        std::fflush(stdout);
    }

private:
    const tryngo::GameState& state_;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 3) return 2;
    SilentPrompter prompter;
    tryngo::ScopedPrompter scoped(prompter);
    tryngo::Random::Shared().Pin(4242);
    const QString mode = QString::fromLocal8Bit(argv[2]);
    // The process ends as the program's does: a signal or the session's end keeps the game.
    ProcessEnd processEnd;
    AssembledWindow form(QString::fromLocal8Bit(argv[1]), processEnd);
    AboutBox about(&form);
    OptionsDialog options(form.ChangeSettings(), {}, &form);
    HelpWindow help(&form);
    form.SetDialogs({.about = [&about] { return &about; },
                     .options = [&options] { return &options; },
                     .help = [&help] { return &help; }});
    form.show();
    tryngo::GameKeeping& keeping = form.Keeping();
    const tryngo::GameState& state = form.State();

    if (mode == QLatin1String("look")) {
        // A start by the session manager continues the game by itself.
        const bool atStart = state.GameInProgress();
        const bool offered = keeping.ContinueAction()->isEnabled();
        std::printf("continue %d\nat start %d\n", offered ? 1 : 0, atStart ? 1 : 0);
        if (atStart || (offered && keeping.ContinueLastGame()))
            std::printf("game %s %lld %d\n", qUtf8Printable(Game(state)),
                        static_cast<long long>(state.PlayingTimeMs), state.Paused ? 1 : 0);
        std::fflush(stdout);
        return 0;
    }

    if (keeping.ContinueAction()->isEnabled() && keeping.ContinueLastGame())
        form.Play().Resume();
    else
        form.PlayDeal(4242);
    for (int move = 0; move < 4; ++move) Move(form);
    TickPrinter printer(state);
    form.Play().AddListener(printer);
    std::printf("ready %s\n", qUtf8Printable(Game(state)));
    std::fflush(stdout);
    const int status = QApplication::exec();
    form.Play().RemoveListener(printer);
    std::printf("ended %d\n", status);
    std::fflush(stdout);
    return status;
}
