// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The fonts the windows are designed for. The designed face does not exist
// here; stand-ins of its widths keep the captions sized to it and the
// hard-wrapped help lines fitting as they were meant to.

#include <QFont>
#include <QString>

namespace tryngo {

// The windows' font: Liberation Sans at a character height of 11 pixels, or
// the system's sans-serif where that face is missing.
QFont WindowFont();

// The help view's font: the help lines were wrapped for the designed face at
// 14 pixels, narrower than Liberation Sans at that size, so they take its
// narrow cut (or the window font where that is missing). Same 11-pixel size as
// the window; the help text gives each line its own size.
QFont HelpTextFont();

// The families in use, as the font database resolved them.
QString WindowFontFamily();
QString HelpTextFontFamily();

}  // namespace tryngo
