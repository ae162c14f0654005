// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Random.h"

#include <QRandomGenerator>
#include <QTime>
#include <utility>

namespace tryngo {

Random& Random::Shared() {
    static Random instance;
    return instance;
}

void Random::ReseedFromClock() {
    if (pinned_) return;
    engine_.seed(static_cast<std::uint32_t>(QTime::currentTime().msecsSinceStartOfDay()));
}

int Random::Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }

std::uint32_t Random::NextDealNumber() {
    if (pinned_ && pinnedDeal_ != 0) return std::exchange(pinnedDeal_, 0u);
    // A clock seed would reach only the milliseconds of a day, a small part of
    // all deals; an unpinned deal comes from the system's generator instead.
    for (;;) {
        const std::uint32_t deal = pinned_ ? static_cast<std::uint32_t>(pinnedDeals_.Next() >> 32)
                                           : QRandomGenerator::global()->generate();
        if (deal != 0) return deal;
    }
}

void Random::Pin(std::uint32_t seed) {
    engine_.seed(seed);
    pinned_ = true;
    pinnedDeal_ = seed;
    pinnedDeals_ = SplitMix64(seed);
}

void Random::Unpin() {
    pinned_ = false;
    pinnedDeal_ = 0;
}

}  // namespace tryngo
