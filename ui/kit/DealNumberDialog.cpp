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

DealNumberDialog::DealNumberDialog(std::uint32_t current, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      current_(current) {
    setObjectName(QStringLiteral("DealNumberForm"));
    setFont(WindowFont());
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    CurrentLabel = new QLabel(this);
    CurrentLabel->setObjectName(QStringLiteral("CurrentLabel"));
    CurrentLabel->setTextFormat(Qt::PlainText);
    // The number is there to be copied and told to a friend.
    CurrentLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    CurrentLabel->setVisible(current_ != 0);
    layout->addWidget(CurrentLabel);

    NumberLabel = new QLabel(this);
    NumberLabel->setObjectName(QStringLiteral("NumberLabel"));
    NumberEdit = new QLineEdit(this);
    NumberEdit->setObjectName(QStringLiteral("NumberEdit"));
    NumberEdit->setMaxLength(kLongestInput);
    // Selected, so the number is copied with Ctrl+C or typed over at once.
    if (current_ != 0) NumberEdit->setText(QString::number(current_));
    NumberEdit->selectAll();
    NumberLabel->setBuddy(NumberEdit);
    layout->addWidget(NumberLabel);
    layout->addWidget(NumberEdit);

    auto* buttons = new QHBoxLayout;
    OkButton = new QPushButton(this);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    OkButton->setDefault(true);
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    CancelButton = new QPushButton(this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addStretch();
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    NumberEdit->setFocus();
    RetranslateUi();
}

QString DealNumberDialog::Problem(const QString& typed) {
    const QString shown = typed.trimmed();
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

QString DealNumberDialog::TypedText() const { return NumberEdit->text(); }

void DealNumberDialog::SetCheck(std::function<bool(const QString&)> accepts) {
    accepts_ = std::move(accepts);
}

void DealNumberDialog::accept() {
    if (!accepts_ || accepts_(TypedText())) {
        QDialog::accept();
        return;
    }
    // The player corrects the entry where it is, or types over it.
    NumberEdit->selectAll();
    NumberEdit->setFocus();
}

void DealNumberDialog::RetranslateUi() {
    setWindowTitle(tr("Deal number"));
    CurrentLabel->setText(tr("This game is deal %1.").arg(current_));
    NumberLabel->setText(tr("&Play deal number (1 to 4294967295):"));
    OkButton->setText(MessageText(kMsgOk));
    CancelButton->setText(tr("Cancel"));
}

void DealNumberDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) RetranslateUi();
    QDialog::changeEvent(event);
}

}  // namespace tryngo
