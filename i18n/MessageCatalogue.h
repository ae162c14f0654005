// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Every translatable text the program shows by itself, looked up by identifier
// at the moment it is shown.

#include <QString>
#include <cstdint>

namespace tryngo {

using MessageId = std::uint16_t;

// The identifiers of the messages, as the language modules number them.
inline constexpr MessageId kMsgHintAmountOfAll = 65296;       // All cards have %s figures
inline constexpr MessageId kMsgHintAllRectangles = 65297;     // All cards contain a rectangle
inline constexpr MessageId kMsgHintAllOvals = 65298;          // All cards contain an oval
inline constexpr MessageId kMsgHintAllWaves = 65299;          // All cards contain a waveshape
inline constexpr MessageId kMsgHintColorNumberOfAll = 65300;  // The color of all figures is number
inline constexpr MessageId kMsgHintAllDifferent =
    65301;                                             // Everything about the cards is different...
inline constexpr MessageId kMsgHintSameColor = 65302;  // All cards have the same color
inline constexpr MessageId kMsgHintDifferentColors = 65303;  // Each card has a different color
inline constexpr MessageId kMsgHintSameFilling = 65304;      // All figures have the same filling
inline constexpr MessageId kMsgHintDifferentFillings =
    65305;                                              // Each figure has a different filling
inline constexpr MessageId kMsgHintSameAmount = 65306;  // All cards have the same amount of figures
inline constexpr MessageId kMsgHintDifferentAmounts =
    65307;  // The cards have different amounts of figures
inline constexpr MessageId kMsgHintSameShape = 65308;        // All figures have the same shape
inline constexpr MessageId kMsgHintDifferentShapes = 65309;  // Each card has different shapes
inline constexpr MessageId kMsgHintMaybeNoKwink = 65310;     // Maybe there's no KWINK on the table?
inline constexpr MessageId kMsgRestartForAuto =
    65313;  // Changes will be made after a restart of the program (save them now)...
inline constexpr MessageId kMsgLanguageBeingChanged =
    65314;  // Language is being changed, reopen options to save settings, then restart Tryngo!
inline constexpr MessageId kMsgLanguageName = 65315;  // English
inline constexpr MessageId kMsgPlayingTime = 65316;   // Playing time:
inline constexpr MessageId kMsgMisses = 65317;        // No Kwink:
inline constexpr MessageId kMsgCardsLeft = 65318;     // Cards left:
inline constexpr MessageId kMsgSavedFile = 65319;     // Saved file:
inline constexpr MessageId kMsgAbortGame = 65320;     // Do you want to abort the current game?
inline constexpr MessageId kMsgCannotAddCards =
    65321;  // There's a KWINK on the table, you cannot add cards!
inline constexpr MessageId kMsgNotAKwink = 65322;         // This is NOT a KWINK!
inline constexpr MessageId kMsgDealAgain = 65323;         // There's no KWINK left, deal again?
inline constexpr MessageId kMsgHintFillingOfAll = 65324;  // The filling of all figures is
inline constexpr MessageId kMsgFillingOpen = 65325;       // open
inline constexpr MessageId kMsgFillingSolid = 65326;      // solid
inline constexpr MessageId kMsgFillingDotted = 65327;     // dotted
inline constexpr MessageId kMsgUnableToWrite = 65331;     // Unable to write to %s
inline constexpr MessageId kMsgConfirmTitle = 65361;      // Confirm
inline constexpr MessageId kMsgYes = 65362;               // &Yes
inline constexpr MessageId kMsgNo = 65363;                // &No
inline constexpr MessageId kMsgOk = 65364;                // OK

// Texts that never change with the language.
inline constexpr const char* kKwinksPrefix = "Kwinks: ";
inline constexpr const char* kHintPrefix = "Hint ";
inline constexpr const char* kHintSeparator = ": ";
inline constexpr const char* kKwinkFound = "      KWINK!";
inline constexpr const char* kApplicationTitle = "Tryngo!";
inline constexpr const char* kLanguageFailed =
    "Could not change to the appriopriate language, using English...";

// A catalogue that answers instead of the built-in English one while it is active.
class MessageSource {
public:
    virtual ~MessageSource() = default;
    // A null QString when the identifier is not in this catalogue.
    virtual QString Lookup(MessageId id) const = 0;
};

// The text of id in the language in force, at most 1023 characters; empty when
// the active catalogue does not hold id (no fall-back to English).
QString MessageText(MessageId id);

// The built-in English text of id, or a null QString.
QString BuiltInMessageText(MessageId id);

// Makes source answer every lookup; nullptr returns to the built-in catalogue.
// The caller keeps source alive while it is active.
void SetActiveMessageSource(const MessageSource* source);
const MessageSource* ActiveMessageSource();

}  // namespace tryngo
