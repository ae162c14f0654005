// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FeaturesWindow.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>
#include <utility>

#include "DialogButtons.h"
#include "WindowFont.h"

namespace tryngo {

namespace {

// Builds a read-only help page from translated texts and a list of menu keys, and shows it above a
// Close button. The constructor stores the keys first, since PageHtml reads them when it fills the
// page; PlainText later reads the result back from the widget. Texts are escaped before tags go
// around them, so an ampersand or angle bracket in a translation shows as a plain character. The
// page is made once, so a language change while the window is open leaves it as it was.
QString Paragraph(const QString& text) {
    return QStringLiteral("<p>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

QString Heading(const QString& text) {
    return QStringLiteral("<h3>") + text.toHtmlEscaped() + QStringLiteral("</h3>");
}

}  // namespace

FeaturesWindow::FeaturesWindow(std::vector<MenuKey> keys, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      keys_(std::move(keys)) {
    setObjectName(QStringLiteral("FeaturesWindow"));
    setFont(WindowFont());
    setWindowTitle(tr("Keys and features"));

    auto* layout = new QVBoxLayout(this);
    page_ = new QTextEdit(this);
    page_->setObjectName(QStringLiteral("Page"));
    // A page to read, at the size of the system's own texts rather than the window's 11 pixels.
    page_->setFont(QFont());
    // Comes before the interaction flags because setReadOnly puts in flags of its own, without
    // selection by keyboard.
    page_->setReadOnly(true);
    // A caret the keys move, so that a screen reader reads the page line by line.
    page_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    // Takes the title set above, so the title has to come first.
    page_->setAccessibleName(windowTitle());
    page_->setHtml(PageHtml());
    layout->addWidget(page_);

    // Has no parent until addLayout hands it to the outer layout; the stretch on either side keeps
    // the button in the middle.
    auto* buttons = new QHBoxLayout;
    closeButton_ = new QPushButton(tr("&Close"), this);
    closeButton_->setObjectName(QStringLiteral("CloseButton"));
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addStretch();
    buttons->addWidget(closeButton_);
    buttons->addStretch();
    layout->addLayout(buttons);

    // The page opens at its start, the keys reading it from there.
    setTabOrder(page_, closeButton_);
    page_->setFocus();
    // A push button in a QDialog is auto-default, so Enter could press Close while the page has
    // the focus. The call comes after the button has been made.
    MakeNoButtonDefault(*this);
    // A starting size: the window can be resized, and the layout gives the page the extra room.
    resize(620, 560);
}

// Read from the widget's document, so the tags are gone and an escaped ampersand is a plain one
// again.
QString FeaturesWindow::PlainText() const { return page_->toPlainText(); }

// Joins headings, paragraphs and one list in reading order; setHtml accepts such a fragment
// without html or body tags.
QString FeaturesWindow::PageHtml() const {
    QString html;
    html += Heading(tr("Keys"));
    html += Paragraph(tr("The menus show the keys of their items:"));
    html += QStringLiteral("<ul>");
    // The two-argument arg fills both places in one pass, so a "%2" inside an item's name stays as
    // it is. Escaping comes after it and covers name and keys together. With no keys_ the list is
    // empty.
    for (const MenuKey& key : keys_)
        //: A menu item and its keys: "New game: Ctrl+N, F2".
        html += QStringLiteral("<li>") +
                tr("%1: %2").arg(key.item, key.keys.join(QStringLiteral(", "))).toHtmlEscaped() +
                QStringLiteral("</li>");
    html += QStringLiteral("</ul>");

    // tr finds a translation by the whole joined source text, so changing even a comma means the
    // translations need the new text too; until then the English shows.
    html += Heading(tr("Playing with the keyboard"));
    html += Paragraph(
        tr("The arrow keys move a mark over the cards; Space or Enter selects or deselects the "
           "marked card, as a click does. Tab goes between the table and “Add cards”. Alt with "
           "the underlined letter of a menu or a button opens or presses it."));

    html += Heading(tr("Pause"));
    html += Paragraph(
        tr("“Game” → “Pause” (P or the Pause key) stops the clock and the hints and hides the "
           "cards; the same key, or a click on the table, goes on. With “Pause automatically” "
           "the game also pauses while another window of the program is open (the options, the "
           "help, the statistics) or while you work in another program, and goes on by itself "
           "when you come back. The boxes of the game itself, such as “KWINK!”, leave the cards "
           "in view, and the clock runs on under them."));

    html += Heading(tr("Zoom and full screen"));
    html += Paragraph(
        tr("“View” makes the table larger or smaller, step by step, as far as the screen can "
           "show it; “Actual size” goes back to the normal size. “Full screen” shows the "
           "largest table that fits the screen; Escape leaves it. The zoom is kept for the next "
           "start."));

    // The upper limit named here is the largest unsigned 32-bit number, 2^32 - 1.
    html += Heading(tr("Deal numbers"));
    html += Paragraph(
        tr("Every deal has a number from 1 to 4294967295, and the same number gives the same "
           "cards on every computer. “Game” → “Deal number…” shows the number of the deal on "
           "the table and plays any other you type; “Restart deal” deals the same cards again "
           "from the first one. “Deal of the day” plays the deal of today's date, the same for "
           "every player that day."));
    html += Paragraph(
        tr("When a game is finished, “Copy result” puts one line about it on the clipboard, "
           "such as “Tryngo! deal 4242: 3:12, no misses, no hints”. Pasted into “Deal number…”, "
           "the whole line plays the same cards, those of the easy game too, whatever your own "
           "option says."));

    html += Heading(tr("Coming back to a game"));
    html += Paragraph(
        tr("The game in progress is kept on disk while you play, so that a crash or a power cut "
           "does not lose it. “Continue last game” puts it back on the table, paused: start the "
           "clock with P or a click on the table. The Game menu can also keep the game whenever "
           "you close the window, without asking, and continue it at the next start."));

    // The "ten" in these paragraphs is written into the sentences, not taken from a constant, so a
    // change to how many games the statistics cover needs new texts here.
    html += Heading(tr("Statistics"));
    html += Paragraph(
        tr("“Game” → “Statistics” shows, for the full and the easy game, the games played and "
           "finished and, over the games played without hints, the best and the average time, "
           "the fewest misses and the ten fastest games with their deal numbers. Under “Deal of "
           "the day” are the days in a row with a finished deal of the day, its best time and "
           "today's result."));
    html += Paragraph(
        tr("The charts under “Progress without hints” show the time of each finished game as a "
           "dot, the best time so far as a solid line and the average of the last ten games as a "
           "dashed line. Point at a dot, or reach the chart with Tab and move along it with the "
           "arrow keys, to see the game's date, time and deal."));
    return html;
}

}  // namespace tryngo
