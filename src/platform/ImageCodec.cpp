#include "platform/ImageCodec.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>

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
QByteArray downloadedFormat(const QByteArray& bytes)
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

/// Whether a PNG's chunks, up to its end, each lie within the bytes, its header coming first and giving a size within
/// the limits. libpng allocates what a chunk declares before it reads it, whatever the file holds.
bool hasSoundChunks(const QByteArray& bytes)
{
    constexpr qsizetype signature = 8;
    constexpr qsizetype framing = 12;
    bool isFirst = true;
    for (qsizetype at = signature; at + framing <= bytes.size();) {
        const auto* chunk = reinterpret_cast<const uchar*>(bytes.constData() + at);
        const quint32 length = qFromBigEndian<quint32>(chunk);
        if (length > quint32(bytes.size() - at - framing))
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
        if (type == "IEND")
            return true;
        at += framing + length;
    }
    return false;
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

QImage decodeDownloaded(const QByteArray& bytes)
{
    const QByteArray format = downloadedFormat(bytes);
    if (format.isEmpty() || (format == "png" && !hasSoundChunks(bytes)))
        return {};
    return read(bytes, format, true);
}

QImage decodeDownloadedForPixmap(const QByteArray& bytes)
{
    return forPixmap(decodeDownloaded(bytes));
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
