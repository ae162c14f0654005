// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The "Deal number" box: shows the number of the deal on the table, to copy
// and share, and takes the number of another deal to play.

#include <QDialog>
#include <cstdint>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tryngo {

class DealNumberDialog : public QDialog {
    Q_OBJECT

public:
    // current 0: no deal has been played yet.
    explicit DealNumberDialog(std::uint32_t current, QWidget* parent = nullptr);

    // What is wrong with a typed deal number, as the box's error tells the player; empty when
    // nothing is.
    static QString Problem(const QString& typed);

    // What the player typed, as typed.
    QString TypedText() const;
    // OK closes the box only for a text accepts takes (which tells the player
    // what is wrong with any other); otherwise the entry is selected.
    void SetCheck(std::function<bool(const QString&)> accepts);

    void accept() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void RetranslateUi();

    std::uint32_t current_;
    std::function<bool(const QString&)> accepts_;
    QLabel* currentLabel_ = nullptr;
    QLabel* numberLabel_ = nullptr;
    QLineEdit* numberEdit_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

}  // namespace tryngo
