#pragma once
// The rules of the game as shown by the help window, line by line with their
// character format, kept apart from the widget so they can be checked as data.

#include <QString>
#include <vector>

#include "SettingsRecord.h"

namespace tryngo {

// One appended line of the help view: its text and the format in force when it
// was appended. Heights are character heights in screen pixels.
struct HelpLine {
    QString text;
    ColorValue color = 0x000000;
    int height = 0;
    bool bold = false;

    bool operator==(const HelpLine&) const = default;
};

enum class HelpLanguage { English, Dutch };

// English when message 65315 of the catalogue in force is exactly "English",
// Dutch for anything else, an empty or missing text included.
HelpLanguage HelpLanguageOfCatalogue();

// The whole help text: an empty line, the green title, an empty line, then the
// rules in language.
std::vector<HelpLine> HelpLines(HelpLanguage language);

// A character height in pixels as the view's point size: pixels * 72 / dpi,
// to the nearest point, a half going up.
int PixelsToPoints(int pixels, int dpi);

}  // namespace tryngo
