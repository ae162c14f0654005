// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The About box: the program's name, logo and version number.

#include <QDialog>
#include <QString>
#include <cstdint>

class QFrame;
class QLabel;
class QPushButton;

namespace tryngo {

// A file version as two 32-bit words: major.minor in the most significant,
// release.build in the least significant, 16 bits each, high half first.
struct FileVersion {
    std::uint32_t ms = 0;
    std::uint32_t ls = 0;
};

// The version this build carries (the CMake project version).
FileVersion ProgramFileVersion();

// "major.minor.release.build", each part unsigned decimal without leading zeros.
QString FormatFileVersion(FileVersion version);

class AboutBox : public QDialog {
    Q_OBJECT

public:
    explicit AboutBox(QWidget* parent = nullptr);

    // The etched panel that holds the logo and the texts.
    QFrame* LogoPanel() const { return logoPanel_; }
    QLabel* ProgramIcon() const { return programIcon_; }
    QLabel* ProductName() const { return productName_; }
    QLabel* VersionCaption() const { return versionCaption_; }
    QLabel* VersionNumber() const { return versionNumber_; }
    QLabel* Notice() const { return notice_; }
    QPushButton* OkButton() const { return okButton_; }

    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ShowVersion();
    void RetranslateUi();

    bool placed_ = false;
    QFrame* logoPanel_ = nullptr;
    QLabel* programIcon_ = nullptr;
    QLabel* productName_ = nullptr;
    QLabel* versionCaption_ = nullptr;
    QLabel* versionNumber_ = nullptr;
    QLabel* notice_ = nullptr;
    QPushButton* okButton_ = nullptr;
};

}  // namespace tryngo
