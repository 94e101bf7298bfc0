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

} // namespace

QImage decode(const QByteArray& bytes)
{
    QBuffer source;
    source.setData(bytes);
    QImageReader reader(&source);
    reader.setAutoTransform(true);
    return reader.read();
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
