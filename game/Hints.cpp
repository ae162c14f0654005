// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Hints.h"

#include "Cards.h"
#include "Random.h"

namespace tryngo {
namespace {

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

HintKind WeakHint(const Comparison& same, const SettingsRecord& settings, Random& random) {
    const int attribute = settings.SimpleGame ? random.Below(3) + 1 : random.Below(4);
    switch (attribute) {
        case 0:
            return same.sameColor ? HintKind::SameColor : HintKind::DifferentColors;
        case 1:
            return same.sameFilling ? HintKind::SameFilling : HintKind::DifferentFillings;
        case 2:
            return same.sameAmount ? HintKind::SameAmount : HintKind::DifferentAmounts;
        default:
            return same.sameShape ? HintKind::SameShape : HintKind::DifferentShapes;
    }
}

// Names the first shared attribute in the order filling, amount, shape, colour.
Hint StrongHint(const CardCode& a, const Comparison& same) {
    if (same.sameFilling) {
        // Any filling but solid and dotted is drawn open.
        const BrushStyle style = FillStyle(a);
        return {0, HintKind::FillingOfAll,
                style == BrushStyle::Solid       ? 2
                : style == BrushStyle::DiagCross ? 3
                                                 : 1};
    }
    if (same.sameAmount) return {0, HintKind::AmountOfAll, FigureCount(a)};
    if (!same.sameShape) {
        if (same.sameColor) return {0, HintKind::ColorNumberOfAll, ColorNumber(a)};
        return {0, HintKind::AllDifferent, 0};
    }
    switch (a.at(3).unicode()) {
        case u'1':
            return {0, HintKind::AllRectangles, 0};
        case u'2':
            return {0, HintKind::AllOvals, 0};
        default:
            return {0, HintKind::AllWaves, 0};
    }
}

Hint HintAbout(const QStringList& table, int number, const SettingsRecord& settings,
               Random& random) {
    const qsizetype n = table.size();
    for (qsizetype i = 0; i + 2 < n; ++i)
        for (qsizetype j = i + 1; j + 1 < n; ++j)
            for (qsizetype k = j + 1; k < n; ++k) {
                if (!IsMatch(table, i, j, k)) continue;
                const Comparison same = Compare(table.at(i), table.at(j), settings);
                if (number % 5 == 0) return StrongHint(table.at(i), same);
                return {0, WeakHint(same, settings, random), 0};
            }
    return {0, HintKind::MaybeNoKwink, 0};
}

}  // namespace

Hint MakeHint(GameState& state, const SettingsRecord& settings, Random& random) {
    random.ReseedFromClock();
    ++state.HintCount;
    Hint hint = HintAbout(state.Table, state.HintCount, settings, random);
    hint.number = state.HintCount;
    return hint;
}

}  // namespace tryngo
