// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Prompts.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "DealNumberUnit.h"
#include "MessageCatalogue.h"

namespace tryngo {

namespace {

// Shows the game's messages and questions as modal boxes over the active window, behind a prompter
// that can be swapped. CurrentPrompter hands out the one set through SetPrompter or, while this
// pointer is null, a shared MessageBoxPrompter. The pointer owns nothing, so a prompter must stay
// alive for as long as it is installed.
Prompter* installed = nullptr;

QString ApplicationTitle() { return QString::fromLatin1(kApplicationTitle); }

}  // namespace

void MessageBoxPrompter::Information(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, ApplicationTitle(), text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    QPushButton* ok = box.addButton(MessageText(kMsgOk), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

bool MessageBoxPrompter::Confirm(const QString& text) { return ConfirmWithDetail(text, {}); }

bool MessageBoxPrompter::ConfirmWithDetail(const QString& text, const QString& spokenDetail) {
    QMessageBox box(QMessageBox::Question, MessageText(kMsgConfirmTitle), text,
                    QMessageBox::NoButton, QApplication::activeWindow());
    // Screen readers read a box's description after its text.
    box.setAccessibleDescription(spokenDetail);
    QPushButton* yes = box.addButton(MessageText(kMsgYes), QMessageBox::YesRole);
    QPushButton* no = box.addButton(MessageText(kMsgNo), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    // Escape and the close button both count as No.
    box.setEscapeButton(no);
    box.exec();
    // With buttons added by hand, the value exec() returns is opaque, so the clicked button itself
    // is compared.
    return box.clickedButton() == yes;
}

void MessageBoxPrompter::Error(const QString& text) {
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    QPushButton* ok = box.addButton(MessageText(kMsgOk), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

std::optional<QString> MessageBoxPrompter::AskDealNumber(std::uint32_t current,
                                                         const DealNumberCheck& check) {
    TDealNumberForm box(current, QApplication::activeWindow());
    // Holding check by reference works because exec() below blocks until the form closes, while
    // the caller's check still exists. An empty problem text means the number is accepted, and so
    // does an empty check.
    box.SetCheck([this, &check](const QString& typed) {
        const QString problem = check ? check(typed) : QString();
        if (!problem.isEmpty()) Error(problem);
        return problem.isEmpty();
    });
    // A cancelled form gives nullopt, which keeps it distinct from any typed text.
    if (box.exec() != QDialog::Accepted) return std::nullopt;
    return box.TypedText();
}

Prompter& CurrentPrompter() {
    static MessageBoxPrompter real;
    return installed ? *installed : real;
}

// Returns the previous prompter so the caller can put it back; passing null brings back the
// message boxes.
Prompter* SetPrompter(Prompter* prompter) {
    Prompter* previous = installed;
    installed = prompter;
    return previous;
}

}  // namespace tryngo
