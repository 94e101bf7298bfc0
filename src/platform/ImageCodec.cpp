#include "platform/ImageCodec.h"

#include "platform/PictureDecoder.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace imageCodec {
namespace {

QByteArray encode(const QImage& picture, const char* format, int quality = -1)
{
    QBuffer file;
    return picture.save(&file, format, quality) ? file.data() : QByteArray();
}

QImage onWhite(const QImage& picture)
{
    QImage flat(picture.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter(&flat).drawImage(flat.rect(), picture);
    return flat;
}

/// The format that the bytes begin as, of those that downloads may have; empty for any other.
QByteArray signatureFormat(const QByteArray& bytes)
{
    if (bytes.startsWith("\x89PNG\r\n\x1a\n"))
        return "png";
    if (bytes.startsWith("\xff\xd8\xff"))
        return "jpeg";
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a"))
        return "gif";
    if (bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP")
        return "webp";
    return {};
}

bool fits(const QSize& size)
{
    return !size.isEmpty() && size.width() <= maxSide && size.height() <= maxSide &&
           qint64(size.width()) * size.height() <= maxPixels;
}

const uchar* at(const QByteArray& bytes, qsizetype offset)
{
    return reinterpret_cast<const uchar*>(bytes.constData() + offset);
}

/// Whether a PNG's chunks, up to its end, each lie within the bytes, its header coming first and giving a size within
/// the limits, and its text within `maxTextChunks` and `maxTextBytes`. libpng allocates what a chunk declares before
/// it reads it, whatever the file holds, and inflates every compressed text.
bool hasSoundChunks(const QByteArray& bytes)
{
    constexpr qsizetype signature = 8;
    constexpr qsizetype framing = 12;
    bool isFirst = true;
    int textChunks = 0;
    qint64 textBytes = 0;
    for (qsizetype offset = signature; offset + framing <= bytes.size();) {
        const uchar* chunk = at(bytes, offset);
        const quint32 length = qFromBigEndian<quint32>(chunk);
        if (length > quint32(bytes.size() - offset - framing))
            return false;
        const QByteArrayView type(chunk + 4, 4);
        if (isFirst) {
            if (type != "IHDR" || length != 13)
                return false;
            const QSize size(int(std::min(qFromBigEndian<quint32>(chunk + 8), quint32(INT_MAX))),
                             int(std::min(qFromBigEndian<quint32>(chunk + 12), quint32(INT_MAX))));
            if (!fits(size))
                return false;
            isFirst = false;
        }
        if (type == "tEXt" || type == "zTXt" || type == "iTXt") {
            textBytes += length;
            if (++textChunks > maxTextChunks || textBytes > maxTextBytes)
                return false;
        }
        if (type == "IEND")
            return true;
        offset += framing + length;
    }
    return false;
}

/// Whether a GIF's logical screen lies within the limits. Its reader allocates the whole screen for the first frame,
/// while it tells the frame's size.
bool hasSoundScreen(const QByteArray& bytes)
{
    return bytes.size() >= 10 &&
           fits(QSize(qFromLittleEndian<quint16>(at(bytes, 6)), qFromLittleEndian<quint16>(at(bytes, 8))));
}

/// Whether a JPEG has at most `maxScans` scans. Its segments are walked by their lengths, and each scan's coded data up
/// to the next marker, so that a marker's bytes inside a segment (an embedded thumbnail) are not counted. What the
/// walk cannot follow is left to the decoder, which refuses it in turn.
bool hasFewScans(const QByteArray& bytes)
{
    constexpr uchar startOfScan = 0xda;
    constexpr uchar endOfImage = 0xd9;
    const auto isStandalone = [](uchar marker) {
        return marker == 0x01 || marker == 0xd8 || (marker >= 0xd0 && marker <= 0xd7);
    };
    int scans = 0;
    qsizetype offset = 2;
    while (offset + 4 <= bytes.size()) {
        if (*at(bytes, offset) != 0xff)
            return true;
        const uchar marker = *at(bytes, offset + 1);
        if (marker == 0xff) {
            ++offset;
            continue;
        }
        if (marker == endOfImage)
            return true;
        if (isStandalone(marker)) {
            offset += 2;
            continue;
        }
        offset += 2 + qFromBigEndian<quint16>(at(bytes, offset + 2));
        if (marker != startOfScan)
            continue;
        if (++scans > maxScans)
            return false;
        // Within coded data a 0xff byte is followed by 0 or a restart marker.
        for (;;) {
            const auto* next = static_cast<const uchar*>(
                offset < bytes.size() ? std::memchr(at(bytes, offset), 0xff, size_t(bytes.size() - offset)) : nullptr);
            if (!next || next + 1 >= at(bytes, bytes.size()))
                return true;
            offset = next - at(bytes, 0);
            if (next[1] != 0 && !(next[1] >= 0xd0 && next[1] <= 0xd7))
                break;
            offset += 2;
        }
    }
    return true;
}

QImage read(const QByteArray& bytes, const QByteArray& format, bool isChecked)
{
    QBuffer source;
    source.setData(bytes);
    QImageReader reader(&source, format);
    reader.setAutoDetectImageFormat(format.isEmpty());
    reader.setAutoTransform(true);
    // The readers tell the size from the file's header, before any pixels are allocated.
    if (isChecked && !fits(reader.size()))
        return {};
    return reader.read();
}

} // namespace

QImage decode(const QByteArray& bytes)
{
    return read(bytes, {}, false);
}

QByteArray downloadedFormat(const QByteArray& bytes)
{
    const QByteArray format = signatureFormat(bytes);
    if ((format == "png" && !hasSoundChunks(bytes)) || (format == "gif" && !hasSoundScreen(bytes)) ||
        (format == "jpeg" && !hasFewScans(bytes)))
        return {};
    return format;
}

QImage decodeDownloaded(const QByteArray& bytes)
{
    const QByteArray format = downloadedFormat(bytes);
    return format.isEmpty() ? QImage() : pictureDecoder::decode(bytes, format);
}

QImage decodeDownloaded(const QByteArray& bytes, const Fit& fit)
{
    const QByteArray format = downloadedFormat(bytes);
    return format.isEmpty() ? QImage() : pictureDecoder::decode(bytes, format, fit);
}

bool decodesDownloaded(const QByteArray& bytes)
{
    const QByteArray format = downloadedFormat(bytes);
    return !format.isEmpty() && pictureDecoder::decodes(bytes, format);
}

QImage readDownloaded(const QByteArray& bytes, const QByteArray& format)
{
    if (signatureFormat(bytes) != format || downloadedFormat(bytes).isEmpty())
        return {};
    return forPixmap(read(bytes, format, true));
}

QImage forPixmap(QImage picture)
{
    if (!picture.hasAlphaChannel()) {
        picture.convertTo(QImage::Format_RGB32);
        return picture;
    }
    picture.convertTo(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        if (std::any_of(line, line + picture.width(), [](QRgb pixel) { return qAlpha(pixel) != 255; }))
            return picture;
    }
    picture.reinterpretAsFormat(QImage::Format_RGB32);
    return picture;
}

QImage scaledPart(const QImage& bitmap, const QSize& pixels, const QRect& part)
{
    if (part == QRect(QPoint(), pixels))
        return bitmap.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const qreal xFactor = qreal(pixels.width()) / bitmap.width();
    const qreal yFactor = qreal(pixels.height()) / bitmap.height();
    // The source's whole pixels that cover the part, and where they land when scaled.
    const QRect source = QRectF(part.x() / xFactor, part.y() / yFactor, part.width() / xFactor, part.height() / yFactor)
                             .toAlignedRect() &
                         bitmap.rect();
    const QPoint landsAt(qRound(source.left() * xFactor), qRound(source.top() * yFactor));
    const QSize landsOver(qRound((source.right() + 1) * xFactor) - landsAt.x(),
                          qRound((source.bottom() + 1) * yFactor) - landsAt.y());
    if (bitmap.depth() < 8)
        return bitmap.copy(source)
            .scaled(landsOver, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .copy(part.translated(-landsAt));
    // The source's pixels are scaled where they lie, rather than copied first: of a large picture that could be most.
    QImage inPlace(bitmap.constBits() + source.y() * bitmap.bytesPerLine() + source.x() * (bitmap.depth() / 8),
                   source.width(), source.height(), bitmap.bytesPerLine(), bitmap.format());
    inPlace.setColorTable(bitmap.colorTable());
    inPlace.setDevicePixelRatio(bitmap.devicePixelRatio());
    return inPlace.scaled(landsOver, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).copy(part.translated(-landsAt));
}

QImage fitted(const QImage& picture, const Fitting& fitting)
{
    if (fitting.pixels.isEmpty() || picture.isNull())
        return picture;
    QImage made = scaledPart(picture, fitting.pixels, fitting.part);
    made.setDevicePixelRatio(fitting.scale);
    return made;
}

QByteArray jpeg(const QImage& picture, double quality)
{
    return encode(picture.hasAlphaChannel() ? onWhite(picture) : picture, "JPEG", qRound(quality * 100));
}

QByteArray png(const QImage& picture)
{
    return encode(picture, "PNG");
}

quint32 checksum(const QImage& picture)
{
    return quint32(crc32_z(crc32_z(0, nullptr, 0), picture.constBits(), size_t(picture.sizeInBytes())));
}

} // namespace imageCodec
