#include "ui/Image.h"

#include <QFile>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

#include <map>

namespace {

QStringList unknownNames;

// The painter enlarges well by itself, but shrinks without averaging.
bool isShrunk(int bitmapWidth, const QSizeF& target, qreal scale)
{
    return target.width() * scale < bitmapWidth;
}

QString pathOf(const QString& name)
{
    return ":/images/" + name + ".svg";
}

QSvgRenderer& drawingOf(const QString& name)
{
    // Never destroyed: drawings hold fonts, which must not outlive the application object.
    static auto* drawings = new std::map<QString, QSvgRenderer>;
    return drawings->try_emplace(name, pathOf(name)).first->second;
}

} // namespace

Image::Image(const QString& name)
    : m_name(name)
{
    if (exists(name))
        m_size = drawingOf(name).defaultSize();
    if (isNull() && !name.isEmpty() && !unknownNames.contains(name)) {
        unknownNames << name;
        qCritical("Unknown picture: %s", qUtf8Printable(name));
    }
}

Image::Image(const char* name)
    : Image(QString(name))
{
}

Image::Image(const QPixmap& bitmap)
    : bitmap(bitmap)
    , m_size(bitmap.deviceIndependentSize().toSize())
{
}

Image::Image(const QImage& bitmap)
    : Image(QPixmap::fromImage(bitmap))
{
}

Image::Image(const QImage& bitmap, const QSize& size)
    : bitmap(QPixmap::fromImage(bitmap))
    , m_size(size)
{
}

bool Image::exists(const QString& name)
{
    return QFile::exists(pathOf(name));
}

QStringList Image::takeUnknownNames()
{
    return std::exchange(unknownNames, {});
}

QPixmap Image::pixmap(const QSizeF& size, qreal scale) const
{
    const QSize pixels = (size * scale).toSize();
    if (isNull() || pixels.isEmpty())
        return {};
    const QString source = bitmap.isNull() ? m_name : QString::number(bitmap.cacheKey());
    const QString key = source + QString::asprintf("@%dx%d*%g", pixels.width(), pixels.height(), scale);
    QPixmap result;
    if (QPixmapCache::find(key, &result))
        return result;
    if (bitmap.isNull()) {
        result = QPixmap(pixels);
        result.fill(Qt::transparent);
        QPainter painter(&result);
        drawingOf(m_name).render(&painter);
    } else {
        result = bitmap.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    result.setDevicePixelRatio(scale);
    QPixmapCache::insert(key, result);
    return result;
}

void Image::paint(QPainter& painter, const QRectF& target) const
{
    const qreal scale = std::max(1.0, painter.deviceTransform().m11());
    const bool enlarges = !bitmap.isNull() && !isShrunk(bitmap.width(), target.size(), scale);
    const QPixmap source = enlarges ? bitmap : pixmap(target.size(), scale);
    painter.drawPixmap(target, source, source.rect());
}

QImage Image::toImage() const
{
    return (bitmap.isNull() ? pixmap(m_size, 2) : bitmap).toImage();
}

QImage Image::prepared(const QImage& bitmap, const QSizeF& size, qreal scale)
{
    if (bitmap.isNull() || !isShrunk(bitmap.width(), size, scale))
        return bitmap;
    // As pixmap() scales a pixmap of the bitmap, which goes through the same transformation of its image.
    QImage shrunk = bitmap.scaled((size * scale).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    shrunk.setDevicePixelRatio(scale);
    return shrunk;
}
