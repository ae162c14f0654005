// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The dialogs the main window's menus show. About, the options and help come from the
// start-up's makers, each made the first time it is asked for so that none of them holds up
// the first frame, and kept; statistics and "Keys and features" are made afresh each time, in
// the language in force.

#include <QPointer>
#include <functional>
#include <optional>
#include <vector>

#include "Commands.h"
#include "OptionsDialog.h"

class QWidget;

namespace tryngo {

class AboutBox;
class HelpWindow;
class RecordsStore;

class WindowDialogs {
public:
    // The start-up's makers build their dialog as a child of the main window and keep it; an
    // empty maker, or one that gives null, shows nothing.
    struct Makers {
        std::function<AboutBox*()> about;
        std::function<OptionsDialog*()> options;
        std::function<HelpWindow*()> help;
    };

    explicit WindowDialogs(QWidget& window) : window_(window) {}

    void SetMakers(Makers makers);

    void ShowAbout();
    void ShowHelp();
    // Runs the options; nothing when there is no dialog to show. languageSwitched is told
    // whenever the player switches the language in the dialog.
    std::optional<OptionsOutcome> RunOptions(const std::function<void()>& languageSwitched);
    void ShowStatistics(RecordsStore& records);
    // keys: the menu items with keys, as the menus show them.
    void ShowFeatures(std::vector<MenuKey> keys);

private:
    QWidget& window_;
    Makers makers_;
    QPointer<AboutBox> about_;
    QPointer<OptionsDialog> options_;
    QPointer<HelpWindow> help_;
};

}  // namespace tryngo
