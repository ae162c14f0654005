// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Random.h"

#include <QTime>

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

void Random::Pin(std::uint32_t seed) {
    engine_.seed(seed);
    pinned_ = true;
}

void Random::Unpin() { pinned_ = false; }

}  // namespace tryngo
