// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The rules of the game as shown by the help window, line by line with their
// character format, kept apart from the widget so they can be checked as data.
//
// Each language module carries its own help text as one translation in the
// context "HelpText", written in a small markup (see the README):
//   - every line of the text is one line of the view;
//   - a line may begin with a format in braces: "#rrggbb" for its colour and
//     "<n>px" for its character height, e.g. "{#008000 20px}";
//     without one a line is black at 14 pixels;
//   - "<b>" and "</b>" mark a bold run within the line.

#include <QString>
#include <vector>

#include "SettingsRecord.h"

namespace tryngo {

// Part of a line's text: start and length in characters.
struct HelpSpan {
    int start = 0;
    int length = 0;
    bool operator==(const HelpSpan&) const = default;
};

// One appended line of the help view: its text and its format. Heights are
// character heights in screen pixels. A line that is bold as a whole has bold
// set; otherwise boldSpans names its bold runs, if any.
struct HelpLine {
    QString text;
    ColorValue color = 0x000000;
    int height = 0;
    bool bold = false;
    std::vector<HelpSpan> boldSpans;

    bool operator==(const HelpLine&) const = default;
};

// The built-in English help text in its markup.
QString BuiltInHelpText();

// The help text of the language in force: the active module's own, or the
// built-in English one when the module carries none.
QString HelpTextOfLanguage();

// The lines of a help text in the markup above. Never fails: a format it does
// not understand is left out and the line keeps the default.
std::vector<HelpLine> ParseHelpText(const QString& markup);

// The help lines of the language in force.
std::vector<HelpLine> HelpLines();

// A character height in pixels as the view's point size: pixels * 72 / dpi,
// to the nearest point, a half going up.
int PixelsToPoints(int pixels, int dpi);

}  // namespace tryngo
