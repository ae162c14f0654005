// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Three table positions (0-based, ascending) that form a KWINK (kwink true) or
// do not; nothing when the table holds no such group.

#include <QStringList>
#include <array>
#include <optional>

#include "Cards.h"

namespace tryngo {

inline std::optional<std::array<int, 3>> FindGroup(const QStringList& table, bool kwink) {
    for (int i = 0; i < table.size(); ++i)
        for (int j = i + 1; j < table.size(); ++j)
            for (int k = j + 1; k < table.size(); ++k)
                if (IsMatch(table, i, j, k) == kwink) return std::array<int, 3>{i, j, k};
    return std::nullopt;
}

}  // namespace tryngo
