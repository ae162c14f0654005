// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HelpTexts.h"

#include <QCoreApplication>
#include <QStringList>

namespace tryngo {

namespace {

constexpr ColorValue kDefaultColor = 0x000000;
constexpr int kDefaultHeight = 14;
constexpr int kLargestHeight = 200;
constexpr const char* kHelpContext = "HelpText";

// The source text is the English help itself, so a translator reads it as it
// is shown, and a module without a help text answers with it unchanged.
// The first line takes the view's own 11-pixel height; the title is green.
//: One line of the help window per line. {#rrggbb 20px} at the start of a line sets its colour and
//: character height (default black, 14px); <b>...</b> marks bold text. Name the menus and buttons
//: as their captions do.
constexpr const char* kEnglishHelp = QT_TRANSLATE_NOOP(
    "HelpText",
    "{11px}\n"
    "{#008000 20px}                                         Tryngo!\n"
    "\n"
    "<b>The game:</b>\n"
    "Kwink is a game where 12 cards (out of a total of 81) are lying on a table.\n"
    "Each card contains 1 to 3 figures with a certain shape, color or filling. The amount,\n"
    "the shape, the color and the filling are the \"characteristics\" of a card.\n"
    "\n"
    "The goal is to find 3 cards for which the characteristics are each completely\n"
    "identical or completely different. This should be done as quick as possible.\n"
    "Examples are cards with 1 red rectangle, each with a different filling.\n"
    "In this case the characteristics \"color\", \"shape\" and \"amount\" are the same\n"
    "and the characteristic \"filling\" is different on each card.\n"
    "\n"
    "<b>How to play:</b>\n"
    "You can start a new game with \"Game\" -> \"New Game\". You can change the options\n"
    "of the program by going to \"Options\" and selecting the options you want.\n"
    "\n"
    "The player can click on a card with the left mousebutton, after which the card is\n"
    "selected. After selecting the 3rd card, the computer checks if the 3 cards are\n"
    "indeed a kwink, or not. Double-clicking does not select the card.\n"
    "By clicking on an already selected card, it becomes deselected.\n"
    "\n"
    "If you think there's no kwink on the table, you can click on the \"Add cards\" button,\n"
    "but the program will tell you that you can't if there is a kwink which you haven't seen.");

// Reads "{...}" at the start of line into format; returns where the text begins.
qsizetype ReadFormat(const QString& line, HelpLine& format) {
    if (!line.startsWith(QLatin1Char('{'))) return 0;
    const qsizetype close = line.indexOf(QLatin1Char('}'));
    if (close < 0) return 0;
    const QStringList items = line.mid(1, close - 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& item : items) {
        bool ok = false;
        if (item.size() == 7 && item.startsWith(QLatin1Char('#'))) {
            const uint rgb = item.mid(1).toUInt(&ok, 16);
            // #rrggbb as written on the web, into 0x00BBGGRR.
            if (ok) format.color = ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
        } else if (item.endsWith(QLatin1String("px"))) {
            const int height = item.chopped(2).toInt(&ok);
            if (ok && height > 0 && height <= kLargestHeight) format.height = height;
        }
    }
    return close + 1;
}

// The text of a line with its "<b>" runs taken out into line.boldSpans.
void ReadRuns(QStringView marked, HelpLine& line) {
    static const QLatin1String open("<b>");
    static const QLatin1String close("</b>");
    bool bold = false;
    int runStart = 0;
    qsizetype at = 0;
    while (at < marked.size()) {
        if (!bold && marked.mid(at).startsWith(open)) {
            bold = true;
            runStart = static_cast<int>(line.text.size());
            at += open.size();
        } else if (bold && marked.mid(at).startsWith(close)) {
            bold = false;
            const int length = static_cast<int>(line.text.size()) - runStart;
            if (length > 0) line.boldSpans.push_back({runStart, length});
            at += close.size();
        } else {
            line.text += marked[at++];
        }
    }
    // A run left open ends with its line.
    if (bold && line.text.size() > runStart)
        line.boldSpans.push_back({runStart, static_cast<int>(line.text.size()) - runStart});
    if (line.boldSpans.size() == 1 &&
        line.boldSpans.front() == HelpSpan{0, static_cast<int>(line.text.size())}) {
        line.bold = true;
        line.boldSpans.clear();
    }
}

}  // namespace

QString BuiltInHelpText() { return QString::fromLatin1(kEnglishHelp); }

QString HelpTextOfLanguage() {
    const QString text = QCoreApplication::translate(kHelpContext, kEnglishHelp);
    return text.trimmed().isEmpty() ? BuiltInHelpText() : text;
}

std::vector<HelpLine> ParseHelpText(const QString& markup) {
    std::vector<HelpLine> lines;
    QString text = markup;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    for (const QString& marked : text.split(QLatin1Char('\n'))) {
        HelpLine line;
        line.color = kDefaultColor;
        line.height = kDefaultHeight;
        const qsizetype start = ReadFormat(marked, line);
        ReadRuns(QStringView(marked).mid(start), line);
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<HelpLine> HelpLines() { return ParseHelpText(HelpTextOfLanguage()); }

int PixelsToPoints(int pixels, int dpi) {
    if (dpi <= 0) dpi = 96;  // a screen that reports nothing sensible
    // Integer rounding, a half going up: floor((2 * p * 72 + dpi) / (2 * dpi)).
    return (2 * pixels * 72 + dpi) / (2 * dpi);
}

}  // namespace tryngo
