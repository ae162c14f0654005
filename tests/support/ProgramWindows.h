// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The four windows as the program builds them: the dialogs are children of the main window,
// which knows them. Torn down dialogs first, as the program ends.

#include <QString>
#include <memory>

#include "AboutUnit.h"
#include "HelpUnit.h"
#include "MainUnit.h"
#include "OptiesUnit.h"

struct ProgramWindows {
    explicit ProgramWindows(const QString& settingsPath)
        : main(std::make_unique<TMainForm>(settingsPath)),
          about(std::make_unique<TAboutBox>(main.get())),
          opties(std::make_unique<TOptiesForm>(
              main->ChangeSettings(), [this] { return main->DesktopColorSet(); }, main.get())),
          help(std::make_unique<THelpForm>(main.get())) {
        main->SetDialogs({.about = [this] { return about.get(); },
                          .options = [this] { return opties.get(); },
                          .help = [this] { return help.get(); }});
    }
    ~ProgramWindows() {
        help.reset();
        opties.reset();
        about.reset();
        main.reset();
    }
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    std::unique_ptr<TMainForm> main;
    std::unique_ptr<TAboutBox> about;
    std::unique_ptr<TOptiesForm> opties;
    std::unique_ptr<THelpForm> help;
};
