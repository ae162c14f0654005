// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the game play tells and asks, as the player reads and hears it in every language:
// the hint line of every kind of hint, the boxes of the game and the playing time.

#include <gtest/gtest.h>

#include <functional>

#include "GameWords.h"
#include "InEveryLanguage.h"
#include "LanguageModules.h"
#include "MapMessageSource.h"

using namespace tryngo;

// Every kind of hint, with each value an ...OfAll hint names: the status bar's line, its
// number first.
TEST_F(InEveryLanguage, EveryKindOfHintReadsAsTheStatusBarShowsIt) {
    // Each row pairs one hint with the line expected in English, Dutch, German and French, in that
    // order. HintLine gets only the hint, so the order of the rows does not matter, but the order
    // inside a row does: the loop below picks the text by language index.
    const struct {
        // The first value is the number shown in front, the last the detail some kinds need. {10,
        // FillingOfAll, 2} gives "Hint 10: The filling of all figures is solid". The number does
        // not follow from the kind: FillingOfAll stands here with 5, 10 and 15, and several kinds
        // share 5. Kinds that name no detail carry 0.
        Hint hint;
        const char* lines[4];
    } cases[] = {
        {{1, HintKind::SameColor, 0},
         {"Hint 1: All cards have the same color", "Hint 1: Alle kaarten hebben dezelfde kleur",
          "Tipp 1: Alle Karten haben dieselbe Farbe",
          "Indice 1\u00a0: Toutes les cartes ont la même couleur"}},
        {{2, HintKind::DifferentColors, 0},
         {"Hint 2: Each card has a different color", "Hint 2: Elke kaart heeft een andere kleur",
          "Tipp 2: Jede Karte hat eine andere Farbe",
          "Indice 2\u00a0: Chaque carte a une couleur différente"}},
        {{3, HintKind::SameFilling, 0},
         {"Hint 3: All figures have the same filling",
          "Hint 3: Alle figuren hebben dezelfde vulling",
          "Tipp 3: Alle Figuren haben dieselbe Füllung",
          "Indice 3\u00a0: Toutes les figures ont le même remplissage"}},
        {{4, HintKind::DifferentFillings, 0},
         {"Hint 4: Each figure has a different filling",
          "Hint 4: Elke figuur heeft een andere vulling",
          "Tipp 4: Jede Figur hat eine andere Füllung",
          "Indice 4\u00a0: Chaque figure a un remplissage différent"}},
        {{6, HintKind::SameAmount, 0},
         {"Hint 6: All cards have the same amount of figures",
          "Hint 6: Alle kaarten hebben hetzelfde aantal figuren",
          "Tipp 6: Alle Karten haben gleich viele Figuren",
          "Indice 6\u00a0: Toutes les cartes ont le même nombre de figures"}},
        {{7, HintKind::DifferentAmounts, 0},
         {"Hint 7: The cards have different amounts of figures",
          "Hint 7: De kaarten hebben verschillende aantallen figuren",
          "Tipp 7: Die Karten haben unterschiedlich viele Figuren",
          "Indice 7\u00a0: Les cartes ont des nombres de figures différents"}},
        {{8, HintKind::SameShape, 0},
         {"Hint 8: All figures have the same shape", "Hint 8: Alle figuren hebben dezelfde vorm",
          "Tipp 8: Alle Figuren haben dieselbe Form",
          "Indice 8\u00a0: Toutes les figures ont la même forme"}},
        {{9, HintKind::DifferentShapes, 0},
         {"Hint 9: Each card has different shapes", "Hint 9: Elke kaart heeft een andere vorm",
          "Tipp 9: Jede Karte hat eine andere Form",
          "Indice 9\u00a0: Chaque carte a une forme différente"}},
        {{5, HintKind::FillingOfAll, 1},
         {"Hint 5: The filling of all figures is open", "Hint 5: Alle figuren zijn open",
          "Tipp 5: Alle Figuren sind ungefüllt",
          "Indice 5\u00a0: Toutes les figures ont le même remplissage\u00a0: vide"}},
        {{10, HintKind::FillingOfAll, 2},
         {"Hint 10: The filling of all figures is solid", "Hint 10: Alle figuren zijn gevuld",
          "Tipp 10: Alle Figuren sind gefüllt",
          "Indice 10\u00a0: Toutes les figures ont le même remplissage\u00a0: plein"}},
        {{15, HintKind::FillingOfAll, 3},
         {"Hint 15: The filling of all figures is dotted", "Hint 15: Alle figuren zijn gestippeld",
          "Tipp 15: Alle Figuren sind gepunktet",
          "Indice 15\u00a0: Toutes les figures ont le même remplissage\u00a0: pointillé"}},
        {{5, HintKind::AmountOfAll, 1},
         {"Hint 5: All cards have 1 figure", "Hint 5: Alle kaarten hebben 1 figuur",
          "Tipp 5: Alle Karten haben 1 Figur", "Indice 5\u00a0: Toutes les cartes ont 1 figure"}},
        {{5, HintKind::AmountOfAll, 2},
         {"Hint 5: All cards have 2 figures", "Hint 5: Alle kaarten hebben 2 figuren",
          "Tipp 5: Alle Karten haben 2 Figuren",
          "Indice 5\u00a0: Toutes les cartes ont 2 figures"}},
        {{5, HintKind::AmountOfAll, 3},
         {"Hint 5: All cards have 3 figures", "Hint 5: Alle kaarten hebben 3 figuren",
          "Tipp 5: Alle Karten haben 3 Figuren",
          "Indice 5\u00a0: Toutes les cartes ont 3 figures"}},
        {{5, HintKind::ColorNumberOfAll, 1},
         {"Hint 5: The color of all figures is number 1",
          "Hint 5: De kleur van alle figuren is nummer 1", "Tipp 5: Alle Figuren haben Farbe 1",
          "Indice 5\u00a0: Toutes les figures ont la couleur 1"}},
        {{5, HintKind::ColorNumberOfAll, 3},
         {"Hint 5: The color of all figures is number 3",
          "Hint 5: De kleur van alle figuren is nummer 3", "Tipp 5: Alle Figuren haben Farbe 3",
          "Indice 5\u00a0: Toutes les figures ont la couleur 3"}},
        {{5, HintKind::AllDifferent, 0},
         {"Hint 5: Everything about the cards is different...",
          "Hint 5: Alles aan de kaarten is verschillend…",
          "Tipp 5: Bei diesen Karten ist alles verschieden…",
          "Indice 5\u00a0: Tout est différent sur ces cartes…"}},
        {{5, HintKind::AllRectangles, 0},
         {"Hint 5: All cards contain a rectangle", "Hint 5: Alle kaarten bevatten een rechthoek",
          "Tipp 5: Alle Karten enthalten ein Rechteck",
          "Indice 5\u00a0: Toutes les cartes contiennent un rectangle"}},
        {{5, HintKind::AllOvals, 0},
         {"Hint 5: All cards contain an oval", "Hint 5: Alle kaarten bevatten een ovaal",
          "Tipp 5: Alle Karten enthalten ein Oval",
          "Indice 5\u00a0: Toutes les cartes contiennent un ovale"}},
        {{20, HintKind::AllWaves, 0},
         {"Hint 20: All cards contain a waveshape", "Hint 20: Alle kaarten bevatten een golfvorm",
          "Tipp 20: Alle Karten enthalten eine Welle",
          "Indice 20\u00a0: Toutes les cartes contiennent une vague"}},
        {{12, HintKind::MaybeNoKwink, 0},
         {"Hint 12: Maybe there's no KWINK on the table?",
          "Hint 12: Misschien ligt er geen KWINK op tafel?",
          "Tipp 12: Vielleicht liegt kein KWINK auf dem Tisch?",
          "Indice 12\u00a0: Il n’y a peut-être pas de KWINK sur la table\u202f?"}},
    };
    // The bound has to agree with the four texts of each row: a further language needs a further
    // text in every row before the loop may reach it.
    for (int language = 0; language < 4; ++language) {
        // The failure message below names only the kind and the value, so this trace adds which
        // language was being read.
        SCOPED_TRACE(kLanguages[language]);
        // This has to come before the calls to HintLine, which takes no language and words the
        // hint in the one in force.
        Use(language);
        // A wrong line does not stop the loop, so one run reports all rows that differ. Kind and
        // value are printed together because rows can share a number and a kind: the three
        // AmountOfAll rows all have 5 and differ only in their value.
        for (const auto& c : cases)
            EXPECT_EQ(HintLine(c.hint), QString::fromUtf8(c.lines[language]))
                << static_cast<int>(c.hint.kind) << " " << c.hint.value;
    }
}

TEST_F(InEveryLanguage, TheBoxesOfTheGameAskAndTellInTheLanguageInForce) {
    const struct {
        // A function instead of a finished text: the table is built once, before the first call of
        // Use, so a text fetched here would stay in the language of that moment for all four
        // rounds.
        std::function<QString()> text;
        // The six spaces before KWINK! belong to the text and are compared as well. Three
        // languages share that text; French differs only by the narrow no-break space before its
        // exclamation mark.
        const char* texts[4];
    } cases[] = {
        {[] { return NoticeText(GameNotice::KwinkFound); },
         {"      KWINK!", "      KWINK!", "      KWINK!", "      KWINK\u202f!"}},
        {[] { return NoticeText(GameNotice::NotAKwink); },
         {"This is NOT a KWINK!", "Dit is GEEN KWINK!", "Das ist KEIN KWINK!",
          "Ce n’est PAS un KWINK\u202f!"}},
        {[] { return NoticeText(GameNotice::CannotAddCards); },
         {"There's a KWINK on the table, you cannot add cards!",
          "Er ligt een KWINK op tafel, je kunt geen kaarten bijleggen!",
          "Es liegt ein KWINK auf dem Tisch, du kannst keine Karten nachlegen!",
          "Il y a un KWINK sur la table, vous ne pouvez pas ajouter de cartes\u202f!"}},
        {[] { return QuestionText(GameQuestion::AbandonGame); },
         {"Do you want to abort the current game?", "Wil je het huidige spel afbreken?",
          "Willst du das laufende Spiel abbrechen?",
          "Voulez-vous abandonner la partie en cours\u202f?"}},
        {[] { return QuestionText(GameQuestion::DealAgain); },
         {"There's no KWINK left, deal again?", "Er is geen KWINK meer. Nieuw spel?",
          "Es gibt keinen KWINK mehr. Neu geben?",
          "Il n’y a plus de KWINK. Nouvelle donne\u202f?"}},
    };
    for (int language = 0; language < 4; ++language) {
        SCOPED_TRACE(kLanguages[language]);
        Use(language);
        // The text is fetched here, after Use, and so once per language for each row.
        for (const auto& c : cases) EXPECT_EQ(c.text(), QString::fromUtf8(c.texts[language]));
    }
}

// A module's own words for the hints, wherever it has them: the amount takes its place in
// the text and the filling follows the text, both from the catalogue in force.
TEST(HintWords, ComeFromTheCatalogueInForce) {
    // The wording differs on purpose from the built-in Dutch, which has "gevuld" where this
    // catalogue has "vol": a text that came from anywhere else would not match.
    const MapSource dutch({
        {65296, QStringLiteral("%s figuren op alle kaarten")},
        {65324, QStringLiteral("De vulling van alle figuren is")},
        {65326, QStringLiteral("vol")},
    });
    // Declared after the catalogue it points to, so it is destroyed first and its pointer stays
    // valid as long as it exists. It needs a name: a temporary would be gone before the
    // expectations run.
    const ActiveSource active(&dutch);
    // The amount 1 replaces %s and the rest stays as the catalogue has it, so the plural "figuren"
    // remains, where the built-in Dutch line reads "1 figuur". HintText also leaves out the "Hint
    // 5:" that HintLine puts in front.
    EXPECT_EQ(HintText({5, HintKind::AmountOfAll, 1}), QStringLiteral("1 figuren op alle kaarten"));
    // Two entries make up this text: the sentence, then a space, then the word for filling 2. The
    // catalogue itself holds no space at the end of the sentence.
    EXPECT_EQ(HintText({5, HintKind::FillingOfAll, 2}),
              QStringLiteral("De vulling van alle figuren is vol"));
}

// No language or catalogue is put in force here, and the English words are expected. The values 1
// to 3 are the same ones the FillingOfAll hints carry.
TEST(HintWords, NameTheFillingsOnTheirOwn) {
    EXPECT_EQ(HintFillingName(1), QStringLiteral("open"));
    EXPECT_EQ(HintFillingName(2), QStringLiteral("solid"));
    EXPECT_EQ(HintFillingName(3), QStringLiteral("dotted"));
}

TEST(PlayingTime, FormatsHoursMinutesSecondsWithHoursGoingOnPastADay) {
    // Many rows sit on both sides of a carry: 59000 and 60000 for the minute, 3599000 and 3600000
    // for the hour, 86399000 and 86400000 for the day, where the hours go on to 24 instead of
    // returning to 0.
    const struct {
        // Parts of a second are cut off, not rounded: 999 ms past 100 hours still reads 100:00:00.
        // Three days and 7322000 ms are 72 hours plus 2 hours, 2 minutes and 2 seconds, so
        // 74:02:02.
        std::int64_t ms;
        // Minutes and seconds have two digits, while the hours take as many as they need and get
        // no leading zero.
        const char* text;
    } cases[] = {
        {0, "0:00:00"},
        {5000, "0:00:05"},
        {59000, "0:00:59"},
        {60000, "0:01:00"},
        {3599000, "0:59:59"},
        {3600000, "1:00:00"},
        {36061000, "10:01:01"},
        {86399000, "23:59:59"},
        {86400000, "24:00:00"},
        {86405000, "24:00:05"},
        {3 * 86400000LL + 7322000, "74:02:02"},
        {100 * 3600000LL, "100:00:00"},
        {100 * 3600000LL + 999, "100:00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatPlayingTime(c.ms), QString(c.text)) << c.ms;
}
