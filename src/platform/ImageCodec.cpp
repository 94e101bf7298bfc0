#include "platform/ImageCodec.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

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

QImage read(const QByteArray& bytes, const QByteArray& format)
{
    QBuffer source;
    source.setData(bytes);
    QImageReader reader(&source, format);
    reader.setAutoDetectImageFormat(format.isEmpty());
    reader.setAutoTransform(true);
    return reader.read();
}

} // namespace

QImage decode(const QByteArray& bytes)
{
    return read(bytes, {});
}

QImage decodeDownloaded(const QByteArray& bytes)
{
    const QByteArray format = downloadedFormat(bytes);
    return format.isEmpty() ? QImage() : read(bytes, format);
}

QImage forPixmap(QImage picture)
{
    if (!picture.hasAlphaChannel())
        return picture;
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

quint64 checksum(const QImage& picture)
{
    const uchar* bytes = picture.constBits();
    const qsizetype size = picture.sizeInBytes();
    quint64 sum = 0xcbf29ce484222325ULL ^ quint64(size);
    qsizetype index = 0;
    for (; index + 8 <= size; index += 8) {
        quint64 word = 0;
        std::memcpy(&word, bytes + index, 8);
        sum = (sum ^ word) * 0x100000001b3ULL;
        sum ^= sum >> 29;
    }
    for (; index < size; ++index)
        sum = (sum ^ bytes[index]) * 0x100000001b3ULL;
    return sum;
}

} // namespace imageCodec
