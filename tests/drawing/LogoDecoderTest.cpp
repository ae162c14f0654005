// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <random>

#include "LogoDecoder.h"

using namespace tryngo;

namespace {

// A file that cannot be opened gives an empty array and no failure here, so the first three tests
// assert on the size before they use the bytes. The macro has to expand to a string literal, as
// QStringLiteral takes nothing else.
QByteArray LogoBytes() {
    QFile file(QStringLiteral(TRYNGO_LOGO_FILE));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Encodes with Qt's own JPEG writer, so the decoder meets files it did not make.
QByteArray EncodeJpeg(const QImage& image, bool progressive = false) {
    // The buffer writes straight into this array through a pointer, so the array is declared first
    // and destroyed last.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    // High quality keeps the loss small enough for the narrow colour tolerances of the tests that
    // decode the result.
    writer.setQuality(95);
    writer.setProgressiveScanWrite(progressive);
    return writer.write(image) ? bytes : QByteArray();
}

bool HasJpegWriter() { return QImageWriter::supportedImageFormats().contains("jpeg"); }

// Offset of the height field of the first start-of-frame marker.
qsizetype FrameHeaderSize(const QByteArray& jpeg) {
    // The scan starts behind the two-byte start marker. After a frame marker at i, bytes i + 2 and
    // i + 3 hold the segment length and i + 4 the sample precision, so the height begins at i + 5
    // and the width ends at i + 8. The loop bound keeps that last byte inside the array.
    for (qsizetype i = 2; i + 8 < jpeg.size(); ++i) {
        const auto marker = static_cast<unsigned char>(jpeg[i + 1]);
        if (static_cast<unsigned char>(jpeg[i]) == 0xFF && marker >= 0xC0 && marker <= 0xC2)
            return i + 5;
    }
    return -1;
}

// Changes only the size that the frame header claims and leaves the picture data alone. The
// parameter is a copy, so the caller's bytes stay intact. Both fields are 16 bits, high byte
// first: 65535 becomes FF FF and 32 becomes 00 20. Without a frame header the result is empty.
QByteArray WithSize(QByteArray jpeg, int width, int height) {
    const qsizetype at = FrameHeaderSize(jpeg);
    if (at < 0) return {};
    jpeg[at] = static_cast<char>(height >> 8);
    jpeg[at + 1] = static_cast<char>(height & 0xFF);
    jpeg[at + 2] = static_cast<char>(width >> 8);
    jpeg[at + 3] = static_cast<char>(width & 0xFF);
    return jpeg;
}

}  // namespace

TEST(LogoDecoder, DecodesTheLogoAsASmallColourPicture) {
    const QByteArray bytes = LogoBytes();
    ASSERT_FALSE(bytes.isEmpty()) << TRYNGO_LOGO_FILE;
    const QImage logo = DecodeJpeg(bytes);
    ASSERT_FALSE(logo.isNull());
    EXPECT_EQ(logo.size(), QSize(32, 32));
    EXPECT_EQ(logo.format(), QImage::Format_RGB32);

    int nonWhite = 0;
    int coloured = 0;
    for (int y = 0; y < logo.height(); ++y)
        for (int x = 0; x < logo.width(); ++x) {
            const QColor c = logo.pixelColor(x, y);
            if (c != Qt::white) ++nonWhite;
            // Saturation runs from 0 to 255 and is 0 for white and every grey, so this counts
            // pixels that are more than half saturated.
            if (c.hsvSaturation() > 128) ++coloured;
        }
    EXPECT_GT(nonWhite, 32 * 32 / 2);
    EXPECT_GT(coloured, 100);
    // The stem of the red "T" runs down the middle.
    const QColor stem = logo.pixelColor(16, 20);
    EXPECT_GT(stem.red(), 150);
    EXPECT_LT(stem.green(), 80);
    EXPECT_LT(stem.blue(), 80);
}

TEST(LogoDecoder, RefusesBrokenInputWithANullImage) {
    const QByteArray logo = LogoBytes();
    ASSERT_GT(logo.size(), 200);
    // The fixed seed gives the same noise on every run, so a failure can be repeated.
    std::mt19937 random(20240601);
    QByteArray noise(4096, '\0');
    for (char& byte : noise) byte = static_cast<char>(random());
    QByteArray noiseAfterMarker = noise;
    // FF D8 is the JPEG start marker; with it in front, the noise begins like a real file.
    noiseAfterMarker[0] = static_cast<char>(0xFF);
    noiseAfterMarker[1] = static_cast<char>(0xD8);

    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"one byte", QByteArray(1, static_cast<char>(0xFF))},
        {"start marker only", logo.left(2)},
        {"text", QByteArray("this is not a picture at all")},
        {"random bytes", noise},
        {"random bytes after a start marker", noiseAfterMarker},
        {"cut inside the header", logo.left(40)},
        {"cut in the middle", logo.left(logo.size() / 2)},
        {"cut before the end marker", logo.left(logo.size() - 2)},
        {"height 0", WithSize(logo, 32, 0)},
        {"width 0", WithSize(logo, 0, 32)},
        {"65535 x 65535", WithSize(logo, 65535, 65535)},
        {"wider than the limit", WithSize(logo, kMaxJpegSide + 1, 32)},
        {"higher than the limit", WithSize(logo, 32, kMaxJpegSide + 1)},
    };
    // The case's name goes into the message, as all cases share this one expectation.
    for (const auto& c : cases) EXPECT_TRUE(DecodeJpeg(c.bytes).isNull()) << c.what;
}

TEST(LogoDecoder, SurvivesEverySingleByteDamageToTheLogo) {
    // No expectation on which damage libjpeg notices: a flipped bit in the
    // picture data may just give other pixels. It must never crash or leak
    // (the sanitizer build watches that), and a result is always whole.
    const QByteArray logo = LogoBytes();
    ASSERT_FALSE(logo.isEmpty());
    for (qsizetype i = 0; i < logo.size(); ++i)
        for (unsigned char value : {0x00, 0xFF, 0x5A}) {
            QByteArray damaged = logo;
            // Writing the value that is already there would leave the logo undamaged, so such a
            // pair is skipped.
            if (static_cast<unsigned char>(damaged[i]) == value) continue;
            damaged[i] = static_cast<char>(value);
            const QImage image = DecodeJpeg(damaged);
            // Null is a valid answer to damage. A picture need not be 32 x 32 either, since the
            // damaged byte may belong to the size fields; only the limit and the format must hold.
            if (!image.isNull()) {
                EXPECT_LE(image.width(), kMaxJpegSide) << i;
                EXPECT_LE(image.height(), kMaxJpegSide) << i;
                EXPECT_EQ(image.format(), QImage::Format_RGB32) << i;
            }
        }
}

TEST(LogoDecoder, AcceptsOtherEncodersUpToTheSizeLimit) {
    // Qt's JPEG plug-in comes with libqt6gui6, so it is always there to encode with.
    ASSERT_TRUE(HasJpegWriter()) << "Qt's JPEG plug-in is not installed";

    // Exactly the limit must still decode; one pixel more, further down, must not.
    QImage wide(kMaxJpegSide, 16, QImage::Format_RGB32);
    wide.fill(QColor(0, 128, 0));
    const QImage decodedWide = DecodeJpeg(EncodeJpeg(wide));
    ASSERT_EQ(decodedWide.size(), wide.size());
    const QColor green = decodedWide.pixelColor(500, 8);
    EXPECT_NEAR(green.red(), 0, 8);
    EXPECT_NEAR(green.green(), 128, 8);
    EXPECT_NEAR(green.blue(), 0, 8);

    QImage tooWide(kMaxJpegSide + 1, 16, QImage::Format_RGB32);
    tooWide.fill(Qt::white);
    EXPECT_TRUE(DecodeJpeg(EncodeJpeg(tooWide)).isNull());

    // One-component files come out as grey RGB.
    QImage grey(20, 10, QImage::Format_Grayscale8);
    grey.fill(100);
    const QImage decodedGrey = DecodeJpeg(EncodeJpeg(grey));
    ASSERT_EQ(decodedGrey.size(), grey.size());
    const QColor g = decodedGrey.pixelColor(10, 5);
    EXPECT_NEAR(g.red(), 100, 3);
    // Exact equality, unlike the tolerance above: the loss may shift the grey level, but all three
    // channels must shift together.
    EXPECT_EQ(g.red(), g.green());
    EXPECT_EQ(g.green(), g.blue());

    // Progressive files decode too.
    QImage picture = DecodeJpeg(LogoBytes());
    const QImage progressive = DecodeJpeg(EncodeJpeg(picture, true));
    ASSERT_EQ(progressive.size(), QSize(32, 32));
    // The same stem pixel and red threshold as in the logo test, now after a second round of JPEG
    // loss.
    EXPECT_GT(progressive.pixelColor(16, 20).red(), 150);
}
