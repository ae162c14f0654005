// SPDX-FileCopyrightText: 2026 The Tryngo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts with a count in them ("3 misses"): the language module in force picks the plural
// form; the built-in English texts, written "%n miss(es)", get theirs here.

#include <QString>

namespace tryngo {

// QCoreApplication::translate(context, source, nullptr, n), with "(s)" and "(es)" of an
// untranslated English text made singular or plural by n. Mark the source for lupdate with
// QT_TRANSLATE_N_NOOP(context, source).
QString CountedText(const char* context, const char* source, int n);

// As CountedText, for texts where a count of one reads as words: "the game before", not "the
// 1 game before". The built-in English leaves "%n " out for one; a module's singular form is
// written without %n.
QString CountedWords(const char* context, const char* source, int n);

}  // namespace tryngo
