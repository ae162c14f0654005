// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Card codes ("1231": colour number, amount, filling, shape) and the KWINK rule.

#include <QString>
#include <QStringList>

#include "Deal.h"
#include "SettingsRecord.h"

namespace tryngo {

using CardCode = QString;
enum class BrushStyle { Clear, Solid, DiagCross };

// The digit at position 0 to 3 of a code (colour number, amount, filling,
// shape): 1, 2 or 3, and 0 when the code has no such digit there.
int CodeDigit(const CardCode& code, int position);
int ColorNumber(const CardCode& code);
ColorValue FigureColor(const CardCode& code, const SettingsRecord& settings);
int FigureCount(const CardCode& code);
// Filling 2 is solid, 3 is dotted (diagonal cross); anything else is open.
BrushStyle FillStyle(const CardCode& code);

bool AttributeAgrees(QChar a, QChar b, QChar c);
// The cards at three positions of table form a KWINK.
bool IsMatch(const QStringList& table, qsizetype i, qsizetype j, qsizetype k);
bool TableHasMatch(const QStringList& table);

// Lays out the deck of the deal (27 one-colour cards in the simple game, 81
// otherwise) and deals twelve cards from its top onto an empty table.
void NewDeck(QStringList& deck, QStringList& table, bool simpleGame, DealNumber deal);

}  // namespace tryngo
