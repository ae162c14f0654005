// SPDX-FileCopyrightText: 2026 The Tryngo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowFont.h"

#include <QFontDatabase>
#include <QStringList>

namespace tryngo {

namespace {

// Debian's fonts-liberation2 and fonts-liberation put the faces here. A font
// database that was not told about the system's fonts (a bare platform
// plugin) still finds them this way.
const char* const kSansFiles[] = {
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
};
const char* const kNarrowFiles[] = {
    "/usr/share/fonts/truetype/liberation/LiberationSansNarrow-Regular.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSansNarrow-Bold.ttf",
};

template <std::size_t N>
bool HaveFamily(const QString& family, const char* const (&files)[N]) {
    if (QFontDatabase::families().contains(family)) return true;
    for (const char* file : files) QFontDatabase::addApplicationFont(QLatin1String(file));
    return QFontDatabase::families().contains(family);
}

QFont Font(const QString& family) {
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

}  // namespace

QString WindowFontFamily() {
    static const QString family = HaveFamily(QStringLiteral("Liberation Sans"), kSansFiles)
                                      ? QStringLiteral("Liberation Sans")
                                      : QStringLiteral("Sans Serif");
    return family;
}

QString HelpTextFontFamily() {
    static const QString family = HaveFamily(QStringLiteral("Liberation Sans Narrow"), kNarrowFiles)
                                      ? QStringLiteral("Liberation Sans Narrow")
                                      : WindowFontFamily();
    return family;
}

QFont WindowFont() { return Font(WindowFontFamily()); }

QFont HelpTextFont() { return Font(HelpTextFontFamily()); }

}  // namespace tryngo
