#include "ui/Image.h"

#include "platform/Modules.h"
#include "platform/Paths.h"
#include "ui/SvgEngine.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QFile>
#include <QPainter>
#include <QPixmapCache>
#include <QXmlStreamReader>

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

SvgEngine* svgEngine()
{
    static SvgEngine* const engine = modules::load<SvgEngine>("quillmark-svg", "Artwork cannot be drawn:");
    return engine;
}

/// The size that the artwork's own width and height give, read without the rest of it: a launch shows artwork that is
/// drawn already and kept. Artwork that gives its size in another way is read whole.
QSize naturalSizeOf(const QString& name)
{
    QFile file(pathOf(name));
    if (file.open(QIODevice::ReadOnly)) {
        QXmlStreamReader reader(&file);
        while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::StartElement) {
        }
        bool isWhole = false;
        bool isWholeToo = false;
        const QSize size(reader.attributes().value("width").toInt(&isWhole),
                         reader.attributes().value("height").toInt(&isWholeToo));
        if (reader.name() == QLatin1String("svg") && isWhole && isWholeToo)
            return size;
    }
    SvgEngine* engine = svgEngine();
    return engine ? engine->defaultSize(pathOf(name)) : QSize();
}

// Artwork once drawn is kept as its pixels, which load in a small part of the time that drawing takes again: text in
// artwork needs fonts of its own. The file's name follows from the drawing, the pixels asked for and the renderer.
constexpr quint32 drawnMagic = 0x514d4431;

QString drawnPath(const QString& name, const QSize& pixels, qreal scale)
{
    QFile source(pathOf(name));
    if (!source.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash digest(QCryptographicHash::Sha1);
    digest.addData(source.readAll());
    digest.addData(QString::asprintf("|%dx%d*%g|%s", pixels.width(), pixels.height(), scale, qVersion()).toUtf8());
    return paths::folder(paths::caches() + "/artwork") + "/" + digest.result().toHex() + ".pixels";
}

/// Null unless the file holds pixels of this size.
QImage readDrawn(const QString& path, const QSize& pixels)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QDataStream header(&file);
    quint32 magic = 0;
    QSize size;
    header >> magic >> size;
    QImage drawn(pixels, QImage::Format_ARGB32_Premultiplied);
    if (header.status() != QDataStream::Ok || magic != drawnMagic || size != pixels || drawn.isNull() ||
        file.size() - file.pos() != drawn.sizeInBytes() ||
        file.read(reinterpret_cast<char*>(drawn.bits()), drawn.sizeInBytes()) != drawn.sizeInBytes())
        return {};
    return drawn;
}

void writeDrawn(const QString& path, const QImage& drawn)
{
    QByteArray bytes;
    QDataStream header(&bytes, QIODevice::WriteOnly);
    header << drawnMagic << drawn.size();
    bytes.append(reinterpret_cast<const char*>(drawn.constBits()), drawn.sizeInBytes());
    paths::writeAtomically(path, bytes);
}

QPixmap drawn(const QString& name, const QSize& pixels, qreal scale)
{
    const QString path = drawnPath(name, pixels, scale);
    if (QImage stored = readDrawn(path, pixels); !stored.isNull())
        return QPixmap::fromImage(std::move(stored));
    QPixmap drawing(pixels);
    drawing.fill(Qt::transparent);
    SvgEngine* engine = svgEngine();
    // Nothing drawn is nothing kept.
    if (!engine)
        return drawing;
    QPainter painter(&drawing);
    engine->render(pathOf(name), painter);
    painter.end();
    if (!path.isEmpty())
        writeDrawn(path, drawing.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied));
    return drawing;
}

} // namespace

Image::Image(const QString& name)
    : m_name(name)
{
    if (exists(name))
        m_size = naturalSizeOf(name);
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
    , m_original(bitmap.toImage())
    , m_size(bitmap.deviceIndependentSize().toSize())
{
}

Image::Image(const QImage& bitmap)
    : Image(bitmap, bitmap.deviceIndependentSize().toSize())
{
}

Image::Image(const QImage& bitmap, const QSize& size)
    : bitmap(QPixmap::fromImage(bitmap))
    , m_original(bitmap)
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

namespace {

/// The bitmaps whose scaled copies are kept, by the copies' keys. A bitmap made afresh, as a row makes its bullet, is
/// never asked for again once nobody holds it, so its copies go then rather than filling the cache.
QHash<QString, QImage>& scaledOriginals()
{
    static QHash<QString, QImage> originals;
    return originals;
}

void keepScaled(const QString& key, const QPixmap& scaled, const QImage& original)
{
    QHash<QString, QImage>& originals = scaledOriginals();
    originals.removeIf([](const std::pair<const QString&, QImage&>& kept) {
        if (!kept.second.isDetached())
            return false;
        QPixmapCache::remove(kept.first);
        return true;
    });
    QPixmapCache::insert(key, scaled);
    originals.insert(key, original);
}

} // namespace

QPixmap Image::pixmap(const QSizeF& size, qreal scale) const
{
    const QSize pixels = (size * scale).toSize();
    if (isNull() || pixels.isEmpty())
        return {};
    const QString source = bitmap.isNull() ? m_name : QString::number(m_original.cacheKey());
    const QString key = source + QString::asprintf("@%dx%d*%g", pixels.width(), pixels.height(), scale);
    QPixmap result;
    if (QPixmapCache::find(key, &result))
        return result;
    if (bitmap.isNull()) {
        result = drawn(m_name, pixels, scale);
    } else {
        result = bitmap.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    result.setDevicePixelRatio(scale);
    if (bitmap.isNull())
        QPixmapCache::insert(key, result);
    else
        keepScaled(key, result, m_original);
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
