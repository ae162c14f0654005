// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Hints about the first KWINK on the table; every fifth one is strong.

#include "GameEvents.h"
#include "GameState.h"
#include "SettingsRecord.h"

namespace tryngo {

class Random;

// Raises state.HintCount and gives the hint of that number about the first KWINK in
// search order.
Hint MakeHint(GameState& state, const SettingsRecord& settings, Random& random);

}  // namespace tryngo
