// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Hand-made tables for the game tests.

#include <QStringList>
#include <initializer_list>

#include "Cards.h"

namespace tryngo::testing {

// The sixteen cards whose digits are only 1 and 2. No three of them form a
// KWINK: no attribute can be all different.
inline QStringList Fillers() {
    QStringList cards;
    for (int code = 0; code < 16; ++code) {
        QString card;
        for (int bit = 3; bit >= 0; --bit) card += QChar(u'1' + ((code >> bit) & 1));
        cards.append(card);
    }
    return cards;
}

// Twenty cards without a KWINK, the most there can be: enough for tables of
// fifteen and eighteen cards that need more. Found by a random greedy search.
inline QStringList TwentyWithoutKwink() {
    return {"1312", "1332", "2323", "1232", "2113", "1221", "3131", "2213", "3222", "1222",
            "3212", "2321", "3112", "1313", "2231", "3132", "2331", "2123", "2121", "3223"};
}

// The one card that completes a KWINK with a and b.
inline CardCode Third(const CardCode& a, const CardCode& b) {
    CardCode c;
    for (int p = 0; p < 4; ++p)
        c += a.at(p) == b.at(p)
                 ? a.at(p)
                 : QChar(u'0' + 6 - (a.at(p).unicode() - u'0') - (b.at(p).unicode() - u'0'));
    return c;
}

// size filler cards, except that the card in the third of the given picks
// completes a KWINK with the cards in the first two.
inline QStringList TableWithKwinkAt(int size, int s1, int s2, int s3) {
    QStringList table = Fillers().mid(0, size);
    table[s3 - 1] = Third(table.at(s1 - 1), table.at(s2 - 1));
    return table;
}

}  // namespace tryngo::testing
