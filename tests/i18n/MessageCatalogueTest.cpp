// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <map>

#include "EnglishCatalogue.h"
#include "MapMessageSource.h"
#include "MessageCatalogue.h"

using namespace tryngo;

// Checks what MessageText returns for an id with and without an active source. With none, the
// built-in English texts answer; with one, it alone does, cut at 1023 characters. The active
// source outlasts a single call, so a test must not leave its own local map active.
TEST(MessageCatalogue, BuiltInTextsKeepTheirExactWording) {
    for (const EnglishMessage& message : kEnglishCatalogue) {
        EXPECT_EQ(MessageText(message.id), QString::fromLatin1(message.text)) << message.id;
        EXPECT_EQ(BuiltInMessageText(message.id), QString::fromLatin1(message.text)) << message.id;
    }
}

TEST(MessageCatalogue, HoldsThirtyProgramTextsAndNothingBetween) {
    int count = 0;
    // The range spans 32 ids; 65311 and 65312 are empty, which leaves 30.
    for (int id = 65296; id <= 65327; ++id)
        if (!MessageText(static_cast<MessageId>(id)).isEmpty()) ++count;
    EXPECT_EQ(count, 30);
    for (MessageId id : {MessageId(65311), MessageId(65312), MessageId(0), MessageId(65535)}) {
        EXPECT_TRUE(MessageText(id).isEmpty()) << id;
        // A null QString also counts as empty, so this separately demands a non-null result.
        EXPECT_FALSE(MessageText(id).isNull()) << id;
    }
}

TEST(MessageCatalogue, ActiveModuleAnswersEveryLookupWithoutFallBack) {
    MapSource dutch({{65325, "open"}, {65326, "vol"}});
    // Declared after its map, so it is destroyed first.
    ActiveSource active(&dutch);
    EXPECT_EQ(MessageText(65326), "vol");
    EXPECT_EQ(MessageText(65327), "");  // missing in the module: empty, not English
    EXPECT_EQ(MessageText(65315), "");
}

TEST(MessageCatalogue, CutsLongTextsTo1023Characters) {
    const QString longText(5000, QLatin1Char('x'));
    // One text over the limit, one exactly at it.
    MapSource module({{65322, longText}, {65323, longText.left(1023)}});
    ActiveSource active(&module);
    EXPECT_EQ(MessageText(65322), longText.left(1023));
    EXPECT_EQ(MessageText(65323).size(), 1023);
}

TEST(MessageCatalogue, SwitchingBackRestoresEnglish) {
    MapSource module({});
    SetActiveMessageSource(&module);
    EXPECT_EQ(MessageText(65322), "");
    // EXPECT failures do not return, so this reset still runs before module is destroyed.
    SetActiveMessageSource(nullptr);
    EXPECT_EQ(MessageText(65322), "This is NOT a KWINK!");
}
