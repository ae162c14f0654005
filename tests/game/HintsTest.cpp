// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QSet>
#include <map>

#include "Hints.h"
#include "MessageCatalogue.h"
#include "Random.h"

using namespace tryngo;

namespace {

const QString kNoKwink = "Maybe there's no KWINK on the table?";

class HintsTest : public ::testing::Test {
protected:
    HintsTest() {
        random.Pin(77);
        DefaultColors(settings);
    }

    // The hint of the given number, counted from the last reset.
    QString Hint(int number) {
        state.HintCount = number - 1;
        return MakeHint(state, settings, random);
    }

    GameState state;
    SettingsRecord settings;
    Random random;
};

}  // namespace

TEST_F(HintsTest, EveryFifthHintIsStrong) {
    // A group that differs in everything: each weak hint says that the drawn
    // attribute differs, and sooner or later every attribute is drawn.
    const QSet<QString> differentTexts = {
        "Each card has a different color",
        "Each figure has a different filling",
        "The cards have different amounts of figures",
        "Each card has different shapes",
    };
    state.Table = {"1111", "2222", "3333"};
    QSet<QString> seen;
    for (int number = 1; number <= 60; ++number) {
        const QString hint = MakeHint(state, settings, random);
        EXPECT_EQ(state.HintCount, number);
        if (number % 5 == 0) {
            EXPECT_EQ(hint, "Everything about the cards is different...") << number;
        } else {
            EXPECT_TRUE(differentTexts.contains(hint)) << number << " " << hint.toStdString();
            seen.insert(hint);
        }
    }
    EXPECT_EQ(seen, differentTexts);
}

TEST_F(HintsTest, NoKwinkTakesANumberLikeAnyOtherHint) {
    for (const QStringList& table :
         {QStringList{}, QStringList{"1111"}, QStringList{"1111", "2222"},
          QStringList{"1111", "1112", "1121", "1122"}}) {
        state.Table = table;
        state.HintCount = 3;
        EXPECT_EQ(MakeHint(state, settings, random), kNoKwink) << table.size() << " cards";
        EXPECT_EQ(state.HintCount, 4);
        EXPECT_EQ(MakeHint(state, settings, random), kNoKwink);
        EXPECT_EQ(state.HintCount, 5);
    }
}

TEST_F(HintsTest, StrongHintNamesTheFirstSharedAttribute) {
    const struct {
        const char* cards[3];
        const char* hint;
    } cases[] = {
        {{"1121", "2221", "3321"}, "The filling of all figures is solid"},
        {{"1131", "1232", "1333"}, "The filling of all figures is dotted"},
        {{"1111", "2212", "3313"}, "The filling of all figures is open"},
        {{"1113", "2123", "3133"}, "All cards have 1 figure"},
        {{"1313", "2323", "3333"}, "All cards have 3 figures"},
        {{"2111", "2222", "2333"}, "The color of all figures is number 2"},
        {{"1111", "2222", "3333"}, "Everything about the cards is different..."},
        {{"1111", "2221", "3331"}, "All cards contain a rectangle"},
        {{"1112", "2222", "3332"}, "All cards contain an oval"},
        {{"1113", "2223", "3333"}, "All cards contain a waveshape"},
    };
    for (const auto& c : cases) {
        state.Table = {c.cards[0], c.cards[1], c.cards[2]};
        EXPECT_EQ(Hint(5), c.hint) << c.cards[0] << " " << c.cards[1] << " " << c.cards[2];
    }
}

TEST_F(HintsTest, HintsAboutAnUnchangedTableDescribeTheFirstGroupInSearchOrder) {
    // Positions 0, 4, 5 share colour, filling and amount; 1, 2, 3 share only
    // the shape. The first comes first in search order.
    state.Table = {"1221", "1113", "2223", "3333", "1222", "1223"};
    const QSet<QString> firstGroup = {
        "All cards have the same color",
        "All figures have the same filling",
        "All cards have the same amount of figures",
        "Each card has different shapes",
    };
    QSet<QString> seen;
    for (int number = 1; number <= 60; ++number) {
        const QString hint = MakeHint(state, settings, random);
        if (number % 5 == 0) {
            EXPECT_EQ(hint, "The filling of all figures is solid");
        } else {
            EXPECT_TRUE(firstGroup.contains(hint)) << hint.toStdString();
            seen.insert(hint);
        }
    }
    EXPECT_EQ(seen, firstGroup) << "every attribute is drawn sooner or later";
}

TEST_F(HintsTest, SimpleGameNeverSpeaksOfColourInAWeakHint) {
    settings.SimpleGame = true;
    state.Table = {"1111", "1222", "1333"};
    QSet<QString> seen;
    for (int number = 1; number <= 100; ++number)
        if (number % 5 != 0) seen.insert(Hint(number));
    EXPECT_EQ(seen, (QSet<QString>{"Each figure has a different filling",
                                   "The cards have different amounts of figures",
                                   "Each card has different shapes"}));
    EXPECT_EQ(Hint(5), "The color of all figures is number 1");
}

TEST_F(HintsTest, ColourNumbersWithTheSameValueCountAsTheSameColour) {
    state.Table = {"2111", "3222", "1333"};
    EXPECT_EQ(Hint(5), "Everything about the cards is different...");

    settings.FigureColors[3] = settings.FigureColors[2];
    EXPECT_EQ(Hint(5), "The color of all figures is number 2");
    QSet<QString> colourHints;
    for (int number = 1; number <= 100; ++number) {
        const QString hint = Hint(number);
        if (number % 5 != 0 && hint.contains("color")) colourHints.insert(hint);
    }
    EXPECT_EQ(colourHints, QSet<QString>{"All cards have the same color"});
}

TEST_F(HintsTest, StrongHintsComeFromTheCatalogueInForce) {
    class Dutch : public MessageSource {
    public:
        QString Lookup(MessageId id) const override {
            static const std::map<MessageId, QString> texts = {
                {65296, "%s figuren op alle kaarten"},
                {65324, "De vulling van alle figuren is"},
                {65326, "vol"},
            };
            const auto it = texts.find(id);
            return it == texts.end() ? QString() : it->second;
        }
    } dutch;
    SetActiveMessageSource(&dutch);
    state.Table = {"1113", "2123", "3133"};
    const QString amount = Hint(5);
    state.Table = {"1121", "2221", "3321"};
    const QString filling = Hint(5);
    SetActiveMessageSource(nullptr);
    EXPECT_EQ(amount, "1 figuren op alle kaarten");
    EXPECT_EQ(filling, "De vulling van alle figuren is vol");
}
