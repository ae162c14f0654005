// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CardWords.h"

#include <QCoreApplication>
#include <QStringList>

namespace tryngo {
namespace {

// Indexed by shape digit - 1, then amount digit - 1. Whole phrases, so that a
// language can give every count its own plural.
constexpr const char* kFigures[3][3] = {
    //: How many figures of which shape a card shows, first in its name ("two ovals, red,
    //: dotted"). Where the colour and filling words agree with the figures, write after a |
    //: the number of their form that follows this phrase: "deux vagues|4" takes "vertes"
    //: from "vert|verte|verts|vertes". Without a | they take their first form.
    {QT_TRANSLATE_NOOP("TableAccessibility", "one rectangle"),
     //: As "one rectangle".
     QT_TRANSLATE_NOOP("TableAccessibility", "two rectangles"),
     //: As "one rectangle".
     QT_TRANSLATE_NOOP("TableAccessibility", "three rectangles")},
    //: As "one rectangle".
    {QT_TRANSLATE_NOOP("TableAccessibility", "one oval"),
     //: As "one rectangle".
     QT_TRANSLATE_NOOP("TableAccessibility", "two ovals"),
     //: As "one rectangle".
     QT_TRANSLATE_NOOP("TableAccessibility", "three ovals")},
    //: As "one rectangle".
    {QT_TRANSLATE_NOOP("TableAccessibility", "one wave"),
     //: As "one rectangle".
     QT_TRANSLATE_NOOP("TableAccessibility", "two waves"),
     //: As "one rectangle".
     QT_TRANSLATE_NOOP("TableAccessibility", "three waves")},
};

// The catalogue's filling words (65325 to 65327) stand alone in a hint; these follow
// the figures in a card's name and may agree with them.
constexpr const char* kFillings[3] = {
    //: A card's filling in its name ("two ovals, red, open"): the word of the hint "The
    //: filling of all figures is open". Where it agrees with the figures, list its forms
    //: separated by | in the order the figure phrases number them, the word on its own first.
    QT_TRANSLATE_NOOP("TableAccessibility", "open"),
    QT_TRANSLATE_NOOP("TableAccessibility", "solid"),
    QT_TRANSLATE_NOOP("TableAccessibility", "dotted"),
};

QString Translate(const char* text) {
    return QCoreApplication::translate("TableAccessibility", text);
}

}  // namespace

QString WordForm(const QString& forms, int form) {
    const QStringList all = forms.split(QLatin1Char('|'));
    return form >= 1 && form <= all.size() ? all.at(form - 1) : all.first();
}

FigurePhrase FigurePhraseOf(int shape, int amount) {
    if (shape < 1 || shape > 3 || amount < 1 || amount > 3) return {};
    const QString text = Translate(kFigures[shape - 1][amount - 1]);
    const qsizetype bar = text.lastIndexOf(QLatin1Char('|'));
    if (bar < 0) return {text, 1};
    bool isNumber = false;
    const int form = text.mid(bar + 1).trimmed().toInt(&isNumber);
    return {text.left(bar), isNumber && form >= 1 ? form : 1};
}

QString CardFillingName(int filling, int form) {
    if (filling < 1 || filling > 3) return QString();
    return WordForm(Translate(kFillings[filling - 1]), form);
}

}  // namespace tryngo
