/*
 * Checks how downloaded pictures are decoded, on PNG files built byte by byte as well as on files
 * from encoders. The helpers nest: crc sums a chunk, chunk frames data, and png filters the rows
 * and assembles the file, with places where a test can add chunks or damage the data. The tests
 * then compare whole images, in format and pixels and partly in the address of the pixels, bound
 * the memory that hostile pictures take, and hold fitting during a decode to the result of fitting
 * afterwards.
 */
#include "platform/ImageCodec.h"
#include "support/HostilePictures.h"
#include "support/Testing.h"

#include <QBuffer>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QtEndian>

namespace {

// The CRC-32 that PNG puts at the end of each chunk, computed bit by bit, lowest bit first,
// without a table.
quint32 crc(QByteArrayView bytes)
{
    quint32 value = 0xffffffff;
    for (const char byte : bytes) {
        // Without the cast, a byte from 0x80 up would be negative where char is signed, and its
        // sign would spread into the upper 24 bits.
        value ^= uchar(byte);
        // The subtraction makes a mask from the lowest bit: 1 gives 0xffffffff and applies the
        // polynomial, 0 gives 0 and leaves only the shift.
        for (int bit = 0; bit < 8; ++bit)
            value = (value >> 1) ^ (0xedb88320 & (0 - (value & 1)));
    }
    return ~value;
}

// The length counts the data alone, while the checksum covers the type and the data but not the
// length. An empty IEND therefore takes 12 bytes: a length of 0, the type and the sum.
QByteArray chunk(const QByteArray& type, const QByteArray& data)
{
    QByteArray bytes(4, '\0');
    qToBigEndian<quint32>(quint32(data.size()), bytes.data());
    const QByteArray typed = type + data;
    QByteArray sum(4, '\0');
    qToBigEndian<quint32>(crc(typed), sum.data());
    return bytes + typed + sum;
}

/// A PNG of 8-bit pixels, RGB or RGBA, each row stored with the filter that `filterOf` gives it, so that every filter
/// is met; `extra` comes between the header and the pixels, and `compressed` may damage the pixel data.
QByteArray png(const QImage& picture, bool withAlpha, const std::function<int(int row)>& filterOf,
               const QByteArray& extra = {}, const std::function<QByteArray(QByteArray)>& compressed = {})
{
    const int pixelBytes = withAlpha ? 4 : 3;
    const qsizetype rowBytes = qsizetype(picture.width()) * pixelBytes;
    // PNG takes the row above the first one as zeros, so the first row needs no case of its own.
    QByteArray previous(rowBytes, '\0');
    QByteArray stored;
    for (int y = 0; y < picture.height(); ++y) {
        QByteArray row;
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            row.append(char(qRed(pixel))).append(char(qGreen(pixel))).append(char(qBlue(pixel)));
            if (withAlpha)
                row.append(char(qAlpha(pixel)));
        }
        const int filter = filterOf(y);
        stored.append(char(filter));
        for (qsizetype i = 0; i < rowBytes; ++i) {
            // "Left" is the same channel of the pixel before, hence 3 or 4 bytes back, and counts
            // as 0 in the first pixel of a row.
            const int left = i >= pixelBytes ? uchar(row[i - pixelBytes]) : 0;
            const int up = uchar(previous[i]);
            const int upLeft = i >= pixelBytes ? uchar(previous[i - pixelBytes]) : 0;
            // Paeth takes the neighbour nearest to left + up - upLeft; the three distances are
            // written with that sum cancelled out. For left 10, up 20 and upLeft 12 the sum is 18
            // and the distances are 8, 2 and 6, so up is taken. Ties go to left, then to up.
            const int toLeft = std::abs(up - upLeft);
            const int toUp = std::abs(left - upLeft);
            const int toUpLeft = std::abs(left + up - 2 * upLeft);
            const int paeth = toLeft <= toUp && toLeft <= toUpLeft ? left : toUp <= toUpLeft ? up : upLeft;
            // The position is PNG's own number for the filter: none, sub, up, average, Paeth.
            const int predicted[] = {0, left, up, (left + up) / 2, paeth};
            // A filter that PNG does not know stores the row as it is.
            stored.append(char(uchar(row[i]) - (filter < 5 ? predicted[filter] : 0)));
        }
        // Filters predict from the unfiltered bytes, so the row is kept as it was and not as it
        // was stored.
        previous = row;
    }
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(quint32(picture.width()), header.data());
    qToBigEndian<quint32>(quint32(picture.height()), header.data() + 4);
    header[8] = 8;
    // Eight bits for each channel, then the colour type: 6 is RGBA and 2 is RGB. The last three
    // bytes stay 0, which means the standard compression and filtering and no interlacing.
    header[9] = char(withAlpha ? 6 : 2);
    // qCompress puts the uncompressed length in four bytes before the zlib stream; PNG wants the
    // stream alone.
    QByteArray data = qCompress(stored).mid(4);
    // Runs before the data is cut into chunks, so their checksums match the damaged data and only
    // the stream itself is wrong.
    if (compressed)
        data = compressed(data);
    // The pixel data comes in two chunks, as encoders that write it as they go store it.
    return "\x89PNG\r\n\x1a\n" + chunk("IHDR", header) + extra + chunk("IDAT", data.left(data.size() / 3)) +
           chunk("IDAT", data.mid(data.size() / 3)) + chunk("IEND", {});
}

// Writes through Qt's own PNG writer, which chooses the colour type from the image's format; this
// is how the grey, palette and 16-bit files come about.
QByteArray written(const QImage& picture)
{
    QBuffer file;
    QImageWriter writer(&file, "png");
    EXPECT_TRUE(writer.write(picture));
    return file.data();
}

TEST(ImageCodec, APictureDecodesForAPixmapExactlyAsQtDecodesItAndAPixmapConvertsIt)
{
    // Every colour beside every alpha, in widths that are and are not a multiple of four pixels.
    QRandomGenerator random(7);
    const auto drawing = [&](int width, int height, bool isOpaque) {
        QImage picture(width, height, QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const quint32 value = random.generate();
                // The alpha goes up by one with each pixel and starts again after 255, so the 37 *
                // 29 = 1073 translucent pixels meet every value at least four times.
                const int alpha = isOpaque ? 255 : (x + y * width) % 256;
                // Runs of one colour make the filters predict well, as in a real picture.
                picture.setPixel(x, y, x % 7 < 3 ? qRgba(200, 30, 90, alpha) : (value & 0xffffff) | (alpha << 24));
            }
        }
        return picture;
    };
    const QImage translucent = drawing(37, 29, false);
    const QImage opaque = drawing(40, 17, true);
    // Rows 0 to 4 take the five filters in turn; both pictures are tall enough to go round several
    // times.
    const auto everyFilter = [](int row) { return row % 5; };
    const auto flipByte = [](QByteArray data) {
        data[data.size() / 2] = char(~data[data.size() / 2]);
        return data;
    };
    // The colour 200, 30, 90 in 16-bit values, which is the one that the runs in the drawing have,
    // so many pixels turn transparent.
    const QByteArray transparentColour = chunk("tRNS", QByteArray::fromHex("00c8001e005a"));
    QByteArray wrongSum = png(translucent, true, everyFilter);
    // The signature takes 8 bytes, the header chunk 25, and the length and type of the first IDAT
    // 8, so its data begins at 41 and byte 45 is pixel data. It changes after the checksum was
    // computed, unlike what flipByte damages.
    wrongSum[45] = char(~wrongSum[45]);

    const std::pair<const char*, QByteArray> cases[] = {
        {"translucent, every filter", png(translucent, true, everyFilter)},
        {"translucent, Paeth", png(translucent, true, [](int) { return 4; })},
        {"opaque with alpha, every filter", png(opaque, true, everyFilter)},
        {"RGB, every filter", png(opaque, false, everyFilter)},
        {"RGB, Paeth", png(translucent, false, [](int) { return 4; })},
        {"with text and a resolution",
         png(translucent, true, everyFilter,
             chunk("tEXt", QByteArray("Title\0x", 7)) + chunk("pHYs", QByteArray::fromHex("00000b1300000b1301")))},
        {"with a gamma", png(translucent, true, everyFilter, chunk("gAMA", QByteArray::fromHex("0000b18f")))},
        {"in sRGB", png(translucent, true, everyFilter, chunk("sRGB", QByteArray::fromHex("00")))},
        {"a transparent colour", png(opaque, false, everyFilter, transparentColour)},
        {"an unknown filter", png(opaque, true, [](int row) { return row == 3 ? 5 : 0; })},
        {"damaged pixel data", png(translucent, true, everyFilter, {}, flipByte)},
        {"a wrong check of the pixel data", png(translucent, true, everyFilter, {},
                                                [](QByteArray data) {
                                                    // The stream ends with its Adler-32 checksum, so the
                                                    // pixels are whole and only that check fails.
                                                    data[data.size() - 1] = char(~data[data.size() - 1]);
                                                    return data;
                                                })},
        {"cut pixel data", png(translucent, true, everyFilter, {}, [](QByteArray data) { return data.chopped(9); })},
        {"more pixel data", png(opaque, true, everyFilter, {}, [](QByteArray data) { return data + data; })},
        {"a wrong checksum", wrongSum},
        {"cut short", png(translucent, true, everyFilter).chopped(30)},
        {"written by Qt", written(translucent)},
        {"grey, written by Qt", written(translucent.convertToFormat(QImage::Format_Grayscale8))},
        {"a palette, written by Qt", written(translucent.convertToFormat(QImage::Format_Indexed8))},
        {"16 bits, written by Qt", written(translucent.convertToFormat(QImage::Format_RGBA64))},
        {"JPEG", imageCodec::jpeg(opaque, 0.9)},
        {"no picture", "\x89PNG\r\n\x1a\nno picture"},
    };
    for (const auto& [name, bytes] : cases) {
        const QImage expected = QPixmap::fromImage(imageCodec::decodeDownloaded(bytes)).toImage();
        const QImage decoded = imageCodec::decodeDownloaded(bytes);
        EXPECT_EQ(decoded.isNull(), expected.isNull()) << name;
        EXPECT_EQ(decoded.format(), expected.format()) << name;
        EXPECT_TRUE(decoded == expected) << name;
        // Equal addresses mean that the pixmap took the decoded pixels over without converting or
        // copying them. For a null image both are null.
        EXPECT_EQ(QPixmap::fromImage(decoded).toImage().constBits(), decoded.constBits()) << name;
    }
}

TEST(ImageCodec, ADownloadedPictureBeyondItsBytesOrTheLimitsIsRefusedBeforeAnythingIsAllocatedForIt)
{
    // Measured over the whole loop, so the bound holds for the corpus up to each picture and not
    // only for that picture.
    const PeakGrowth growth;
    for (const auto& [name, bytes, size] : hostilePictures()) {
        const QImage decoded = imageCodec::decodeDownloaded(bytes);
        // A refused picture is compared as a default QSize, -1 by -1, since a null image would
        // give 0 by 0.
        EXPECT_EQ(decoded.isNull() ? QSize() : decoded.size(), size) << name;
        EXPECT_LT(growth.megabytes(), 300) << name;
    }
}

TEST(ImageCodec, APictureFittedWhereItIsDecodedHasThePixelsOfItsWholeDecodeFittedHere)
{
    QImage gradient(640, 480, QImage::Format_ARGB32);
    for (int y = 0; y < gradient.height(); ++y) {
        // The alpha runs from 40 to 40 + 215 = 255, so it never overflows and no pixel is fully
        // transparent, which would lose its colour.
        for (int x = 0; x < gradient.width(); ++x)
            gradient.setPixel(x, y, qRgba(x % 256, y % 256, (x * y) % 256, 40 + (x + y) % 216));
    }
    const QImage opaque = gradient.convertToFormat(QImage::Format_RGB32);
    const std::pair<const char*, QByteArray> pictures[] = {
        {"JPEG", imageCodec::jpeg(opaque, 0.9)},
        {"translucent PNG", imageCodec::png(gradient)},
        {"16-bit PNG", imageCodec::png(gradient.convertToFormat(QImage::Format_RGBA64))},
    };
    // A fitting without a size leaves the picture as it is, and no fitting at all asks for no
    // pixels and gives a null image. The third case wants a 100 by 90 part of the picture shrunk
    // to 200 by 150.
    const std::pair<const char*, std::optional<imageCodec::Fitting>> fittings[] = {
        {"as it is", imageCodec::Fitting{}},
        {"shrunk whole", imageCodec::Fitting{{160, 120}, {0, 0, 160, 120}, 2}},
        {"a part shrunk", imageCodec::Fitting{{200, 150}, {30, 20, 100, 90}, 2}},
        {"none of it", std::nullopt},
    };
    for (const auto& [name, bytes] : pictures) {
        const QImage whole = imageCodec::decodeDownloaded(bytes);
        ASSERT_FALSE(whole.isNull()) << name;
        EXPECT_TRUE(imageCodec::decodesDownloaded(bytes)) << name;
        for (const auto& [fittingName, fitting] : fittings) {
            QSize toldSize;
            qreal toldRatio = 0;
            // The callback is told the full size before any pixels are handed out, and its answer
            // decides what comes back.
            const QImage fitted = imageCodec::decodeDownloaded(bytes, [&](const QSize& pixels, qreal ratio) {
                toldSize = pixels;
                toldRatio = ratio;
                return fitting;
            });
            EXPECT_EQ(toldSize, QSize(640, 480)) << name << ", " << fittingName;
            EXPECT_EQ(toldRatio, whole.devicePixelRatio()) << name << ", " << fittingName;
            const QImage expected = fitting ? imageCodec::fitted(whole, *fitting) : QImage();
            // Where the fitting names a size, the expected one comes from the fitting itself and
            // not from fitted(), so a wrong size that both ways shared would still show.
            EXPECT_EQ(fitted.size(), fitting && !fitting->pixels.isEmpty() ? fitting->part.size() : expected.size())
                << name << ", " << fittingName;
            EXPECT_EQ(fitted.format(), expected.format()) << name << ", " << fittingName;
            EXPECT_EQ(fitted.devicePixelRatio(), expected.devicePixelRatio()) << name << ", " << fittingName;
            EXPECT_TRUE(fitted == expected) << name << ", " << fittingName;
        }
    }
    // What does not decode is never fitted.
    for (const QByteArray& bytes : {imageCodec::png(gradient).chopped(40), QByteArray("\xff\xd8\xff\xe0 no picture")}) {
        // The PNG lacks only its last 40 bytes, so its header gives a valid size; even so, the
        // callback must not run for it.
        bool isAsked = false;
        EXPECT_TRUE(imageCodec::decodeDownloaded(bytes, [&](const QSize&, qreal) {
                        isAsked = true;
                        return imageCodec::Fitting{};
                    }).isNull());
        EXPECT_FALSE(isAsked);
        EXPECT_FALSE(imageCodec::decodesDownloaded(bytes));
    }
}

} // namespace
