// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The help window: the rules of the game in the language of the module in force.

#include <QDialog>

class QPushButton;
class QTextEdit;

class THelpForm : public QDialog {
    Q_OBJECT

public:
    explicit THelpForm(QWidget* parent = nullptr);

    QTextEdit* RichEdit1;
    QPushButton* Button1;

public slots:
    void Button1Click();

public:
    void setVisible(bool visible) override;

protected:
    void changeEvent(QEvent* event) override;

private:
    // Builds the help text once, from the language module in force now.
    void FormCreate();
    void RetranslateUi();

    bool placed_ = false;
};
