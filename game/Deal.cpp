// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Deal.h"

#include <utility>

namespace tryngo {

std::uint64_t SplitMix64::Next() {
    state_ += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint32_t SplitMix64::Below(std::uint32_t bound) {
    // 2^32 mod bound, in 32-bit arithmetic.
    const std::uint32_t threshold = (0u - bound) % bound;
    for (;;) {
        const auto draw = static_cast<std::uint32_t>(Next() >> 32);
        if (draw >= threshold) return draw % bound;
    }
}

QStringList DealDeck(DealNumber deal, bool simpleGame) {
    QStringList deck;
    const int colors = simpleGame ? 1 : 3;
    for (int color = 1; color <= colors; ++color)
        for (int amount = 1; amount <= 3; ++amount)
            for (int filling = 1; filling <= 3; ++filling)
                for (int shape = 1; shape <= 3; ++shape)
                    deck.append(QString::asprintf("%d%d%d%d", color, amount, filling, shape));
    // Written out rather than std::shuffle, whose use of the generator the
    // standard leaves to each library.
    SplitMix64 generator(deal);
    for (auto i = static_cast<std::uint32_t>(deck.size()) - 1; i > 0; --i)
        deck.swapItemsAt(i, generator.Below(i + 1));
    return deck;
}

ParsedDeal ParseDealNumber(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return {DealInput::Blank, 0};
    const bool negative = trimmed.startsWith(QLatin1Char('-'));
    const QStringView digits = QStringView(trimmed).sliced(negative ? 1 : 0);
    if (digits.isEmpty()) return {DealInput::NotANumber, 0};
    std::uint64_t value = 0;
    for (const QChar ch : digits) {
        if (ch < u'0' || ch > u'9') return {DealInput::NotANumber, 0};
        // Past the last deal the value only grows; stop before it can overflow.
        if (value <= kLastDeal) value = value * 10 + (ch.unicode() - u'0');
    }
    if (negative || value < kFirstDeal || value > kLastDeal) return {DealInput::OutOfRange, 0};
    return {DealInput::Number, static_cast<DealNumber>(value)};
}

}  // namespace tryngo
