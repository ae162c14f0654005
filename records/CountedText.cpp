// SPDX-FileCopyrightText: 2026 The Tryngo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CountedText.h"

#include <QCoreApplication>

namespace tryngo {

QString CountedText(const char* context, const char* source, int n) {
    QString text = QCoreApplication::translate(context, source, nullptr, n);
    // A module's plural forms never carry the English markers.
    const bool one = n == 1;
    text.replace(QLatin1String("(es)"), one ? QString() : QStringLiteral("es"));
    text.replace(QLatin1String("(s)"), one ? QString() : QStringLiteral("s"));
    return text;
}

}  // namespace tryngo
