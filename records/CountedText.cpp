// SPDX-FileCopyrightText: 2026 The Tryngo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CountedText.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace tryngo {

QString CountedText(const char* context, const char* source, int n, const char* none) {
    if (n == 0 && none) return QCoreApplication::translate(context, none);
    const QString number = QString::number(n);
    const QString translated = QCoreApplication::translate(context, source, nullptr, n);
    QString english = QString::fromUtf8(source);
    // A module's own forms never carry the English markers.
    if (translated != QString(english).replace(QLatin1String("%n"), number)) return translated;
    const bool one = n == 1;
    if (one) {
        static const QRegularExpression determined(QStringLiteral("\\b((?:[Tt]he|[Ll]ast) )%n "));
        english.replace(determined, QStringLiteral("\\1"));
        english.replace(QLatin1String("%n"), QLatin1String("one"));
    }
    english.replace(QLatin1String("(es)"), one ? QString() : QStringLiteral("es"));
    english.replace(QLatin1String("(s)"), one ? QString() : QStringLiteral("s"));
    return english.replace(QLatin1String("%n"), number);
}

}  // namespace tryngo
