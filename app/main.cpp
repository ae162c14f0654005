// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up: the language, the application object, the four windows in their
// order, then the event loop until the main window closes.

#include <QApplication>

#include "AboutUnit.h"
#include "HelpUnit.h"
#include "LanguageModules.h"
#include "MainUnit.h"
#include "OptiesUnit.h"
#include "Random.h"

namespace {

// A testing aid: TRYNGO_SEED, a whole number, pins the generator so that deals
// and hints repeat from run to run. Unset or not a number: normal play.
void PinSeedForTesting() {
    bool ok = false;
    const uint seed = qEnvironmentVariable("TRYNGO_SEED").toUInt(&ok);
    if (ok) tryngo::Random::Shared().Pin(seed);
}

}  // namespace

int main(int argc, char* argv[]) {
    PinSeedForTesting();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tryngo"));
    // Ties the window to its menu entry and icon on the desktop.
    QGuiApplication::setDesktopFileName(QStringLiteral(TRYNGO_APP_ID));
    // The language comes before any window; Qt installs translators only once
    // the application object exists.
    tryngo::ChooseStartupLanguage();
    // The title goes on the window itself; setApplicationDisplayName would
    // append it to the title of every window.

    // Declared in creation order, so they are released in the reverse one;
    // each dialog leaves its parent before the main window goes.
    TMainForm mainForm;
    TAboutBox aboutBox(&mainForm);
    TOptiesForm optiesForm(&mainForm, &mainForm);
    THelpForm helpForm(&mainForm);
    mainForm.SetDialogs(&aboutBox, &optiesForm, &helpForm);

    mainForm.show();
    return QApplication::exec();
}
