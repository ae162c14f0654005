// SPDX-FileCopyrightText: 2026 The Tryngo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts with a count in them ("3 misses"): the language module in force picks the plural
// form; the built-in English texts, written "%n miss(es)", get theirs here. A count of one
// reads as words ("one miss", "the game before"), never as "1".

#include <QString>

namespace tryngo {

// QCoreApplication::translate(context, source, nullptr, n). Where no module translates the
// source, the English is made from it: "(s)" and "(es)" become singular or plural by n, and
// for one "%n" is dropped after "the" and "last" ("the game before", "Last game") and
// becomes "one" elsewhere. Given none, a count of zero takes that text instead ("no
// misses"): a language whose singular serves 0 and 1 alike (French) then words one freely.
// Mark the sources for lupdate with QT_TRANSLATE_N_NOOP and QT_TRANSLATE_NOOP.
QString CountedText(const char* context, const char* source, int n, const char* none = nullptr);

}  // namespace tryngo
