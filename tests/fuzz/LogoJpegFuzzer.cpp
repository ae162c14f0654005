// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The About box logo decoder on arbitrary bytes: a picture within the limits, or none.

#include <QByteArray>
#include <QImage>
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "LogoDecoder.h"

using namespace tryngo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QImage image =
        DecodeJpeg(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (image.isNull()) return 0;
    TRYNGO_FUZZ_CHECK(image.format() == QImage::Format_RGB32);
    TRYNGO_FUZZ_CHECK(image.width() >= 1 && image.width() <= kMaxJpegSide);
    TRYNGO_FUZZ_CHECK(image.height() >= 1 && image.height() <= kMaxJpegSide);
    return 0;
}
