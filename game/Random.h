// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's one pseudo-random generator. Production re-seeds it from the
// time of day just before each draw; a test pins a seed so deals repeat.

#include <cstdint>
#include <random>

namespace tryngo {

class Random {
public:
    static Random& Shared();

    // Seeds from the time of day to the millisecond, unless a seed is pinned.
    void ReseedFromClock();
    // A uniform integer in [0, n); n must be at least 1.
    int Below(int n);

    // Seeds once and makes ReseedFromClock a no-op until Unpin.
    void Pin(std::uint32_t seed);
    void Unpin();

private:
    std::mt19937 engine_{0u};
    bool pinned_ = false;
};

}  // namespace tryngo
