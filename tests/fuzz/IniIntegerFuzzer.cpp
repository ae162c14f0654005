// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// ParseIniInteger on arbitrary text: a number it accepts reads back the same in
// decimal and in hexadecimal, and anything it refuses gives the default.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "SettingsFile.h"

using namespace tryngo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // Two different defaults tell a refused text from one that spells a default.
    const std::int32_t a = ParseIniInteger(text, 7);
    const std::int32_t b = ParseIniInteger(text, -8);
    if (a != b) {
        TRYNGO_FUZZ_CHECK(a == 7 && b == -8);
        return 0;
    }

    const std::string decimal = std::to_string(a);
    TRYNGO_FUZZ_CHECK(ParseIniInteger(decimal, a ^ 1) == a);
    char hex[16];
    std::snprintf(hex, sizeof hex, "$%X", static_cast<unsigned>(a));
    TRYNGO_FUZZ_CHECK(ParseIniInteger(hex, a ^ 1) == a);
    std::snprintf(hex, sizeof hex, "0x%08x", static_cast<unsigned>(a));
    TRYNGO_FUZZ_CHECK(ParseIniInteger(hex, a ^ 1) == a);
    return 0;
}
