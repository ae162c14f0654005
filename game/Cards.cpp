// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Cards.h"

namespace tryngo {
// Reads the digits of a card code, looks for matches and deals the opening table. TableHasMatch
// tries triples through IsMatch, which asks AttributeAgrees about each of the four positions. A
// missing digit or one outside 1 to 3 reads as 0, as position 1 of "14" does.
int CodeDigit(const CardCode& code, int position) {
    if (position < 0 || code.size() <= position) return 0;
    const int digit = code.at(position).unicode() - u'0';
    return digit >= 1 && digit <= 3 ? digit : 0;
}

int ColorNumber(const CardCode& code) { return CodeDigit(code, 0); }

ColorValue FigureColor(const CardCode& code, const SettingsRecord& settings) {
    return settings.FigureColors[ColorNumber(code)];
}

int FigureCount(const CardCode& code) { return CodeDigit(code, 1); }

BrushStyle FillStyle(const CardCode& code) {
    switch (code.at(2).unicode()) {
        case u'2':
            return BrushStyle::Solid;
        case u'3':
            return BrushStyle::DiagCross;
        default:
            return BrushStyle::Clear;
    }
}

// 1,1,1 and 1,2,3 agree; 1,1,2 does not.
bool AttributeAgrees(QChar a, QChar b, QChar c) {
    if (a == b && a == c) return true;
    return a != b && a != c && b != c;
}

bool IsMatch(const QStringList& table, qsizetype i, qsizetype j, qsizetype k) {
    const QString& a = table.at(i);
    const QString& b = table.at(j);
    const QString& c = table.at(k);
    for (int p = 0; p < 4; ++p) {
        if (!AttributeAgrees(a.at(p), b.at(p), c.at(p))) return false;
    }
    return true;
}

bool TableHasMatch(const QStringList& table) {
    const qsizetype n = table.size();
    // Keeping i < j < k tries each triple once; fewer than three cards give false.
    for (qsizetype i = 0; i + 2 < n; ++i)
        for (qsizetype j = i + 1; j + 1 < n; ++j)
            for (qsizetype k = j + 1; k < n; ++k)
                if (IsMatch(table, i, j, k)) return true;
    return false;
}

void NewDeck(QStringList& deck, QStringList& table, bool simpleGame, DealNumber deal) {
    deck = DealDeck(deal, simpleGame);
    // Copied before the removal, so the deck keeps only the cards not on the table.
    table = deck.mid(0, 12);
    deck.remove(0, 12);
}

}  // namespace tryngo
