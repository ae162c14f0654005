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
    // The catalogue's own text for one of the fixed texts, or a null QString.
    virtual QString LookupFixed(const char* fixed) const {
        (void)fixed;
        return {};
    }
};

// The text of id in the language in force, at most 1023 characters; empty when
// the active catalogue does not hold id (no fall-back to English).
QString MessageText(MessageId id);

// One of the fixed texts above, as the active catalogue has it, or as it is.
QString FixedText(const char* fixed);

// The built-in English text of id, or a null QString.
QString BuiltInMessageText(MessageId id);

// Makes source answer every lookup; nullptr returns to the built-in catalogue.
// The caller keeps source alive while it is active.
void SetActiveMessageSource(const MessageSource* source);
const MessageSource* ActiveMessageSource();

}  // namespace tryngo
