// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Every modal message box the program shows goes through the current Prompter,
// so tests can answer them without a screen and without blocking.

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

namespace tryngo {

// The button Enter presses in a question box.
enum class DefaultButton { Yes, No };

// A button of a question box beside Yes and No: it does its deed and leaves the box open.
struct BoxAction {
    QString text;
    std::function<void()> pressed;
};

class Prompter {
public:
    virtual ~Prompter() = default;

    // A notice captioned "Tryngo!" with one OK button.
    virtual void Information(const QString& text) = 0;
    // A question captioned "Confirm" with Yes and No; true only for Yes.
    virtual bool Confirm(const QString& text) = 0;
    // An error notice captioned "Tryngo!".
    virtual void Error(const QString& text) = 0;
    // A warning captioned "Tryngo!": something the player should know of, and play goes on.
    virtual void Warning(const QString& text) { Error(text); }
    // Confirm with the default button given: No for a question whose Yes destroys what the
    // player keeps, so that a stray Enter keeps it.
    virtual bool ConfirmWithDefault(const QString& text, DefaultButton button) {
        (void)button;
        return Confirm(text);
    }
    // Confirm, with words that only screen readers read along with the
    // question (the result of a game before "deal again?"); the box looks the same.
    virtual bool ConfirmWithDetail(const QString& text, const QString& spokenDetail) {
        (void)spokenDetail;
        return Confirm(text);
    }
    // ConfirmWithDetail with one more button (copying a game's result, say).
    virtual bool ConfirmWithAction(const QString& text, const QString& spokenDetail,
                                   const BoxAction& action) {
        (void)action;
        return ConfirmWithDetail(text, spokenDetail);
    }
    // What is wrong with a typed deal number, as the player is told it; empty
    // when nothing is.
    using DealNumberCheck = std::function<QString(const QString& typed)>;
    // The "Deal number" box, showing the deal current (0: none yet): what the
    // player typed and check let through, or nothing when the box was
    // cancelled. Whatever check finds wrong is shown as an error, and the box
    // stays open with the entry selected to be corrected.
    virtual std::optional<QString> AskDealNumber(std::uint32_t current,
                                                 const DealNumberCheck& check) {
        (void)current;
        (void)check;
        return std::nullopt;
    }
    // Further kinds of box (a colour picker, say) are added here as virtual
    // members; give them a default body when existing fakes need not know them.
};

// The real boxes: QMessageBox, parented to the active window.
class MessageBoxPrompter : public Prompter {
public:
    void Information(const QString& text) override;
    bool Confirm(const QString& text) override;
    void Error(const QString& text) override;
    void Warning(const QString& text) override;
    bool ConfirmWithDefault(const QString& text, DefaultButton button) override;
    bool ConfirmWithDetail(const QString& text, const QString& spokenDetail) override;
    bool ConfirmWithAction(const QString& text, const QString& spokenDetail,
                           const BoxAction& action) override;
    std::optional<QString> AskDealNumber(std::uint32_t current,
                                         const DealNumberCheck& check) override;
};

// The prompter in force: the real boxes unless another one was installed.
Prompter& CurrentPrompter();

// Installs prompter (nullptr goes back to the real boxes) and returns the one it
// replaces. The caller keeps prompter alive while it is installed.
Prompter* SetPrompter(Prompter* prompter);

// Installs a prompter for one scope, then puts the previous one back.
class ScopedPrompter {
public:
    explicit ScopedPrompter(Prompter& prompter) : previous_(SetPrompter(&prompter)) {}
    ~ScopedPrompter() { SetPrompter(previous_); }
    ScopedPrompter(const ScopedPrompter&) = delete;
    ScopedPrompter& operator=(const ScopedPrompter&) = delete;

private:
    Prompter* previous_;
};

}  // namespace tryngo
