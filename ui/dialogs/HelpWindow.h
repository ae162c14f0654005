// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The help window: the rules of the game in the language of the module in force.

#include <QDialog>
#include <vector>

#include "HelpTexts.h"

class QPushButton;
class QTextEdit;

namespace tryngo {

class HelpWindow : public QDialog {
    Q_OBJECT

public:
    // Shows the help text of the language module in force now.
    explicit HelpWindow(QWidget* parent = nullptr);
    // Shows lines taken earlier: the start-up takes them in the language in
    // force at start and builds the window only when it is first asked for.
    HelpWindow(QWidget* parent, std::vector<HelpLine> lines);

    QTextEdit* HelpText() const { return helpText_; }
    QPushButton* CloseButton() const { return closeButton_; }

    void setVisible(bool visible) override;

protected:
    void changeEvent(QEvent* event) override;

private:
    // Builds the help text once.
    void ShowLines(const std::vector<HelpLine>& lines);
    void RetranslateUi();

    bool placed_ = false;
    QTextEdit* helpText_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};

}  // namespace tryngo
