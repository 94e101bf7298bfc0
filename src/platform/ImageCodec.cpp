#include "platform/ImageCodec.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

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

QByteArray jpeg(const QImage& picture, double quality)
{
    return encode(picture.hasAlphaChannel() ? onWhite(picture) : picture, "JPEG", qRound(quality * 100));
}

QByteArray png(const QImage& picture)
{
    return encode(picture, "PNG");
}

} // namespace imageCodec
