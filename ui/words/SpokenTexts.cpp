// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SpokenTexts.h"

#include <QCoreApplication>
#include <QStringList>
#include <iterator>

#include "CardWords.h"
#include "ColorSets.h"
#include "CountedText.h"
#include "GameWords.h"

namespace tryngo {
namespace {

// Every text passed here is marked with QT_TRANSLATE_NOOP in this context, so
// lupdate finds it wherever it is written.
QString Translate(const char* text) {
    return QCoreApplication::translate("TableAccessibility", text);
}

// The words of ColorWord, in its order.
constexpr const char* kColorWords[] = {
    //: A colour: on its own in the options, and in a card's name after its figures ("two
    //: ovals, red, dotted"). Where it agrees with the figures, list its forms separated by |
    //: in the order the figure phrases number them, the colour on its own first:
    //: "vert|verte|verts|vertes". The same holds for every colour below.
    QT_TRANSLATE_NOOP("TableAccessibility", "red"),
    QT_TRANSLATE_NOOP("TableAccessibility", "green"),
    QT_TRANSLATE_NOOP("TableAccessibility", "purple"),
    QT_TRANSLATE_NOOP("TableAccessibility", "black"),
    QT_TRANSLATE_NOOP("TableAccessibility", "white"),
    QT_TRANSLATE_NOOP("TableAccessibility", "teal"),
    QT_TRANSLATE_NOOP("TableAccessibility", "yellow"),
    QT_TRANSLATE_NOOP("TableAccessibility", "blue"),
    QT_TRANSLATE_NOOP("TableAccessibility", "lime"),
    QT_TRANSLATE_NOOP("TableAccessibility", "navy"),
    QT_TRANSLATE_NOOP("TableAccessibility", "maroon"),
    QT_TRANSLATE_NOOP("TableAccessibility", "olive"),
    QT_TRANSLATE_NOOP("TableAccessibility", "gray"),
    QT_TRANSLATE_NOOP("TableAccessibility", "silver"),
    QT_TRANSLATE_NOOP("TableAccessibility", "fuchsia"),
    QT_TRANSLATE_NOOP("TableAccessibility", "aqua"),
    QT_TRANSLATE_NOOP("TableAccessibility", "orange"),
    QT_TRANSLATE_NOOP("TableAccessibility", "light yellow"),
};
static_assert(std::size(kColorWords) == static_cast<std::size_t>(ColorWord::LightYellow) + 1,
              "a word for every ColorWord");

// Beyond the colours of the sets (ColorSets.h): the common ones a colour picker offers, and
// high contrast's earlier frame.
constexpr NamedColor kOtherColors[] = {
    {0xFF0000, ColorWord::Blue},   {0x00FF00, ColorWord::Lime},    {0x800000, ColorWord::Navy},
    {0x000080, ColorWord::Maroon}, {0x008080, ColorWord::Olive},   {0x808080, ColorWord::Gray},
    {0xC0C0C0, ColorWord::Silver}, {0xFF00FF, ColorWord::Fuchsia}, {0xFFFF00, ColorWord::Aqua},
    {0x00A5FF, ColorWord::Orange}, {0xFF901E, ColorWord::Blue},
};

// The word of a colour a set or a picker has, in the language in force; null for any other.
const char* KnownColorWord(ColorValue value) {
    const ColorValue color = value & 0xFFFFFF;
    for (const ColorSetRow& set : kColorSets)
        for (const NamedColor& named : {set.background, set.card, set.selected, set.figures[0],
                                        set.figures[1], set.figures[2]})
            if (named.value == color) return kColorWords[static_cast<int>(named.word)];
    for (const NamedColor& named : kOtherColors)
        if (named.value == color) return kColorWords[static_cast<int>(named.word)];
    return nullptr;
}

constexpr const char* kPanelNames[] = {
    QT_TRANSLATE_NOOP("TableAccessibility", "Finds"),
    QT_TRANSLATE_NOOP("TableAccessibility", "Misses"),
    QT_TRANSLATE_NOOP("TableAccessibility", "Cards left"),
    QT_TRANSLATE_NOOP("TableAccessibility", "Hint"),
    QT_TRANSLATE_NOOP("TableAccessibility", "Playing time"),
};

}  // namespace

QString ColorName(ColorValue value, int colorNumber, int form) {
    if (const char* word = KnownColorWord(value)) return WordForm(Translate(word), form);
    //: A figure colour without a name, by its number, in a card's name; its forms as those
    //: of "red".
    return WordForm(Translate(QT_TRANSLATE_NOOP("TableAccessibility", "color %1")), form)
        .arg(colorNumber);
}

QString SpokenColorName(ColorValue value) {
    if (const char* word = KnownColorWord(value)) return WordForm(Translate(word), 1);
    return QStringLiteral("#%1%2%3")
        .arg(value & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((value >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((value >> 16) & 0xFF, 2, 16, QLatin1Char('0'))
        .toUpper();
}

QString CardDescription(const CardCode& code, const SettingsRecord& settings) {
    const int colour = CodeDigit(code, 0);
    const int amount = CodeDigit(code, 1);
    const int filling = CodeDigit(code, 2);
    const int shape = CodeDigit(code, 3);
    if (!colour || !amount || !filling || !shape) return code;
    const FigurePhrase figures = FigurePhraseOf(shape, amount);
    //: A card's name: %1 its figures ("two ovals"), %2 their colour, %3 their filling.
    return Translate(QT_TRANSLATE_NOOP("TableAccessibility", "%1, %2, %3"))
        .arg(figures.words, ColorName(settings.FigureColors[colour], colour, figures.form),
             CardFillingName(filling, figures.form));
}

QString SlotName(int slot, const GameState& state, const SettingsRecord& settings) {
    if (slot < 1 || slot > state.Table.size()) return QString();
    const QString name =
        Translate(QT_TRANSLATE_NOOP("TableAccessibility", "Slot %1: %2"))
            .arg(QString::number(slot), CardDescription(state.Table.at(slot - 1), settings));
    if (!state.Selection.contains(QString::number(slot))) return name;
    return Translate(QT_TRANSLATE_NOOP("TableAccessibility", "%1, selected")).arg(name);
}

QString NewCardsNews(const QList<int>& dealt, const GameState& state,
                     const SettingsRecord& settings) {
    QStringList cards;
    for (int slot : dealt) {
        if (slot < 1 || slot > state.Table.size()) continue;
        cards << Translate(QT_TRANSLATE_NOOP("TableAccessibility", "Slot %1: %2"))
                     .arg(QString::number(slot),
                          CardDescription(state.Table.at(slot - 1), settings));
    }
    if (cards.isEmpty()) return QString();
    return Translate(QT_TRANSLATE_NOOP("TableAccessibility", "New cards: %1"))
        .arg(cards.join(QStringLiteral("; ")));
}

QString GameResultNews(const GameState& state) {
    //: The KWINKs found, in the result of a game ("Game over: %1, ..."); "none found" for none.
    const QString found =
        CountedText("TableAccessibility", QT_TRANSLATE_N_NOOP("TableAccessibility", "%n found"),
                    state.FoundCount, QT_TRANSLATE_NOOP("TableAccessibility", "none found"));
    //: The misses, in the result of a game ("Game over: %1, %2, ..."); "none missed" for none.
    const QString missed =
        CountedText("TableAccessibility", QT_TRANSLATE_N_NOOP("TableAccessibility", "%n missed"),
                    state.MissCount, QT_TRANSLATE_NOOP("TableAccessibility", "none missed"));
    //: The result of a game: %1 the KWINKs found ("%n found"), %2 the misses ("%n missed"),
    //: %3 the playing time.
    return Translate(QT_TRANSLATE_NOOP("TableAccessibility", "Game over: %1, %2, playing time %3"))
        .arg(found, missed, FormatPlayingTime(state.PlayingTimeMs));
}

QString StatusPanelName(int panel) {
    if (panel < 0 || panel >= static_cast<int>(std::size(kPanelNames))) return QString();
    return Translate(kPanelNames[panel]);
}

QString TableName(bool paused) {
    // A paused table says so, for a screen reader that looks at it later.
    if (paused) return Translate(QT_TRANSLATE_NOOP("TableAccessibility", "Paused"));
    return Translate(QT_TRANSLATE_NOOP("TableAccessibility", "Cards on the table"));
}

QString TableDescription(bool paused) {
    if (paused)
        return Translate(QT_TRANSLATE_NOOP(
            "TableAccessibility",
            "The game is paused and the cards are hidden. P, the Pause key or a click "
            "on the table resumes it."));
    // The keys, in the player's language: the help text has only two.
    return Translate(QT_TRANSLATE_NOOP(
        "TableAccessibility",
        "Arrow keys move between the cards, Space selects or deselects one. "
        "When you see no KWINK, Tab leads to Add cards: Enter there deals three more."));
}

}  // namespace tryngo
