// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Dates as a locale writes them in short, but never with a two-digit year: "1/1/99" could
// be any century, and a game's record outlives one.

#include <QLocale>
#include <QString>

namespace tryngo {

// The locale's short date format with the year in four digits, its order and separators
// kept: "M/d/yyyy" for en_US, "dd.MM.yyyy" for de_DE, "yy. M. d." becomes "yyyy. M. d.".
// Quoted text in the format ('г'.) stays as it is.
QString ShortDateFormatWithFullYear(const QLocale& locale);

}  // namespace tryngo
