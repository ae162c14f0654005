#pragma once
// The font every window is designed for: a sans-serif face at a character
// height of 11 pixels (the designed face itself does not exist here).

#include <QFont>

inline QFont WindowFont() {
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}
