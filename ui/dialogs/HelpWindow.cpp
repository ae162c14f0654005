// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HelpWindow.h"

#include <QEvent>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>

#include "Colors.h"
#include "DesktopScheme.h"
#include "DialogButtons.h"
#include "WindowFont.h"
#include "WindowPlacement.h"

namespace tryngo {

HelpWindow::HelpWindow(QWidget* parent) : HelpWindow(parent, HelpLines()) {}

HelpWindow::HelpWindow(QWidget* parent, std::vector<HelpLine> lines)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("HelpWindow"));
    setFont(WindowFont());
    setFixedSize(547, 513);

    helpText_ = new QTextEdit(this);
    helpText_->setObjectName(QStringLiteral("HelpText"));
    helpText_->setGeometry(6, 8, 535, 465);
    helpText_->setFont(HelpTextFont());
    helpText_->setReadOnly(true);
    // A caret the keys move, so that a screen reader reads the rules line by line.
    helpText_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    helpText_->setLineWrapMode(QTextEdit::WidgetWidth);
    // Where the narrow face is missing the lines wrap and the text outgrows
    // the view, so a scroll bar must appear then rather than hide the end of
    // the rules.
    helpText_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    helpText_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The lines' designed colours are made for a white page.
    KeepPageLight(*helpText_);

    closeButton_ = new QPushButton(this);
    closeButton_->setObjectName(QStringLiteral("CloseButton"));
    closeButton_->setGeometry(236, 481, 75, 25);
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::accept);

    // The button comes first in the tab order and has the focus on opening.
    setTabOrder(closeButton_, helpText_);
    closeButton_->setFocus();
    MakeNoButtonDefault(*this);

    RetranslateUi();
    ShowLines(lines);
}

void HelpWindow::ShowLines(const std::vector<HelpLine>& lines) {
    helpText_->clear();
    const int dpi = helpText_->logicalDpiY();
    QTextCursor cursor(helpText_->document());
    bool first = true;
    for (const HelpLine& line : lines) {
        QTextCharFormat format;
        format.setForeground(ToQColor(line.color));
        format.setFontPointSize(PixelsToPoints(line.height, dpi));
        format.setFontWeight(line.bold ? QFont::Bold : QFont::Normal);
        // The block's own format gives an empty line its height.
        if (first)
            cursor.setBlockCharFormat(format);
        else
            cursor.insertBlock(QTextBlockFormat(), format);
        first = false;
        QTextCharFormat boldFormat = format;
        boldFormat.setFontWeight(QFont::Bold);
        qsizetype done = 0;
        for (const HelpSpan& span : line.boldSpans) {
            cursor.insertText(line.text.mid(done, span.start - done), format);
            cursor.insertText(line.text.mid(span.start, span.length), boldFormat);
            done = span.start + span.length;
        }
        cursor.insertText(line.text.mid(done), format);
    }
    helpText_->moveCursor(QTextCursor::Start);
}

void HelpWindow::RetranslateUi() {
    setWindowTitle(tr("Help about Tryngo!"));
    closeButton_->setText(tr("&Close"));
}

void HelpWindow::setVisible(bool visible) {
    CentreOnFirstShow(*this, visible, placed_);
    QDialog::setVisible(visible);
}

void HelpWindow::changeEvent(QEvent* event) {
    // A language switch renames the window and its button; the help text stays
    // in the language it was built in.
    if (event->type() == QEvent::LanguageChange) RetranslateUi();
    QDialog::changeEvent(event);
}

}  // namespace tryngo
