// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AboutBox.h"

#include <QEvent>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "LogoDecoder.h"
#include "WindowFont.h"
#include "WindowPlacement.h"

#if !defined(TRYNGO_VERSION_MAJOR) || !defined(TRYNGO_VERSION_MINOR) || \
    !defined(TRYNGO_VERSION_PATCH) || !defined(TRYNGO_VERSION_TWEAK)
#error "ui/CMakeLists.txt passes the project version as TRYNGO_VERSION_*"
#endif

namespace tryngo {

namespace {

constexpr std::uint32_t kVersionParts[] = {TRYNGO_VERSION_MAJOR, TRYNGO_VERSION_MINOR,
                                           TRYNGO_VERSION_PATCH, TRYNGO_VERSION_TWEAK};
static_assert(kVersionParts[0] <= 0xFFFF && kVersionParts[1] <= 0xFFFF &&
                  kVersionParts[2] <= 0xFFFF && kVersionParts[3] <= 0xFFFF,
              "each part of a file version has 16 bits");

}  // namespace

FileVersion ProgramFileVersion() {
    return {(kVersionParts[0] << 16) | kVersionParts[1],
            (kVersionParts[2] << 16) | kVersionParts[3]};
}

QString FormatFileVersion(FileVersion version) {
    return QStringLiteral("%1.%2.%3.%4")
        .arg(version.ms >> 16)
        .arg(version.ms & 0xFFFF)
        .arg(version.ls >> 16)
        .arg(version.ls & 0xFFFF);
}

namespace {

QPixmap Logo() {
    QFile file(QStringLiteral(":/tryngo/logo.jpg"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QPixmap::fromImage(DecodeJpeg(file.readAll()));
}

QLabel* NewLabel(QWidget* parent, const char* name, int left, int top) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->move(left, top);
    return label;
}

}  // namespace

AboutBox::AboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("AboutBox"));
    setFont(WindowFont());
    setFixedSize(244, 162);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(8, 8, 225, 113);
    // A lowered outer bevel around a raised inner one: an etched groove.
    Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Panel1->setLineWidth(1);
    Panel1->setMidLineWidth(0);

    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setGeometry(16, 8, 65, 57);
    ProgramIcon->setScaledContents(true);
    ProgramIcon->setPixmap(Logo());

    ProductName = NewLabel(Panel1, "ProductName", 120, 16);
    QFont bold = font();
    bold.setBold(true);
    ProductName->setFont(bold);
    Version = NewLabel(Panel1, "Version", 120, 48);
    VersionNr = NewLabel(Panel1, "VersionNr", 163, 48);
    VersionNr->setText(QStringLiteral("Nr"));
    VersionNr->adjustSize();
    Notice = NewLabel(Panel1, "Notice", 16, 87);

    OKButton = new QPushButton(this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(87, 132, 75, 25);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    RetranslateUi();
}

void AboutBox::RetranslateUi() {
    setWindowTitle(tr("Information about Tryngo!"));
    ProductName->setText(tr("Tryngo! (ZQ)"));
    Version->setText(tr("Version"));
    // One line in the designed place: the copyright and the licence, short.
    Notice->setText(tr("© the Tryngo developers, GPLv3+"));
    OKButton->setText(tr("&OK"));
    // Labels grow to fit their text.
    for (QLabel* label : {ProductName, Version, Notice}) label->adjustSize();
}

void AboutBox::FormShow() { ShowVersion(); }

void AboutBox::ShowVersion() {
    VersionNr->setText(FormatFileVersion(ProgramFileVersion()));
    VersionNr->adjustSize();
}

void AboutBox::setVisible(bool visible) {
    CentreOnFirstShow(*this, visible, placed_);
    QDialog::setVisible(visible);
}

void AboutBox::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

void AboutBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) RetranslateUi();
    QDialog::changeEvent(event);
}

}  // namespace tryngo
