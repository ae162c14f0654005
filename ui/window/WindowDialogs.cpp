// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowDialogs.h"

#include <utility>

#include "AboutBox.h"
#include "FeaturesWindow.h"
#include "HelpWindow.h"
#include "StatisticsDialog.h"

namespace tryngo {
namespace {

// The dialog made before, or the maker's, made now.
template <typename Dialog>
Dialog* Made(QPointer<Dialog>& made, const std::function<Dialog*()>& make) {
    if (!made && make) made = make();
    return made;
}

}  // namespace

void WindowDialogs::SetMakers(Makers makers) {
    makers_ = std::move(makers);
    about_.clear();
    options_.clear();
    help_.clear();
}

void WindowDialogs::ShowAbout() {
    if (AboutBox* about = Made(about_, makers_.about)) about->exec();
}

void WindowDialogs::ShowHelp() {
    if (HelpWindow* help = Made(help_, makers_.help)) help->exec();
}

std::optional<OptionsOutcome> WindowDialogs::RunOptions(
    const std::function<void()>& languageSwitched) {
    const bool madeBefore = options_;
    OptionsDialog* options = Made(options_, makers_.options);
    if (!options) return std::nullopt;
    if (!madeBefore)
        QObject::connect(options, &OptionsDialog::LanguageSwitched, &window_, languageSwitched);
    return RunOptionsDialog(*options);
}

void WindowDialogs::ShowStatistics(RecordsStore& records) {
    // Made when asked for, so neither it nor the records cost anything at start-up.
    StatisticsDialog form(records, &window_);
    form.exec();
}

void WindowDialogs::ShowFeatures(std::vector<MenuKey> keys) {
    // Made when asked for, in the language in force, with the keys as the menus have them.
    FeaturesWindow form(std::move(keys), &window_);
    form.exec();
}

}  // namespace tryngo
