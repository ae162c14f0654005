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

// The identifiers of the messages, as the language modules number them; the
// English text of each stands beside its name in MessageCatalogue.cpp.
inline constexpr MessageId kMsgHintAmountOfAll = 65296;
inline constexpr MessageId kMsgHintAllRectangles = 65297;
inline constexpr MessageId kMsgHintAllOvals = 65298;
inline constexpr MessageId kMsgHintAllWaves = 65299;
inline constexpr MessageId kMsgHintColorNumberOfAll = 65300;
inline constexpr MessageId kMsgHintAllDifferent = 65301;
inline constexpr MessageId kMsgHintSameColor = 65302;
inline constexpr MessageId kMsgHintDifferentColors = 65303;
inline constexpr MessageId kMsgHintSameFilling = 65304;
inline constexpr MessageId kMsgHintDifferentFillings = 65305;
inline constexpr MessageId kMsgHintSameAmount = 65306;
inline constexpr MessageId kMsgHintDifferentAmounts = 65307;
inline constexpr MessageId kMsgHintSameShape = 65308;
inline constexpr MessageId kMsgHintDifferentShapes = 65309;
inline constexpr MessageId kMsgHintMaybeNoKwink = 65310;
inline constexpr MessageId kMsgRestartForAuto = 65313;
inline constexpr MessageId kMsgLanguageBeingChanged = 65314;
inline constexpr MessageId kMsgLanguageName = 65315;
inline constexpr MessageId kMsgPlayingTime = 65316;
inline constexpr MessageId kMsgMisses = 65317;
inline constexpr MessageId kMsgCardsLeft = 65318;
inline constexpr MessageId kMsgSavedFile = 65319;
inline constexpr MessageId kMsgAbortGame = 65320;
inline constexpr MessageId kMsgCannotAddCards = 65321;
inline constexpr MessageId kMsgNotAKwink = 65322;
inline constexpr MessageId kMsgDealAgain = 65323;
inline constexpr MessageId kMsgHintFillingOfAll = 65324;
inline constexpr MessageId kMsgFillingOpen = 65325;
inline constexpr MessageId kMsgFillingSolid = 65326;
inline constexpr MessageId kMsgFillingDotted = 65327;
inline constexpr MessageId kMsgUnableToWrite = 65331;
inline constexpr MessageId kMsgConfirmTitle = 65361;
inline constexpr MessageId kMsgYes = 65362;
inline constexpr MessageId kMsgNo = 65363;
inline constexpr MessageId kMsgOk = 65364;

// Fixed texts. English and Dutch show them exactly as they are; a module of
// another language may carry its own under kFixedTextsContext, with the fixed
// text as the source ("Tipp ", "Indice "). Fetch them through FixedText.
inline constexpr const char* kFixedTextsContext = "FixedTexts";
inline constexpr const char* kKwinksPrefix = "Kwinks: ";
inline constexpr const char* kHintPrefix = "Hint ";
inline constexpr const char* kHintSeparator = ": ";
inline constexpr const char* kKwinkFound = "      KWINK!";
inline constexpr const char* kLanguageFailed =
    "Could not change to the appriopriate language, using English...";
// The application title, the same in every language.
inline constexpr const char* kApplicationTitle = "Tryngo!";

// A catalogue that answers instead of the built-in English one while it is active.
class MessageSource {
public:
    virtual ~MessageSource() = default;
    // A null QString when the identifier is not in this catalogue.
    virtual QString Lookup(MessageId id) const = 0;
    // The form of id for count, where the catalogue words it by count (65296: "1 figure",
    // "2 figures"); a catalogue without such forms answers as Lookup does.
    virtual QString LookupCount(MessageId id, int count) const {
        (void)count;
        return Lookup(id);
    }
    // The catalogue's own text for one of the fixed texts, or a null QString.
    virtual QString LookupFixed(const char* fixed) const {
        (void)fixed;
        return {};
    }
};

// The text of id in the language in force, at most 1023 characters; empty when
// the active catalogue does not hold id (no fall-back to English).
QString MessageText(MessageId id);

// The text of id in its form for count, where a language words it by count ("Alle
// Karten haben 1 Figur"); any other text as MessageText(id) gives it. A message with
// forms by count gives, without a count, its form for 2, as the table lists it.
QString MessageText(MessageId id, int count);

// One of the fixed texts above, as the active catalogue has it, or as it is.
QString FixedText(const char* fixed);

// The built-in English text of id, or a null QString.
QString BuiltInMessageText(MessageId id);
// The built-in English text of id for count: "All cards have %s figure" for one.
QString BuiltInMessageText(MessageId id, int count);

// Makes source answer every lookup; nullptr returns to the built-in catalogue.
// The caller keeps source alive while it is active.
void SetActiveMessageSource(const MessageSource* source);
const MessageSource* ActiveMessageSource();

}  // namespace tryngo
