// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DealNumberDialog.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "Deal.h"
#include "MessageCatalogue.h"
#include "WindowFont.h"

namespace tryngo {

namespace {

// Room for a whole result line a player pastes, in any language, yet no page of text in a box.
constexpr int kLongestInput = 300;

}  // namespace

// Builds the box with no wording at all: the texts come from RetranslateUi, called last, once
// every label and button it writes to exists. The same method then serves a later change of
// language.
DealNumberDialog::DealNumberDialog(std::uint32_t current, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      current_(current) {
    setObjectName(QStringLiteral("DealNumberDialog"));
    setFont(WindowFont());
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    currentLabel_ = new QLabel(this);
    currentLabel_->setObjectName(QStringLiteral("CurrentLabel"));
    currentLabel_->setTextFormat(Qt::PlainText);
    // The number is there to be copied and told to a friend.
    currentLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                           Qt::TextSelectableByKeyboard);
    // With 0 the label stays hidden and the entry empty, though RetranslateUi still writes a text
    // with 0 into the label.
    currentLabel_->setVisible(current_ != 0);
    layout->addWidget(currentLabel_);

    numberLabel_ = new QLabel(this);
    numberLabel_->setObjectName(QStringLiteral("NumberLabel"));
    numberEdit_ = new QLineEdit(this);
    numberEdit_->setObjectName(QStringLiteral("NumberEdit"));
    numberEdit_->setMaxLength(kLongestInput);
    // Selected, so the number is copied with Ctrl+C or typed over at once.
    if (current_ != 0) numberEdit_->setText(QString::number(current_));
    numberEdit_->selectAll();
    // Makes the & mnemonic in the label's text move the focus to the entry.
    numberLabel_->setBuddy(numberEdit_);
    layout->addWidget(numberLabel_);
    layout->addWidget(numberEdit_);

    auto* buttons = new QHBoxLayout;
    okButton_ = new QPushButton(this);
    okButton_->setObjectName(QStringLiteral("OkButton"));
    okButton_->setDefault(true);
    // accept is virtual, so OK runs this class's override, and with it the check, before the box
    // can close.
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    cancelButton_ = new QPushButton(this);
    cancelButton_->setObjectName(QStringLiteral("CancelButton"));
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addStretch();
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);
    layout->addLayout(buttons);
    // The box keeps to the size its layout asks for, so it grows or shrinks when translated texts
    // change length.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    numberEdit_->setFocus();
    RetranslateUi();
}

// The parser gets the text as typed; only the copy quoted in a message is trimmed, so " abc " is
// shown as "abc".
QString DealNumberDialog::Problem(const QString& typed) {
    const QString shown = typed.trimmed();
    // A kind without a case here would end in the empty string, which callers read as no problem.
    switch (ParseDealNumber(typed).kind) {
        case DealInput::Number:
            break;
        case DealInput::Blank:
            return tr("Type a deal number from 1 to 4294967295.");
        case DealInput::NotANumber:
            return tr("\"%1\" is not a deal number. A deal number is a whole number from 1 to "
                      "4294967295.")
                .arg(shown);
        case DealInput::OutOfRange:
            return tr("There is no deal %1. Deal numbers go from 1 to 4294967295.").arg(shown);
    }
    return QString();
}

QString DealNumberDialog::TypedText() const { return numberEdit_->text(); }

// Replaces any earlier check. The box keeps the function for as long as it lives, so whatever it
// captures by reference must last until the box is done.
void DealNumberDialog::SetCheck(std::function<bool(const QString&)> accepts) {
    accepts_ = std::move(accepts);
}

// Without a check every text is accepted. A refused one returns without calling the base, which
// leaves the box open and exec still running.
void DealNumberDialog::accept() {
    if (!accepts_ || accepts_(TypedText())) {
        QDialog::accept();
        return;
    }
    // The player corrects the entry where it is, or types over it.
    numberEdit_->selectAll();
    // A click on OK can take the focus to the button, and typing over the selection needs it back
    // in the entry.
    numberEdit_->setFocus();
}

void DealNumberDialog::RetranslateUi() {
    setWindowTitle(tr("Deal number"));
    currentLabel_->setText(tr("This game is deal %1.").arg(current_));
    numberLabel_->setText(tr("&Play deal number (1 to 4294967295):"));
    okButton_->setText(MessageText(kMsgOk));
    cancelButton_->setText(tr("Cancel"));
}

void DealNumberDialog::changeEvent(QEvent* event) {
    // Qt sends LanguageChange when a translator is installed or removed; the base class still gets
    // the event afterwards.
    if (event->type() == QEvent::LanguageChange) RetranslateUi();
    QDialog::changeEvent(event);
}

}  // namespace tryngo
