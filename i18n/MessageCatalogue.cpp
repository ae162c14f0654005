// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MessageCatalogue.h"

#include <algorithm>
#include <iterator>

namespace tryngo {
namespace {

// Answers requests for program text by numeric identifier, from either a sorted built-in English
// table or one replaceable source. Each request reads the shared source pointer afresh, so a
// switch affects the next lookup, while text already fetched stays as it was. Numbered messages
// pass through Limited on their way out, whereas the BuiltInMessageText functions hand back the
// raw table result.
constexpr qsizetype kMaxTextLength = 1023;

struct Entry {
    MessageId id;
    const char* text;
};

// Sorted by identifier.
constexpr Entry kBuiltIn[] = {
    {kMsgHintAmountOfAll, "All cards have %s figures"},
    {kMsgHintAllRectangles, "All cards contain a rectangle"},
    {kMsgHintAllOvals, "All cards contain an oval"},
    {kMsgHintAllWaves, "All cards contain a waveshape"},
    {kMsgHintColorNumberOfAll, "The color of all figures is number"},
    {kMsgHintAllDifferent, "Everything about the cards is different..."},
    {kMsgHintSameColor, "All cards have the same color"},
    {kMsgHintDifferentColors, "Each card has a different color"},
    {kMsgHintSameFilling, "All figures have the same filling"},
    {kMsgHintDifferentFillings, "Each figure has a different filling"},
    {kMsgHintSameAmount, "All cards have the same amount of figures"},
    {kMsgHintDifferentAmounts, "The cards have different amounts of figures"},
    {kMsgHintSameShape, "All figures have the same shape"},
    {kMsgHintDifferentShapes, "Each card has different shapes"},
    {kMsgHintMaybeNoKwink, "Maybe there's no KWINK on the table?"},
    {kMsgRestartForAuto, "Changes will be made after a restart of the program (save them now)..."},
    {kMsgLanguageBeingChanged,
     "Language is being changed, reopen options to save settings, then restart Tryngo!"},
    {kMsgLanguageName, "English"},
    {kMsgPlayingTime, "Playing time: "},
    {kMsgMisses, "No Kwink: "},
    {kMsgCardsLeft, "Cards left: "},
    {kMsgSavedFile, "Saved file: "},
    {kMsgAbortGame, "Do you want to abort the current game?"},
    {kMsgCannotAddCards, "There's a KWINK on the table, you cannot add cards!"},
    {kMsgNotAKwink, "This is NOT a KWINK!"},
    {kMsgDealAgain, "There's no KWINK left, deal again?"},
    {kMsgHintFillingOfAll, "The filling of all figures is"},
    {kMsgFillingOpen, "open"},
    {kMsgFillingSolid, "solid"},
    {kMsgFillingDotted, "dotted"},
    {kMsgUnableToWrite, "Unable to write to %s"},
    {kMsgConfirmTitle, "Confirm"},
    {kMsgYes, "&Yes"},
    {kMsgNo, "&No"},
    {kMsgOk, "OK"},
};

// The English forms for a count of one, where they differ from the table's text.
constexpr Entry kBuiltInSingular[] = {
    {kMsgHintAmountOfAll, "All cards have %s figure"},
};

// Not owned here, and null selects the built-in table. LanguageModules.cpp points it at a new
// module before the previous one is destroyed, and clears it before unloading, so it never dangles
// there.
const MessageSource* g_activeSource = nullptr;

// Turns a null result into an empty, non-null string, so callers of MessageText can't tell an
// unknown identifier from an empty text. The cut counts UTF-16 units.
QString Limited(const QString& text) {
    if (text.isNull()) return QStringLiteral("");
    return text.left(kMaxTextLength);
}

}  // namespace

QString BuiltInMessageText(MessageId id) {
    // The binary search relies on kBuiltIn staying in ascending order; an entry out of place could
    // go unfound.
    const auto* it = std::lower_bound(std::begin(kBuiltIn), std::end(kBuiltIn), id,
                                      [](const Entry& e, MessageId key) { return e.id < key; });
    // The identifiers have gaps: 65311 lands on the entry for 65313 and so gives null. The end
    // test must come first, since an identifier above 65364 has no entry to read.
    if (it == std::end(kBuiltIn) || it->id != id) return {};
    return QString::fromLatin1(it->text);
}

QString BuiltInMessageText(MessageId id, int count) {
    // Counts other than 1, including 0, use the main table, as does a message without a singular
    // entry.
    if (count == 1)
        for (const Entry& entry : kBuiltInSingular)
            if (entry.id == id) return QString::fromLatin1(entry.text);
    return BuiltInMessageText(id);
}

QString MessageText(MessageId id) {
    return Limited(g_activeSource ? g_activeSource->Lookup(id) : BuiltInMessageText(id));
}

QString MessageText(MessageId id, int count) {
    return Limited(g_activeSource ? g_activeSource->LookupCount(id, count)
                                  : BuiltInMessageText(id, count));
}

QString FixedText(const char* fixed) {
    const QString text = g_activeSource ? g_activeSource->LookupFixed(fixed) : QString();
    // Unlike MessageText, a null or empty answer falls back to the text passed in, which is not
    // shortened.
    return text.isEmpty() ? QString::fromLatin1(fixed) : text.left(kMaxTextLength);
}

void SetActiveMessageSource(const MessageSource* source) { g_activeSource = source; }

const MessageSource* ActiveMessageSource() { return g_activeSource; }

}  // namespace tryngo
