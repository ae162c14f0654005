// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LogoDecoder.h"

#include <csetjmp>

// jpeglib.h needs FILE and size_t declared before it.
// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on

namespace tryngo {

namespace {

// Progressive files may repeat scans without end; a sound one needs a dozen or so.
constexpr int kMaxScans = 100;
// Caps libjpeg's own allocations (coefficient buffers of progressive files).
constexpr long kMaxDecoderMemory = 64L * 1024 * 1024;

// libjpeg's default error_exit calls exit(); ours jumps back into DecodeJpeg.
struct ErrorManager {
    jpeg_error_mgr pub;  // first, so libjpeg's pointer to it is a pointer to us
    std::jmp_buf jump;
};

[[noreturn]] void JumpBack(j_common_ptr cinfo) {
    std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->jump, 1);
}

// A warning means damaged data that libjpeg would paper over (for instance a
// truncated file padded with grey); we would rather show no logo.
void EmitMessage(j_common_ptr cinfo, int msg_level) {
    if (msg_level < 0) JumpBack(cinfo);
}

void OutputNothing(j_common_ptr) {}

void LimitScans(j_common_ptr cinfo) {
    if (cinfo->is_decompressor &&
        reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > kMaxScans)
        JumpBack(cinfo);
}

// Holds only trivially destructible locals: a longjmp out of libjpeg lands in
// this frame, so nothing here may need a destructor to run.
bool Decode(jpeg_decompress_struct& cinfo, jpeg_progress_mgr& progress, const QByteArray& bytes,
            QImage& out) {
    if (setjmp(reinterpret_cast<ErrorManager*>(cinfo.err)->jump) != 0) return false;

    jpeg_create_decompress(&cinfo);  // clears every field but err
    cinfo.progress = &progress;
    cinfo.mem->max_memory_to_use = kMaxDecoderMemory;
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK) return false;

    switch (cinfo.jpeg_color_space) {
        case JCS_GRAYSCALE:
        case JCS_YCbCr:
        case JCS_RGB:
            break;
        default:
            return false;  // CMYK and the like: libjpeg cannot give us RGB
    }
    constexpr auto kMaxSide = static_cast<JDIMENSION>(kMaxJpegSide);
    if (cinfo.image_width == 0 || cinfo.image_height == 0 || cinfo.image_width > kMaxSide ||
        cinfo.image_height > kMaxSide)
        return false;

    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    if (cinfo.output_components != 3) return false;

    out = QImage(static_cast<int>(cinfo.output_width), static_cast<int>(cinfo.output_height),
                 QImage::Format_RGB888);
    if (out.isNull()) return false;
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = out.scanLine(static_cast<int>(cinfo.output_scanline));
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    return true;
}

}  // namespace

QImage DecodeJpeg(const QByteArray& bytes) {
    if (bytes.isEmpty()) return {};

    jpeg_decompress_struct cinfo{};
    ErrorManager errors{};
    cinfo.err = jpeg_std_error(&errors.pub);
    errors.pub.error_exit = JumpBack;
    errors.pub.emit_message = EmitMessage;
    errors.pub.output_message = OutputNothing;
    jpeg_progress_mgr progress{};
    progress.progress_monitor = LimitScans;

    QImage image;
    const bool ok = Decode(cinfo, progress, bytes, image);
    // Safe whether or not jpeg_create_decompress got as far as allocating.
    jpeg_destroy_decompress(&cinfo);
    if (!ok) return {};
    return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace tryngo
