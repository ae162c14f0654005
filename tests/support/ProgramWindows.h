// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The four windows as the program builds them: the dialogs are children of the main window,
// which knows them. Torn down dialogs first, as the program ends.

#include <QString>
#include <memory>

#include "AboutBox.h"
#include "AssembledWindow.h"
#include "HelpWindow.h"
#include "OptionsDialog.h"

namespace tryngo {

struct ProgramWindows {
    explicit ProgramWindows(const QString& settingsPath)
        : main(std::make_unique<AssembledWindow>(settingsPath)),
          about(std::make_unique<AboutBox>(main.get())),
          options(std::make_unique<OptionsDialog>(
              main->ChangeSettings(), [this] { return main->DesktopColorSet(); }, main.get())),
          help(std::make_unique<HelpWindow>(main.get())) {
        main->SetDialogs({.about = [this] { return about.get(); },
                          .options = [this] { return options.get(); },
                          .help = [this] { return help.get(); }});
    }
    ~ProgramWindows() {
        help.reset();
        options.reset();
        about.reset();
        main.reset();
    }
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    std::unique_ptr<AssembledWindow> main;
    std::unique_ptr<AboutBox> about;
    std::unique_ptr<OptionsDialog> options;
    std::unique_ptr<HelpWindow> help;
};

}  // namespace tryngo
