// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What screen readers are told, as texts: colours, cards, slots, the status
// panels, new cards and a game's result. Pure functions of the game's state and
// the settings, in the translation context "TableAccessibility".

#include <QList>
#include <QString>

#include "Cards.h"
#include "GameState.h"
#include "SettingsRecord.h"

namespace tryngo {

// The name of a figure colour: a known colour by its value ("red", "teal"...),
// otherwise "color" and its number; in the form that agrees with a card's figures
// where the language lists forms (CardWords.h), the first being the colour on its own.
QString ColorName(ColorValue value, int colorNumber, int form = 1);
// The name of any colour: a known one by its value, otherwise as "#RRGGBB".
QString SpokenColorName(ColorValue value);
// "two ovals, red, dotted": amount and shape, colour, filling.
QString CardDescription(const CardCode& code, const SettingsRecord& settings);
// "Slot 4: two ovals, red, dotted", with ", selected" for a selected slot.
QString SlotName(int slot, const GameState& state, const SettingsRecord& settings);
// What status panel 0 to 4 counts: "Finds", "Misses", "Cards left", "Hint",
// "Playing time".
QString StatusPanelName(int panel);
// "New cards: Slot 4: two ovals, red, dotted; Slot 7: ...", for cards just dealt.
QString NewCardsNews(const QList<int>& dealt, const GameState& state,
                     const SettingsRecord& settings);
// "Game over: 9 found, 2 missed, playing time 0:04:12".
QString GameResultNews(const GameState& state);
// The table's own name and description, as a screen reader reads them.
QString TableName(bool paused);
QString TableDescription(bool paused);

}  // namespace tryngo
