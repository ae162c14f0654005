// SPDX-FileCopyrightText: 2026 The Tryngo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CountedText.h"

#include <QCoreApplication>

namespace tryngo {

namespace {

// A module's plural forms never carry the English markers.
QString WithEnglishPlural(QString text, int n) {
    // Only 1 is singular; zero takes the plural, so "0 miss(es)" becomes "0 misses".
    const bool one = n == 1;
    text.replace(QLatin1String("(es)"), one ? QString() : QStringLiteral("es"));
    text.replace(QLatin1String("(s)"), one ? QString() : QStringLiteral("s"));
    return text;
}

}  // namespace

QString CountedText(const char* context, const char* source, int n) {
    return WithEnglishPlural(QCoreApplication::translate(context, source, nullptr, n), n);
}

QString CountedWords(const char* context, const char* source, int n) {
    QString text = QCoreApplication::translate(context, source, nullptr, n);
    if (n == 1) {
        QString english = QString::fromUtf8(source);
        // translate has already filled in the count, so an untranslated text shows by equalling
        // the source with 1 for %n: "the 1 game(s) before" then becomes "the game(s) before". The
        // copy keeps %n in english for the removal.
        if (text == QString(english).replace(QLatin1String("%n"), QStringLiteral("1")))
            text = english.remove(QLatin1String("%n "));
    }
    // Markers are resolved last, since the comparison above needs them still in the text.
    return WithEnglishPlural(text, n);
}

}  // namespace tryngo
