// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Deal numbers: each number from 1 to 4294967295 names one order of the deck,
// the same on every build and platform, so players can share a deal.

#include <QString>
#include <QStringList>
#include <cstdint>

namespace tryngo {

using DealNumber = std::uint32_t;
inline constexpr DealNumber kFirstDeal = 1;
inline constexpr DealNumber kLastDeal = 4294967295u;

// SplitMix64 (Steele, Lea and Flood, 2014): a 64-bit state that advances by a
// fixed odd constant, and an output mix of shifts and multiplications. Every
// step is plain unsigned arithmetic, so its numbers are the same everywhere.
class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next();
    // A uniform number in [0, bound), bound at least 1: the high 32 bits of a
    // draw, with the draws below 2^32 mod bound thrown away so that every
    // remainder is equally likely.
    std::uint32_t Below(std::uint32_t bound);

private:
    std::uint64_t state_;
};

// The deck of a deal, top card first: the ordered deck (colour, amount,
// filling, shape, each counting 1 to 3; colour 1 alone in the simple game)
// shuffled by Fisher-Yates from the last position down, position i swapping
// with Below(i + 1) of a SplitMix64 seeded with the deal number.
QStringList DealDeck(DealNumber deal, bool simpleGame);

enum class DealInput {
    Number,
    Blank,
    NotANumber,  // anything but digits, a minus sign before digits aside
    OutOfRange,  // 0, negative, or above kLastDeal
};

struct ParsedDeal {
    DealInput kind = DealInput::Blank;
    DealNumber deal = 0;  // set only for Number
};

// Reads a deal number as a player types it: digits, blanks around them allowed.
ParsedDeal ParseDealNumber(const QString& text);

}  // namespace tryngo
