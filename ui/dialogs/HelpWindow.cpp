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
    setObjectName(QStringLiteral("HelpForm"));
    setFont(WindowFont());
    setFixedSize(547, 513);

    RichEdit1 = new QTextEdit(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setGeometry(6, 8, 535, 465);
    RichEdit1->setFont(HelpTextFont());
    RichEdit1->setReadOnly(true);
    // A caret the keys move, so that a screen reader reads the rules line by line.
    RichEdit1->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    RichEdit1->setLineWrapMode(QTextEdit::WidgetWidth);
    // Where the narrow face is missing the lines wrap and the text outgrows
    // the view, so a scroll bar must appear then rather than hide the end of
    // the rules.
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The lines' designed colours are made for a white page.
    KeepPageLight(*RichEdit1);

    Button1 = new QPushButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(236, 481, 75, 25);
    connect(Button1, &QPushButton::clicked, this, &HelpWindow::Button1Click);

    // The button comes first in the tab order and has the focus on opening.
    setTabOrder(Button1, RichEdit1);
    Button1->setFocus();
    MakeNoButtonDefault(*this);

    RetranslateUi();
    FormCreate(lines);
}

void HelpWindow::FormCreate(const std::vector<HelpLine>& lines) {
    RichEdit1->clear();
    const int dpi = RichEdit1->logicalDpiY();
    QTextCursor cursor(RichEdit1->document());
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
    RichEdit1->moveCursor(QTextCursor::Start);
}

void HelpWindow::RetranslateUi() {
    setWindowTitle(tr("Help about Tryngo!"));
    Button1->setText(tr("&Close"));
}

void HelpWindow::Button1Click() { accept(); }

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
