// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The tests' one comparison of two games: member by member through the kept game's lines, so a
// member added to the snapshot is compared with no change here.

#include <gtest/gtest.h>

#include <QStringList>
#include <string_view>
#include <type_traits>

#include "GameState.h"
#include "KeptGame.h"

namespace tryngo {

inline QString SameGameText(const QStringList& words) { return words.join(QLatin1Char(' ')); }
template <typename T>
QString SameGameText(T value) {
    return QString::number(value);
}

// Whether SameGame compares the member of a kept game's line: not the pause, as a continued game
// waits for the player however it was kept, and not the countdown to the next hint, drawn
// afresh from each copy's own random numbers after every find.
inline bool ComparedInSameGame(std::string_view key) {
    return key != "paused" && key != "hint-countdown";
}

// The same game, and both in progress or neither. The playing time counts in whole seconds, as
// a continued game goes on with the part of a second it was kept in.
inline ::testing::AssertionResult SameGame(const GameState& a, const GameState& b) {
    QStringList differences;
    if (a.GameInProgress() != b.GameInProgress()) differences.append(QStringLiteral("in progress"));
    ForEachKeptLine([&](const auto& line) {
        const std::string_view key = line.key;
        if (!ComparedInSameGame(key)) return;
        auto x = a.*line.member;
        auto y = b.*line.member;
        if constexpr (std::is_arithmetic_v<decltype(x)>)
            if (key == "playing-ms") {
                x /= 1000;
                y /= 1000;
            }
        if (x != y)
            differences.append(QStringLiteral("%1: %2 against %3")
                                   .arg(QLatin1String(line.key), SameGameText(x), SameGameText(y)));
    });
    if (differences.isEmpty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << differences.join(QStringLiteral("; ")).toStdString();
}

}  // namespace tryngo
