// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The boxes of the game play and of its records: each fact the game or the recorder
// reports opens its own kind of box, with the text the player reads.

#include <gtest/gtest.h>

#include "GameBoxes.h"
#include "Prompts.h"
#include "ScriptedPrompter.h"

using namespace tryngo;

TEST(GameBoxes, EachFactOpensItsKindOfBoxWithItsText) {
    ScriptedPrompter prompter;
    const ScopedPrompter scoped(prompter);
    GameBoxes boxes;
    prompter.answers = {true, false};

    boxes.Show(GameNotice::KwinkFound);
    boxes.Show(GameNotice::NotAKwink);
    boxes.Show(GameNotice::CannotAddCards);
    EXPECT_TRUE(boxes.Ask(GameQuestion::AbandonGame));
    EXPECT_FALSE(boxes.Ask(GameQuestion::DealAgain));
    boxes.ShowNewBestTime(175'000);
    boxes.ShowRecordNotWritten(QStringLiteral("/nowhere/Tryngo.records"));

    EXPECT_EQ(prompter.informations,
              (QStringList{"      KWINK!", "This is NOT a KWINK!",
                           "There's a KWINK on the table, you cannot add cards!",
                           "New best time: 2:55!"}));
    EXPECT_EQ(prompter.questions, (QStringList{"Do you want to abort the current game?",
                                               "There's no KWINK left, deal again?"}));
    // Enter answers Yes, as it always did: neither question destroys what the player keeps.
    EXPECT_EQ(prompter.defaults,
              (std::vector<DefaultButton>{DefaultButton::Yes, DefaultButton::Yes}));
    EXPECT_EQ(prompter.errors, QStringList{"Unable to write to /nowhere/Tryngo.records."});
    // Without the result sharing there is no result to copy.
    EXPECT_TRUE(prompter.actions.isEmpty());
    EXPECT_TRUE(prompter.warnings.isEmpty());
}
