// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Hints.h"

#include "Cards.h"
#include "MessageCatalogue.h"
#include "Random.h"

namespace tryngo {
namespace {

// The catalogue texts carry one "%s" for the value, as the translated modules do.
QString FormatOne(QString pattern, const QString& value) {
    const qsizetype at = pattern.indexOf(QStringLiteral("%s"));
    if (at >= 0) pattern.replace(at, 2, value);
    return pattern;
}

struct Comparison {
    bool sameColor;
    bool sameFilling;
    bool sameAmount;
    bool sameShape;
};

// A and B are two cards of a KWINK, so what they share all three share, and
// where they differ all three differ. Colour counts by the configured value.
Comparison Compare(const CardCode& a, const CardCode& b, const SettingsRecord& settings) {
    return {FigureColor(a, settings) == FigureColor(b, settings), FillStyle(a) == FillStyle(b),
            FigureCount(a) == FigureCount(b), a.at(3) == b.at(3)};
}

QString WeakHint(const Comparison& same, const SettingsRecord& settings, Random& random) {
    const int attribute = settings.SimpleGame ? random.Below(3) + 1 : random.Below(4);
    switch (attribute) {
        case 0:
            return MessageText(same.sameColor ? kMsgHintSameColor : kMsgHintDifferentColors);
        case 1:
            return MessageText(same.sameFilling ? kMsgHintSameFilling : kMsgHintDifferentFillings);
        case 2:
            return MessageText(same.sameAmount ? kMsgHintSameAmount : kMsgHintDifferentAmounts);
        default:
            return MessageText(same.sameShape ? kMsgHintSameShape : kMsgHintDifferentShapes);
    }
}

// Names the first shared attribute in the order filling, amount, shape, colour.
QString StrongHint(const CardCode& a, const Comparison& same) {
    if (same.sameFilling) return MessageText(kMsgHintFillingOfAll) + u' ' + FillingName(a);
    if (same.sameAmount) {
        const int amount = FigureCount(a);
        return FormatOne(MessageText(kMsgHintAmountOfAll, amount), QString::number(amount));
    }
    if (!same.sameShape) {
        if (same.sameColor) return MessageText(kMsgHintColorNumberOfAll) + u' ' + a.at(0);
        return MessageText(kMsgHintAllDifferent);
    }
    switch (a.at(3).unicode()) {
        case u'1':
            return MessageText(kMsgHintAllRectangles);
        case u'2':
            return MessageText(kMsgHintAllOvals);
        default:
            return MessageText(kMsgHintAllWaves);
    }
}

}  // namespace

QString MakeHint(GameState& state, const SettingsRecord& settings, Random& random) {
    random.ReseedFromClock();
    ++state.HintCount;
    const QStringList& table = state.Table;
    const qsizetype n = table.size();
    for (qsizetype i = 0; i + 2 < n; ++i)
        for (qsizetype j = i + 1; j + 1 < n; ++j)
            for (qsizetype k = j + 1; k < n; ++k) {
                if (!IsMatch(table, i, j, k)) continue;
                const Comparison same = Compare(table.at(i), table.at(j), settings);
                if (state.HintCount % 5 == 0) return StrongHint(table.at(i), same);
                return WeakHint(same, settings, random);
            }
    return MessageText(kMsgHintMaybeNoKwink);
}

}  // namespace tryngo
