// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a player hears and reads of a card and of a count, in every language: a card's
// name agrees with its figures in every gender and number a language has, in either
// colour set, and a number takes the form of its noun that the count asks for.

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "CardWords.h"
#include "Cards.h"
#include "GameState.h"
#include "GameWords.h"
#include "Hints.h"
#include "InEveryLanguage.h"
#include "LanguageModules.h"
#include "MessageCatalogue.h"
#include "Random.h"
#include "SettingsRecord.h"
#include "SpokenTexts.h"
#include "TableColorSets.h"

using namespace tryngo;

namespace {

// Unnamed is no colour set of the program: WithColours builds it from the classic one by changing
// a single figure colour.
enum Set { Classic, Safe, Unnamed };

SettingsRecord WithColours(Set set) {
    SettingsRecord settings;
    settings.FigureColors =
        FigureColorsOf(set == Safe ? ColorSet::ColorBlindSafe : ColorSet::Classic);
    // Index 3 belongs to the cards whose code starts with 3, so a card such as 3212 has to fall
    // back on its colour number. Figures 1 and 2 keep their classic names.
    if (set == Unnamed) settings.FigureColors[3] = 0x123456;
    return settings;
}

}  // namespace

// One, two and three of every shape, each filling with each of French's masculine and
// feminine, singular and plural; both colour sets and a colour without a name.
TEST_F(InEveryLanguage, CardNamesAgreeWithTheirFigures) {
    // Reading a code: 2221 is colour 2 (green in the classic set), two figures, filling 2 (solid),
    // shape 1 (rectangle). Fillings 1 to 3 are open, solid and dotted; shapes 1 to 3 are
    // rectangle, oval and wave. The names stand in the order of kLanguages, so a new language
    // needs a column in every row.
    const struct {
        const char* code;  // colour, amount, filling, shape
        Set set;
        const char* names[4];
    } cases[] = {
        {"1111",
         Classic,
         {"one rectangle, red, open", "één rechthoek, rood, open", "ein Rechteck, rot, ungefüllt",
          "un rectangle rouge, vide"}},
        {"2221",
         Classic,
         {"two rectangles, green, solid", "twee rechthoeken, groen, gevuld",
          "zwei Rechtecke, grün, gefüllt", "deux rectangles verts, pleins"}},
        {"3331",
         Classic,
         {"three rectangles, purple, dotted", "drie rechthoeken, paars, gestippeld",
          "drei Rechtecke, lila, gepunktet", "trois rectangles violets, pointillés"}},
        {"3131",
         Classic,
         {"one rectangle, purple, dotted", "één rechthoek, paars, gestippeld",
          "ein Rechteck, lila, gepunktet", "un rectangle violet, pointillé"}},
        {"2122",
         Classic,
         {"one oval, green, solid", "één ovaal, groen, gevuld", "ein Oval, grün, gefüllt",
          "un ovale vert, plein"}},
        {"3232",
         Classic,
         {"two ovals, purple, dotted", "twee ovalen, paars, gestippeld",
          "zwei Ovale, lila, gepunktet", "deux ovales violets, pointillés"}},
        {"1312",
         Classic,
         {"three ovals, red, open", "drie ovalen, rood, open", "drei Ovale, rot, ungefüllt",
          "trois ovales rouges, vides"}},
        {"3133",
         Classic,
         {"one wave, purple, dotted", "één golfvorm, paars, gestippeld",
          "eine Welle, lila, gepunktet", "une vague violette, pointillée"}},
        {"2113",
         Classic,
         {"one wave, green, open", "één golfvorm, groen, open", "eine Welle, grün, ungefüllt",
          "une vague verte, vide"}},
        {"1123",
         Classic,
         {"one wave, red, solid", "één golfvorm, rood, gevuld", "eine Welle, rot, gefüllt",
          "une vague rouge, pleine"}},
        {"1213",
         Classic,
         {"two waves, red, open", "twee golfvormen, rood, open", "zwei Wellen, rot, ungefüllt",
          "deux vagues rouges, vides"}},
        {"2323",
         Classic,
         {"three waves, green, solid", "drie golfvormen, groen, gevuld",
          "drei Wellen, grün, gefüllt", "trois vagues vertes, pleines"}},
        {"1333",
         Classic,
         {"three waves, red, dotted", "drie golfvormen, rood, gestippeld",
          "drei Wellen, rot, gepunktet", "trois vagues rouges, pointillées"}},
        {"1113",
         Safe,
         {"one wave, blue, open", "één golfvorm, blauw, open", "eine Welle, blau, ungefüllt",
          "une vague bleue, vide"}},
        {"1122",
         Safe,
         {"one oval, blue, solid", "één ovaal, blauw, gevuld", "ein Oval, blau, gefüllt",
          "un ovale bleu, plein"}},
        {"2221",
         Safe,
         {"two rectangles, orange, solid", "twee rechthoeken, oranje, gevuld",
          "zwei Rechtecke, orange, gefüllt", "deux rectangles orange, pleins"}},
        {"3211",
         Safe,
         {"two rectangles, black, open", "twee rechthoeken, zwart, open",
          "zwei Rechtecke, schwarz, ungefüllt", "deux rectangles noirs, vides"}},
        {"3333",
         Safe,
         {"three waves, black, dotted", "drie golfvormen, zwart, gestippeld",
          "drei Wellen, schwarz, gepunktet", "trois vagues noires, pointillées"}},
        {"3212",
         Unnamed,
         {"two ovals, color 3, open", "twee ovalen, kleur 3, open",
          "zwei Ovale, Farbe 3, ungefüllt", "deux ovales couleur 3, vides"}},
    };
    // The language is the outer loop because Use unloads and loads a module: this way each module
    // is loaded once, not once per card. The 4 has to match the length of kLanguages and of the
    // names in a row.
    for (int language = 0; language < 4; ++language) {
        SCOPED_TRACE(kLanguages[language]);
        Use(language);
        for (const auto& c : cases)
            EXPECT_EQ(CardDescription(QString::fromLatin1(c.code), WithColours(c.set)),
                      QString::fromUtf8(c.names[language]))
                << c.code;
    }
}

// Whatever a translation lists, no card of either set reads a form marker or a word
// missing; a filling is the hint's word for it, and a colour on its own its first form.
TEST_F(InEveryLanguage, EveryCardReadsWholeAndTheWordsMatchTheirOwnUse) {
    // This looks for signs of a broken name instead of comparing texts, so it covers cards and
    // colours that the table of the test above does not list.
    for (int language = 0; language < 4; ++language) {
        SCOPED_TRACE(kLanguages[language]);
        Use(language);
        for (Set set : {Classic, Safe, Unnamed}) {
            const SettingsRecord settings = WithColours(set);
            for (const CardCode& code : DealDeck(1, false)) {
                const QString name = CardDescription(code, settings);
                // The bar separates the forms in a translated word list, as in
                // vert|verte|verts|vertes, so a bar in a name means that no form was picked. Two
                // commas in a row or a space at the end mean that a word came out empty.
                EXPECT_FALSE(name.contains(QLatin1Char('|')) ||
                             name.contains(QLatin1String(",,")) ||
                             name.contains(QLatin1String(", ,")) || name.endsWith(QLatin1Char(' ')))
                    << name.toStdString();
            }
            // Figure colours are numbered from 1, like the first digit of a card code. In the
            // Unnamed set colour 3 is spoken as its value, which holds no bar either.
            for (int colour = 1; colour <= 3; ++colour)
                EXPECT_FALSE(SpokenColorName(settings.FigureColors[colour]).contains('|'));
        }
        // Fillings do not depend on the colour set, so one pass per language is enough. Form 1,
        // the word on its own, is the one that has to equal the hint's word.
        for (int filling = 1; filling <= 3; ++filling)
            EXPECT_EQ(CardFillingName(filling, 1), HintFillingName(filling)) << filling;
    }
}

// The dark table's and high contrast's colours have names a screen reader speaks
// in every language, and the dark table's figures keep the designed ones, in
// every form: red, green and purple.
TEST_F(InEveryLanguage, TheTableSetsColoursKeepTheirNames) {
    // Read once, before any module is loaded: these are colour values, and it is their names,
    // looked up inside the loop, that change with the language.
    const TableColors classic = TableColorsOf(ColorSet::Classic);
    for (int language = 0; language < 4; ++language) {
        SCOPED_TRACE(kLanguages[language]);
        Use(language);
        for (ColorSet set : {ColorSet::DarkTable, ColorSet::HighContrast}) {
            const TableColors colors = TableColorsOf(set);
            // A spoken name starting with # is the fallback for a colour without a word, so this
            // check fails as soon as one of the six colours of a table set is changed to a value
            // that has no name.
            for (ColorValue color : {colors.background, colors.card, colors.selected,
                                     colors.figures[1], colors.figures[2], colors.figures[3]})
                EXPECT_FALSE(SpokenColorName(color).startsWith(QLatin1Char('#')))
                    << int(set) << " " << color;
        }
        const TableColors dark = TableColorsOf(ColorSet::DarkTable);
        // The names are compared, not the values, so the dark table may use other shades as long
        // as they read the same. This relies on the check above: two colours without a name would
        // both read as the same numbered colour here and compare equal. The forms 1 to 4 are
        // masculine and feminine singular, then masculine and feminine plural.
        for (int n = 1; n <= 3; ++n)
            for (int form = 1; form <= 4; ++form)
                EXPECT_EQ(ColorName(dark.figures[n], n, form),
                          ColorName(classic.figures[n], n, form))
                    << n << " form " << form;
    }
}

// Each colour a set, a picker or an earlier tuning has keeps its one word, wherever its set
// names it; a colour of none is spoken as its value.
TEST_F(InEveryLanguage, EveryNamedColourKeepsItsWord) {
    // The values are 0x00BBGGRR, so 0x0000FF is red and 0xFF0000 is blue. Several shades may share
    // a word: 0x0000FF, 0x6B6BFF and 0x002F9E all have to read red. The last entry has a bit set
    // above the three colour bytes and is expected to read black, just like 0x000000.
    const struct {
        ColorValue color;
        const char* word;
    } colours[] = {
        {0x0000FF, "red"},    {0x008000, "green"},  {0x800080, "purple"},
        {0x000000, "black"},  {0xFFFFFF, "white"},  {0x808000, "teal"},
        {0x00FFFF, "yellow"}, {0xFF0000, "blue"},   {0x00FF00, "lime"},
        {0x800000, "navy"},   {0x000080, "maroon"}, {0x008080, "olive"},
        {0x808080, "gray"},   {0xC0C0C0, "silver"}, {0xFF00FF, "fuchsia"},
        {0xFFFF00, "aqua"},   {0x00A5FF, "orange"}, {0xE1FFFF, "light yellow"},
        {0xB27200, "blue"},   {0x005ED5, "orange"}, {0x72722A, "teal"},
        {0x121212, "black"},  {0xF2F2F2, "white"},  {0x6B6BFF, "red"},
        {0x4CC94C, "green"},  {0xFF8CC5, "purple"}, {0xFF901E, "blue"},
        {0x002F9E, "red"},    {0x9A4000, "blue"},   {0x01000000, "black"},
    };
    // Language 0 has no module, so this goes back to the built-in English, the language of the
    // words in the table.
    Use(0);
    for (const auto& c : colours) {
        EXPECT_EQ(SpokenColorName(c.color), QLatin1String(c.word)) << std::hex << c.color;
        // With figure number 2 a colour without a name would read "color 2", so this also shows
        // that a known word goes before the number.
        EXPECT_EQ(ColorName(c.color, 2), QLatin1String(c.word)) << std::hex << c.color;
    }
    // The spoken value puts red first, the reverse of the stored order: 0x123456 holds blue 12,
    // green 34 and red 56, and is spoken as #563412. ColorName is given a figure number and falls
    // back on that instead.
    EXPECT_EQ(SpokenColorName(0x123456), QStringLiteral("#563412"));
    EXPECT_EQ(ColorName(0x123456, 2), QStringLiteral("color 2"));
}

// Forms count from 1. A list that is too short gives its first word, not its last: form 4 of
// rouge|rouge|rouges is rouge, and form 0 is treated the same way. The lists are passed in
// directly, so no language module is needed.
TEST(CardWords, AFormBeyondTheListIsTheWordOnItsOwn) {
    EXPECT_EQ(WordForm(QStringLiteral("vert|verte|verts|vertes"), 4), QStringLiteral("vertes"));
    EXPECT_EQ(WordForm(QStringLiteral("vert|verte|verts|vertes"), 1), QStringLiteral("vert"));
    EXPECT_EQ(WordForm(QStringLiteral("rouge|rouge|rouges"), 4), QStringLiteral("rouge"));
    EXPECT_EQ(WordForm(QStringLiteral("orange"), 3), QStringLiteral("orange"));
    EXPECT_EQ(WordForm(QStringLiteral("vert|verte"), 0), QStringLiteral("vert"));
}

// Each count governs its own noun: the result line's finds and misses apart, and the
// strong hint's figures, for 0, 1, 2 and more.
TEST_F(InEveryLanguage, CountsTakeTheFormOfTheirNoun) {
    // The rows pair different counts, such as 0 with 1 and 27 with 11, so that a noun which took
    // the other count's form would show. None and one are written as words, and from 2 on the
    // number stands in digits. The French lines have a no-break space before the colon.
    const struct {
        int found;
        int missed;
        const char* lines[4];
    } results[] = {
        {0,
         1,
         {"Game over: none found, one missed, playing time 0:03:07",
          "Spel afgelopen: geen KWINK gevonden, één misser, speeltijd 0:03:07",
          "Spiel beendet: kein KWINK gefunden, ein Fehlgriff, Spielzeit 0:03:07",
          "Partie terminée\u00a0: aucun KWINK trouvé, une erreur, temps de jeu 0:03:07"}},
        {1,
         0,
         {"Game over: one found, none missed, playing time 0:03:07",
          "Spel afgelopen: één KWINK gevonden, geen missers, speeltijd 0:03:07",
          "Spiel beendet: ein KWINK gefunden, kein Fehlgriff, Spielzeit 0:03:07",
          "Partie terminée\u00a0: un KWINK trouvé, aucune erreur, temps de jeu 0:03:07"}},
        {2,
         2,
         {"Game over: 2 found, 2 missed, playing time 0:03:07",
          "Spel afgelopen: 2 KWINKs gevonden, 2 missers, speeltijd 0:03:07",
          "Spiel beendet: 2 KWINKs gefunden, 2 Fehlgriffe, Spielzeit 0:03:07",
          "Partie terminée\u00a0: 2 KWINKs trouvés, 2 erreurs, temps de jeu 0:03:07"}},
        {27,
         11,
         {"Game over: 27 found, 11 missed, playing time 0:03:07",
          "Spel afgelopen: 27 KWINKs gevonden, 11 missers, speeltijd 0:03:07",
          "Spiel beendet: 27 KWINKs gefunden, 11 Fehlgriffe, Spielzeit 0:03:07",
          "Partie terminée\u00a0: 27 KWINKs trouvés, 11 erreurs, temps de jeu 0:03:07"}},
    };
    // Zero is the telling row: French takes the singular, "0 figure", where the other three
    // languages take the plural. The amounts 0 and 12 lie outside the 1 to 3 that the game's own
    // hint is tried with below.
    const struct {
        int amount;
        const char* hints[4];
    } hints[] = {
        {0,
         {"All cards have 0 figures", "Alle kaarten hebben 0 figuren",
          "Alle Karten haben 0 Figuren", "Toutes les cartes ont 0 figure"}},
        {1,
         {"All cards have 1 figure", "Alle kaarten hebben 1 figuur", "Alle Karten haben 1 Figur",
          "Toutes les cartes ont 1 figure"}},
        {2,
         {"All cards have 2 figures", "Alle kaarten hebben 2 figuren",
          "Alle Karten haben 2 Figuren", "Toutes les cartes ont 2 figures"}},
        {3,
         {"All cards have 3 figures", "Alle kaarten hebben 3 figuren",
          "Alle Karten haben 3 Figuren", "Toutes les cartes ont 3 figures"}},
        {12,
         {"All cards have 12 figures", "Alle kaarten hebben 12 figuren",
          "Alle Karten haben 12 Figuren", "Toutes les cartes ont 12 figures"}},
    };
    for (int language = 0; language < 4; ++language) {
        SCOPED_TRACE(kLanguages[language]);
        Use(language);
        GameState state;
        // 3 minutes and 7 seconds are 187000 ms, the 0:03:07 at the end of every result line. The
        // time stays fixed while the counts change.
        state.PlayingTimeMs = (3 * 60 + 7) * 1000;
        for (const auto& r : results) {
            state.FoundCount = r.found;
            state.MissCount = r.missed;
            EXPECT_EQ(GameResultNews(state), QString::fromUtf8(r.lines[language]));
        }
        for (const auto& h : hints) {
            const QString expected = QString::fromUtf8(h.hints[language]);
            // A card carries one to three figures, so just these amounts can be tried through a
            // real table. The others go straight to the message text further down.
            if (h.amount >= 1 && h.amount <= 3) {
                // As the game words it: the fifth hint, about a KWINK that shares its amount.
                const QString amount = QString::number(h.amount);
                // Three cards that share their amount and nothing else: for 2 they are 1211, 2222
                // and 3233, with colour, filling and shape each running 1, 2, 3. The hint about
                // the amount is therefore the one that fits this KWINK.
                state.Table = {"1" + amount + "11", "2" + amount + "22", "3" + amount + "33"};
                // Four hints already given make the next one the fifth, the one that names the
                // shared amount.
                state.HintCount = 4;
                Random random;
                // A fixed seed, set anew for each amount, keeps whatever MakeHint draws the same
                // from run to run.
                random.Pin(1);
                EXPECT_EQ(HintText(MakeHint(state, SettingsRecord{}, random)), expected);
            }
            // Runs for all five amounts, also those that went through MakeHint. The count passed
            // to MessageText picks the form of the noun, and the number itself is put in place of
            // %s afterwards.
            EXPECT_EQ(
                MessageText(kMsgHintAmountOfAll, h.amount).replace("%s", QString::number(h.amount)),
                expected);
        }
    }
}
