// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MessageCatalogue.h"

#include <algorithm>
#include <iterator>

namespace tryngo {
namespace {

constexpr qsizetype kMaxTextLength = 1023;

struct Entry {
    MessageId id;
    const char* text;
};

// Sorted by identifier.
constexpr Entry kBuiltIn[] = {
    {65296, "All cards have %s figures"},
    {65297, "All cards contain a rectangle"},
    {65298, "All cards contain an oval"},
    {65299, "All cards contain a waveshape"},
    {65300, "The color of all figures is number"},
    {65301, "Everything about the cards is different..."},
    {65302, "All cards have the same color"},
    {65303, "Each card has a different color"},
    {65304, "All figures have the same filling"},
    {65305, "Each figure has a different filling"},
    {65306, "All cards have the same amount of figures"},
    {65307, "The cards have different amounts of figures"},
    {65308, "All figures have the same shape"},
    {65309, "Each card has different shapes"},
    {65310, "Maybe there's no KWINK on the table?"},
    {65313, "Changes will be made after a restart of the program (save them now)..."},
    {65314, "Language is being changed, reopen options to save settings, then restart Tryngo!"},
    {65315, "English"},
    {65316, "Playing time: "},
    {65317, "No Kwink: "},
    {65318, "Cards left: "},
    {65319, "Saved file: "},
    {65320, "Do you want to abort the current game?"},
    {65321, "There's a KWINK on the table, you cannot add cards!"},
    {65322, "This is NOT a KWINK!"},
    {65323, "There's no KWINK left, deal again?"},
    {65324, "The filling of all figures is"},
    {65325, "open"},
    {65326, "solid"},
    {65327, "dotted"},
    {65331, "Unable to write to %s"},
    {65361, "Confirm"},
    {65362, "&Yes"},
    {65363, "&No"},
    {65364, "OK"},
};

const MessageSource* g_activeSource = nullptr;

}  // namespace

QString BuiltInMessageText(MessageId id) {
    const auto* it = std::lower_bound(std::begin(kBuiltIn), std::end(kBuiltIn), id,
                                      [](const Entry& e, MessageId key) { return e.id < key; });
    if (it == std::end(kBuiltIn) || it->id != id) return {};
    return QString::fromLatin1(it->text);
}

QString MessageText(MessageId id) {
    const QString text = g_activeSource ? g_activeSource->Lookup(id) : BuiltInMessageText(id);
    if (text.isNull()) return QStringLiteral("");
    return text.left(kMaxTextLength);
}

QString FixedText(const char* fixed) {
    const QString text = g_activeSource ? g_activeSource->LookupFixed(fixed) : QString();
    return text.isEmpty() ? QString::fromLatin1(fixed) : text.left(kMaxTextLength);
}

void SetActiveMessageSource(const MessageSource* source) { g_activeSource = source; }

const MessageSource* ActiveMessageSource() { return g_activeSource; }

}  // namespace tryngo
