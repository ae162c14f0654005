// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The first three slots, in table order, whose cards form a KWINK (kwink true) or do not.

#include <QStringList>
#include <optional>

#include "Cards.h"
#include "GameEvents.h"

namespace tryngo {

inline std::optional<SlotGroup> FindGroup(const QStringList& table, bool kwink) {
    for (int i = 0; i < table.size(); ++i)
        for (int j = i + 1; j < table.size(); ++j)
            for (int k = j + 1; k < table.size(); ++k)
                if (IsMatch(table, i, j, k) == kwink) return SlotGroup{i + 1, j + 1, k + 1};
    return std::nullopt;
}

}  // namespace tryngo
