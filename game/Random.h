// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's pseudo-random draws: the hints' and the number of each new
// deal. Production re-seeds the hints' generator from the time of day just
// before each draw; a test pins a seed so deals and hints repeat.

#include <cstdint>
#include <random>

#include "Deal.h"

namespace tryngo {

class Random {
public:
    static Random& Shared();

    // Seeds from the time of day to the millisecond, unless a seed is pinned.
    void ReseedFromClock();
    // A uniform integer in [0, n); n must be at least 1.
    int Below(int n);

    // The number of a new deal, 1 to 4294967295. Unpinned, any of them; pinned,
    // the seed itself first (when it is one), then numbers drawn from the seed
    // apart from the hints' draws, so the later deals do not hang on timing.
    std::uint32_t NextDealNumber();

    // Seeds once and makes ReseedFromClock a no-op until Unpin.
    void Pin(std::uint32_t seed);
    void Unpin();

private:
    std::mt19937 engine_{0u};
    bool pinned_ = false;
    std::uint32_t pinnedDeal_ = 0;
    SplitMix64 pinnedDeals_{0};
};

}  // namespace tryngo
