// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Answers every message box from a script and remembers what was asked, so no
// window test ever blocks on a box. An unscripted question is answered No.

#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

#include "Prompts.h"

class ScriptedPrompter : public tryngo::Prompter {
public:
    void Information(const QString& text) override { informations.append(text); }
    bool Confirm(const QString& text) override {
        questions.append(text);
        if (answers.empty()) return false;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void Error(const QString& text) override { errors.append(text); }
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
    QStringList errors;
    std::deque<bool> answers;
    std::deque<QString> dealNumbers;
    std::vector<std::uint32_t> dealNumbersShown;
};
