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

// Shows the program's name, logo and version in a dialog of fixed size. The four version macros
// are packed two to a 32-bit word and split again for the text. The constructor builds the widgets
// once and lets RetranslateUi fill in the translated texts, which a language change repeats; the
// number is written at each show event.
constexpr std::uint32_t kVersionParts[] = {TRYNGO_VERSION_MAJOR, TRYNGO_VERSION_MINOR,
                                           TRYNGO_VERSION_PATCH, TRYNGO_VERSION_TWEAK};
// A part above 65535 would spill into its neighbour when packed, so such a version stops the
// build.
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
    // If the resource can't be opened, the pixmap is null and the icon label stays empty, while
    // the box still opens.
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
    // No layout is used: positions are pixels within this size, and those of the labels count from
    // the panel's corner.
    setFixedSize(244, 162);

    logoPanel_ = new QFrame(this);
    logoPanel_->setObjectName(QStringLiteral("LogoPanel"));
    logoPanel_->setGeometry(8, 8, 225, 113);
    // A lowered outer bevel around a raised inner one: an etched groove.
    logoPanel_->setFrameStyle(QFrame::Box | QFrame::Sunken);
    logoPanel_->setLineWidth(1);
    logoPanel_->setMidLineWidth(0);

    programIcon_ = new QLabel(logoPanel_);
    programIcon_->setObjectName(QStringLiteral("ProgramIcon"));
    programIcon_->setGeometry(16, 8, 65, 57);
    programIcon_->setScaledContents(true);
    programIcon_->setPixmap(Logo());

    productName_ = NewLabel(logoPanel_, "ProductName", 120, 16);
    // A copy of the dialog's font, so it needs the setFont above to have run.
    QFont bold = font();
    bold.setBold(true);
    productName_->setFont(bold);
    versionCaption_ = NewLabel(logoPanel_, "VersionCaption", 120, 48);
    // Starts 43 pixels right of the caption, which is the room a translated caption has.
    versionNumber_ = NewLabel(logoPanel_, "VersionNumber", 163, 48);
    versionNumber_->setText(QStringLiteral("Nr"));
    versionNumber_->adjustSize();
    notice_ = NewLabel(logoPanel_, "Notice", 16, 87);

    okButton_ = new QPushButton(this);
    okButton_->setObjectName(QStringLiteral("OkButton"));
    okButton_->setGeometry(87, 132, 75, 25);
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);

    // Comes last because it writes through the label and button pointers set above.
    RetranslateUi();
}

void AboutBox::RetranslateUi() {
    setWindowTitle(tr("Information about Tryngo!"));
    productName_->setText(tr("Tryngo! (ZQ)"));
    versionCaption_->setText(tr("Version"));
    // One line in the designed place: the copyright and the licence, short.
    notice_->setText(tr("© the Tryngo developers, GPLv3+"));
    okButton_->setText(tr("&OK"));
    // Labels grow to fit their text.
    for (QLabel* label : {productName_, versionCaption_, notice_}) label->adjustSize();
}

void AboutBox::ShowVersion() {
    versionNumber_->setText(FormatFileVersion(ProgramFileVersion()));
    versionNumber_->adjustSize();
}

void AboutBox::setVisible(bool visible) {
    // Runs before the base class shows the window, so that a position set here holds from the
    // first appearance; placed_ lives on between calls.
    CentreOnFirstShow(*this, visible, placed_);
    QDialog::setVisible(visible);
}

void AboutBox::showEvent(QShowEvent* event) {
    ShowVersion();
    QDialog::showEvent(event);
}

void AboutBox::changeEvent(QEvent* event) {
    // The check matters during construction too: setFont can bring a change event here while the
    // label pointers are still null.
    if (event->type() == QEvent::LanguageChange) RetranslateUi();
    QDialog::changeEvent(event);
}

}  // namespace tryngo
