// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Prompts.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "DealNumberDialog.h"
#include "MessageCatalogue.h"

namespace tryngo {

namespace {

// Shows the program's notices and questions as modal boxes, and lets another Prompter take their
// place. CurrentPrompter hands out the one set here, or the message boxes while this is null.
// Notices all go through Notice and yes-or-no questions through Ask, while the deal number has a
// dialog of its own that reports a bad entry through Error. The pointer is never deleted here, so
// whoever sets it must keep the object alive until it is replaced.
Prompter* installed = nullptr;

QString ApplicationTitle() { return QString::fromLatin1(kApplicationTitle); }

// A box captioned "Tryngo!" with one OK button.
void Notice(QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, ApplicationTitle(), text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    // The button is added by hand, so its text comes from the message catalogue and not from Qt's
    // own translations.
    QPushButton* ok = box.addButton(MessageText(kMsgOk), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

// Returns true only when Yes closed the box.
bool Ask(const QString& text, const QString& spokenDetail, const BoxAction& action,
         DefaultButton button) {
    QMessageBox box(QMessageBox::Question, MessageText(kMsgConfirmTitle), text,
                    QMessageBox::NoButton, QApplication::activeWindow());
    // Screen readers read a box's description after its text.
    box.setAccessibleDescription(spokenDetail);
    QPushButton* yes = box.addButton(MessageText(kMsgYes), QMessageBox::YesRole);
    QPushButton* no = box.addButton(MessageText(kMsgNo), QMessageBox::NoRole);
    // An empty action, as the simpler questions pass, adds no third button.
    if (action.pressed) {
        QPushButton* extra = box.addButton(action.text, QMessageBox::ActionRole);
        // Every button of a message box closes it; this one only does its deed.
        QObject::disconnect(extra, &QAbstractButton::clicked, nullptr, nullptr);
        // This has to follow the disconnect, which would otherwise remove it too. The box stays
        // open, so the action can run several times before the answer.
        QObject::connect(extra, &QAbstractButton::clicked, &box, action.pressed);
    }
    box.setDefaultButton(button == DefaultButton::Yes ? yes : no);
    // Escape and the close button both count as No.
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

}  // namespace

void MessageBoxPrompter::Information(const QString& text) { Notice(QMessageBox::NoIcon, text); }

bool MessageBoxPrompter::Confirm(const QString& text) { return ConfirmWithDetail(text, {}); }

bool MessageBoxPrompter::ConfirmWithDefault(const QString& text, DefaultButton button) {
    return Ask(text, {}, {}, button);
}

bool MessageBoxPrompter::ConfirmWithDetail(const QString& text, const QString& spokenDetail) {
    return ConfirmWithAction(text, spokenDetail, {});
}

bool MessageBoxPrompter::ConfirmWithAction(const QString& text, const QString& spokenDetail,
                                           const BoxAction& action) {
    // Confirm and ConfirmWithDetail end here as well, so Enter means Yes for them; only
    // ConfirmWithDefault can choose No.
    return Ask(text, spokenDetail, action, DefaultButton::Yes);
}

void MessageBoxPrompter::Error(const QString& text) { Notice(QMessageBox::Critical, text); }

void MessageBoxPrompter::Warning(const QString& text) { Notice(QMessageBox::Warning, text); }

std::optional<QString> MessageBoxPrompter::AskDealNumber(std::uint32_t current,
                                                         const DealNumberCheck& check) {
    DealNumberDialog box(current, QApplication::activeWindow());
    // Capturing check by reference works because the box is gone before this call returns. An
    // empty check lets every text through. Error returns once its notice is closed, and only then
    // does the dialog select the entry again.
    box.SetCheck([this, &check](const QString& typed) {
        const QString problem = check ? check(typed) : QString();
        if (!problem.isEmpty()) Error(problem);
        return problem.isEmpty();
    });
    if (box.exec() != QDialog::Accepted) return std::nullopt;
    // This is the text as typed, not a number, so the caller still has to parse it.
    return box.TypedText();
}

Prompter& CurrentPrompter() {
    static MessageBoxPrompter real;
    return installed ? *installed : real;
}

// Returns the one set before, or null, so a caller can put it back; passing null brings back the
// message boxes.
Prompter* SetPrompter(Prompter* prompter) {
    Prompter* previous = installed;
    installed = prompter;
    return previous;
}

}  // namespace tryngo
