// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Answers every message box from a script and remembers what was asked, with the
// default button of each question, so no window test ever blocks on a box. An
// unscripted question is answered No.

#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

#include "Prompts.h"

namespace tryngo {

class ScriptedPrompter : public Prompter {
public:
    void Information(const QString& text) override { informations.append(text); }
    bool Confirm(const QString& text) override {
        return ConfirmWithDefault(text, DefaultButton::Yes);
    }
    bool ConfirmWithDefault(const QString& text, DefaultButton button) override {
        questions.append(text);
        defaults.push_back(button);
        if (answers.empty()) return false;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // The box's own button is pressed first when pressActions says so.
    bool ConfirmWithAction(const QString& text, const QString& spokenDetail,
                           const BoxAction& action) override {
        actions.append(action.text);
        if (pressActions && action.pressed) action.pressed();
        return ConfirmWithDetail(text, spokenDetail);
    }
    void Error(const QString& text) override { errors.append(text); }
    void Warning(const QString& text) override { warnings.append(text); }
    // Typed from dealNumbers, one after another while check finds them wrong
    // (the box stays open); with none left the box is cancelled.
    std::optional<QString> AskDealNumber(std::uint32_t current,
                                         const DealNumberCheck& check) override {
        dealNumbersShown.push_back(current);
        while (!dealNumbers.empty()) {
            const QString typed = dealNumbers.front();
            dealNumbers.pop_front();
            const QString problem = check ? check(typed) : QString();
            if (problem.isEmpty()) return typed;
            errors.append(problem);
        }
        return std::nullopt;
    }

    QStringList informations;
    QStringList questions;
    // The default button of each question, beside questions.
    std::vector<DefaultButton> defaults;
    QStringList errors;
    QStringList warnings;
    // The extra buttons of the questions asked, in order.
    QStringList actions;
    bool pressActions = false;
    std::deque<bool> answers;
    std::deque<QString> dealNumbers;
    std::vector<std::uint32_t> dealNumbersShown;
};

}  // namespace tryngo
