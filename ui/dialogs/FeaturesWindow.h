// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The "Keys and features" window of the Help menu: what the program does beyond the rules
// of the help window (its keys, the pause, the zoom, deal numbers, coming back to a game and
// the statistics), in the language in force when it opens. A read-only page with a caret, so
// a screen reader reads it line by line.

#include <QDialog>
#include <QString>
#include <QStringList>
#include <vector>

#include "Commands.h"

class QPushButton;
class QTextEdit;

namespace tryngo {

class FeaturesWindow : public QDialog {
    Q_OBJECT

public:
    explicit FeaturesWindow(std::vector<MenuKey> keys, QWidget* parent = nullptr);

    // The page as a screen reader reads it, without its formatting.
    QString PlainText() const;

    QTextEdit* Page() const { return page_; }
    QPushButton* CloseButton() const { return closeButton_; }

private:
    QString PageHtml() const;

    std::vector<MenuKey> keys_;
    QTextEdit* page_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};

}  // namespace tryngo
