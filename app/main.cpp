// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up: the command line, the language, the application object, how the process
// ends, the main window, then the event loop until the main window closes.

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "AboutBox.h"
#include "AssembledWindow.h"
#include "CommandLine.h"
#include "DesktopScheme.h"
#include "HelpWindow.h"
#include "LanguageModules.h"
#include "OptionsDialog.h"
#include "ProcessEnd.h"
#include "Random.h"

using namespace tryngo;

namespace {

// How long a running portal may still take to answer once the window is
// built. It answers ReadAll in about 1.3 ms (bench/startup/measure-portal-answer.py)
// and has had the window's building time already; 10 ms stays within a tenth
// of a bare Qt window's start.
constexpr int kRunningPortalMs = 10;

// A testing aid: TRYNGO_SEED, a whole number, pins the generator so that deals
// and hints repeat from run to run: the first deal is that number (as
// --deal would give), later ones follow from it. Unset or not a number: normal play.
void PinSeedForTesting() {
    bool ok = false;
    const uint seed = qEnvironmentVariable("TRYNGO_SEED").toUInt(&ok);
    if (ok) tryngo::Random::Shared().Pin(seed);
}

// Help and version go to standard output, a refusal to standard error; the
// exit status, or -1 to play.
int Answer(const tryngo::CommandLine& line) {
    using Action = tryngo::CommandLine::Action;
    if (line.action == Action::Play) return -1;
    const bool refused = line.action == Action::Refuse;
    std::fputs(qUtf8Printable(line.output), refused ? stderr : stdout);
    return refused ? 1 : 0;
}

// A testing aid: with TRYNGO_PRINT_DEAL set, the program prints the deal on
// the table once the window is up ("deal N:" and the twelve cards) and quits.
void PrintDealForTesting(const AssembledWindow& window) {
    if (!qEnvironmentVariableIsSet("TRYNGO_PRINT_DEAL")) return;
    QTimer::singleShot(0, &window, [&window] {
        const tryngo::GameState& state = window.State();
        std::printf("deal %u: %s\n", static_cast<unsigned>(state.Deal),
                    qUtf8Printable(state.Table.join(QLatin1Char(' '))));
        std::fflush(stdout);
        // quit() would close the window, which asks first during a game.
        QCoreApplication::exit(0);
    });
}

// A dialog maker that builds into kept, from arguments that outlive it.
template <typename Dialog, typename... Arguments>
std::function<Dialog*()> MakerInto(std::unique_ptr<Dialog>& kept, Arguments&... arguments) {
    return [&kept, &arguments...] {
        kept = std::make_unique<Dialog>(arguments...);
        return kept.get();
    };
}

}  // namespace

int main(int argc, char* argv[]) {
    PinSeedForTesting();
    {
        // --help, --version and a bad deal need no display: answered before
        // the application object. Other refusals wait, since Qt's own options
        // (-platform, say) are still among the arguments here.
        QStringList arguments;
        for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
        const tryngo::CommandLine line = tryngo::ParseCommandLine(arguments);
        if (line.action != tryngo::CommandLine::Action::Refuse || line.badDeal) {
            const int status = Answer(line);
            if (status >= 0) return status;
        }
    }
    QApplication app(argc, argv);
    // Qt has taken its own options (-platform, say) out of the arguments now.
    const tryngo::CommandLine line = tryngo::ParseCommandLine(QCoreApplication::arguments());
    if (const int status = Answer(line); status >= 0) return status;
    QApplication::setApplicationName(QStringLiteral("Tryngo"));
    // Ties the window to its menu entry and icon on the desktop.
    QGuiApplication::setDesktopFileName(QStringLiteral(TRYNGO_APP_ID));
    // From here on the end of the desktop session, SIGTERM and SIGHUP keep the game in
    // progress rather than lose it.
    tryngo::ProcessEnd processEnd;
    // The language comes before any window; Qt installs translators only once
    // the application object exists.
    // Asked before anything is built, so that a running portal has answered
    // by the time the window shows; nothing waits for its answer here.
    tryngo::DesktopScheme desktop;
    tryngo::ChooseStartupLanguage();
    // The title goes on the window itself; setApplicationDisplayName would
    // append it to the title of every window.

    // The dialogs are made the first time each is asked for: none is part of
    // the first frame. The help text is taken now, as the help shows the
    // language in force at start. Declared after the main window, so that
    // they go before it.
    AssembledWindow window(desktop, processEnd);
    QWidget* const parent = &window;
    tryngo::SettingsService& settings = window.ChangeSettings();
    const std::function<tryngo::ColorSet()> desktopSet = [&window] {
        return window.DesktopColorSet();
    };
    const std::vector<tryngo::HelpLine> helpLines = tryngo::HelpLines();
    std::unique_ptr<AboutBox> aboutBox;
    std::unique_ptr<OptionsDialog> optionsDialog;
    std::unique_ptr<HelpWindow> helpWindow;
    window.SetDialogs({.about = MakerInto(aboutBox, parent),
                       .options = MakerInto(optionsDialog, settings, desktopSet, parent),
                       .help = MakerInto(helpWindow, parent, helpLines)});

    // A portal that was running when asked gets a moment more, so that a dark
    // desktop's first frame is dark; one that was not is started only after
    // the window shows.
    desktop.TakeAnswerIfIn(kRunningPortalMs);
    window.show();
    if (line.deal) window.PlayDeal(*line.deal);
    PrintDealForTesting(window);
    return QApplication::exec();
}
