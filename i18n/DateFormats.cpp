// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DateFormats.h"

namespace tryngo {

// Copies a locale's short date format character by character, flipping a flag at each quote, and
// writes one "yyyy" for each run of y outside quotes, so that "d/M/yy" and "d/M/y" both give
// "d/M/yyyy".
QString ShortDateFormatWithFullYear(const QLocale& locale) {
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    QString full;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('\'')) quoted = !quoted;
        if (quoted || c != QLatin1Char('y')) {
            full += c;
            ++i;
            continue;
        }
        qsizetype run = 0;
        while (i + run < format.size() && format.at(i + run) == QLatin1Char('y')) ++run;
        full += QLatin1String("yyyy");
        i += run;
    }
    return full;
}

}  // namespace tryngo
