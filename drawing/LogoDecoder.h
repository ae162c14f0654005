// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Decodes a JPEG picture held in memory (the About box logo) with libjpeg.

#include <QByteArray>
#include <QImage>

namespace tryngo {

// Pictures wider or higher than this are refused: the logo is tiny, and a
// forged header must not make us allocate gigabytes.
inline constexpr int kMaxJpegSide = 1024;

// The picture in bytes as an RGB32 image, or a null QImage when the bytes are
// not a complete, sound JPEG (libjpeg's warnings count as failures), use a
// colour space other than greyscale/YCbCr/RGB, or exceed kMaxJpegSide.
// Safe for any input: nothing is printed, nothing leaks, the process never exits.
QImage DecodeJpeg(const QByteArray& bytes);

}  // namespace tryngo
