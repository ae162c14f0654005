// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The words of a card's name that agree with its figures, as each language wants them.
// A colour or filling word may list its forms separated by '|' ("vert|verte|verts|vertes"),
// and a figure phrase may name after a '|' the form that follows it ("deux vagues|4"), so a
// translation makes "deux vagues vertes" agree without any change here. Texts are in the
// translation context "TableAccessibility", beside the rest of a card's name.

#include <QString>

namespace tryngo {

// Form number form (from 1) of a word that lists its forms separated by '|'; the first is
// the word on its own. A word with fewer forms gives its first.
QString WordForm(const QString& forms, int form);

// A figure phrase of the language in force, split into its words and the form it asks of
// the colour and filling after it (1 where it names none).
struct FigurePhrase {
    QString words;
    int form = 1;
};
// shape and amount are a card code's digits, 1 to 3.
FigurePhrase FigurePhraseOf(int shape, int amount);

// A filling digit (1 open, 2 solid, 3 dotted) as a card's name says it, in form.
QString CardFillingName(int filling, int form);

}  // namespace tryngo
