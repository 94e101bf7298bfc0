#include "ui/Image.h"

#include "platform/ImageCodec.h"
#include "platform/Modules.h"
#include "platform/Paths.h"
#include "ui/SvgEngine.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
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
// artwork needs fonts of its own. The file's name follows from the drawing and the pixels asked for; its folder is that
// of the Qt version that drew it, so that the drawings of another version can be told apart and removed.
constexpr quint32 drawnMagic = 0x514d4433;

QString drawnFolder()
{
    return paths::caches() + "/artwork";
}

QString drawnPath(const QString& name, const QSize& pixels, qreal scale)
{
    QFile source(pathOf(name));
    if (!source.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash digest(QCryptographicHash::Sha1);
    digest.addData(source.readAll());
    digest.addData(QString::asprintf("|%dx%d*%g|%s", pixels.width(), pixels.height(), scale, qVersion()).toUtf8());
    return paths::folder(drawnFolder() + "/" + qVersion()) + "/" + digest.result().toHex() + ".pixels";
}

/// Null unless the file holds pixels of this size whose checksum agrees.
QImage readDrawn(const QString& path, const QSize& pixels)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QDataStream header(&file);
    quint32 magic = 0;
    QSize size;
    quint64 checksum = 0;
    header >> magic >> size >> checksum;
    QImage drawn(pixels, QImage::Format_ARGB32_Premultiplied);
    if (header.status() != QDataStream::Ok || magic != drawnMagic || size != pixels || drawn.isNull() ||
        file.size() - file.pos() != drawn.sizeInBytes() ||
        file.read(reinterpret_cast<char*>(drawn.bits()), drawn.sizeInBytes()) != drawn.sizeInBytes() ||
        imageCodec::checksum(drawn) != checksum)
        return {};
    return drawn;
}

void writeDrawn(const QString& path, const QImage& drawn)
{
    QByteArray bytes;
    QDataStream header(&bytes, QIODevice::WriteOnly);
    header << drawnMagic << drawn.size() << quint64(imageCodec::checksum(drawn));
    bytes.append(reinterpret_cast<const char*>(drawn.constBits()), drawn.sizeInBytes());
    // What is lost in a crash is drawn again, so the launch does not wait for the disk.
    paths::replaceWithoutSyncing(path, bytes);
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

/// The artwork's pixels `part` of a drawing of `pixels`: the drawing is clipped to them.
QPixmap drawnPart(const QString& name, const QSize& pixels, const QRect& part)
{
    QPixmap drawing(part.size());
    drawing.fill(Qt::transparent);
    if (SvgEngine* engine = svgEngine()) {
        QPainter painter(&drawing);
        painter.translate(-part.topLeft());
        painter.scale(qreal(pixels.width()) / part.width(), qreal(pixels.height()) / part.height());
        engine->render(pathOf(name), painter);
    }
    return drawing;
}

/// Notes a bitmap that an Image holds converted, so that Images made of it again find its scaled copies.
void rememberConverted(const QImage& bitmap);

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
    , m_key(bitmap.toImage().cacheKey())
    , m_size(bitmap.deviceIndependentSize().toSize())
{
}

Image::Image(const QImage& bitmap)
    : Image(bitmap, bitmap.deviceIndependentSize().toSize())
{
}

Image::Image(const QImage& bitmap, const QSize& size)
    : bitmap(QPixmap::fromImage(bitmap))
    , m_key(bitmap.cacheKey())
    , m_size(size)
{
    if (!bitmap.isNull() && this->bitmap.toImage().constBits() != bitmap.constBits())
        rememberConverted(bitmap);
}

bool Image::exists(const QString& name)
{
    return QFile::exists(pathOf(name));
}

QStringList Image::takeUnknownNames()
{
    return std::exchange(unknownNames, {});
}

void Image::removeOtherVersionsDrawings()
{
    const QString kept = qVersion();
    for (const QFileInfo& entry :
         QDir(drawnFolder()).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (entry.fileName() == kept && entry.isDir())
            continue;
        paths::remove(entry.filePath());
    }
}

namespace {

/// The bitmaps that Images were made of, by their keys, for as long as somebody else holds them too: while a bitmap is
/// held, an Image can be made of it again and find its scaled copies. A bitmap made afresh, as a row makes its bullet,
/// is never asked for again once nobody holds it, so its copies go then rather than filling the cache. For a bitmap
/// that an Image converted for its pixmap, both are noted, because the Image itself keeps only the pixmap.
QMultiHash<qint64, QImage>& bitmapsMadeFrom()
{
    static QMultiHash<qint64, QImage> bitmaps;
    return bitmaps;
}

/// The scaled copies that are kept, with the keys of the bitmaps they were made from.
QHash<QString, qint64>& scaledCopies()
{
    static QHash<QString, qint64> copies;
    return copies;
}

/// Forgets the bitmaps that nobody else holds, and drops the copies made from them.
void dropUnheld()
{
    bitmapsMadeFrom().removeIf([](const std::pair<const qint64&, QImage&>& kept) { return kept.second.isDetached(); });
    scaledCopies().removeIf([](const std::pair<const QString&, qint64&>& copy) {
        if (bitmapsMadeFrom().contains(copy.second))
            return false;
        QPixmapCache::remove(copy.first);
        return true;
    });
}

void remember(qint64 key, const QImage& bitmap)
{
    const auto known = bitmapsMadeFrom().equal_range(key);
    if (std::none_of(known.first, known.second,
                     [&](const QImage& kept) { return kept.constBits() == bitmap.constBits(); }))
        bitmapsMadeFrom().insert(key, bitmap);
}

void rememberConverted(const QImage& bitmap)
{
    dropUnheld();
    remember(bitmap.cacheKey(), bitmap);
}

void keepScaled(const QString& key, const QPixmap& scaled, qint64 sourceKey, const QPixmap& bitmap)
{
    dropUnheld();
    remember(sourceKey, bitmap.toImage());
    QPixmapCache::insert(key, scaled);
    scaledCopies().insert(key, sourceKey);
}

} // namespace

QPixmap Image::pixmap(const QSizeF& size, qreal scale) const
{
    return pixmap(size, scale, QRect(QPoint(), (size * scale).toSize()));
}

QPixmap Image::pixmap(const QSizeF& size, qreal scale, const QRect& part) const
{
    const QSize pixels = (size * scale).toSize();
    const QRect shown = part & QRect(QPoint(), pixels);
    if (isNull() || shown.isEmpty())
        return {};
    const QString source = bitmap.isNull() ? m_name : QString::number(m_key);
    QString key = source + QString::asprintf("@%dx%d*%g", pixels.width(), pixels.height(), scale);
    const bool isWhole = shown.size() == pixels;
    if (!isWhole)
        key += QString::asprintf("[%d,%d %dx%d]", shown.x(), shown.y(), shown.width(), shown.height());
    QPixmap result;
    if (QPixmapCache::find(key, &result))
        return result;
    if (bitmap.isNull()) {
        result = isWhole ? drawn(m_name, pixels, scale) : drawnPart(m_name, pixels, shown);
    } else {
        result = QPixmap::fromImage(imageCodec::scaledPart(bitmap.toImage(), pixels, shown));
    }
    result.setDevicePixelRatio(scale);
    if (bitmap.isNull())
        QPixmapCache::insert(key, result);
    else
        keepScaled(key, result, m_key, bitmap);
    return result;
}

QRect Image::pixelsShowing(const QSizeF& size, qreal scale, const QRectF& shown)
{
    const QRectF pixels(shown.topLeft() * scale, shown.size() * scale);
    return pixels.toAlignedRect() & QRect(QPoint(), (size * scale).toSize());
}

void Image::paint(QPainter& painter, const QRectF& target) const
{
    paint(painter, target, target);
}

void Image::paint(QPainter& painter, const QRectF& target, const QRectF& bounds) const
{
    QRectF shown = target & bounds;
    if (painter.hasClipping())
        shown &= painter.clipBoundingRect();
    if (isNull() || shown.isEmpty())
        return;
    const qreal scale = std::max(1.0, painter.deviceTransform().m11());
    if (!bitmap.isNull() && !isShrunk(bitmap.width(), target.size(), scale)) {
        // The painter enlarges well by itself, from the pixels that land in what shows.
        const qreal xFactor = bitmap.width() / target.width();
        const qreal yFactor = bitmap.height() / target.height();
        const QPointF offset = shown.topLeft() - target.topLeft();
        painter.drawPixmap(
            shown, bitmap,
            {offset.x() * xFactor, offset.y() * yFactor, shown.width() * xFactor, shown.height() * yFactor});
        return;
    }
    const QRect part = pixelsShowing(target.size(), scale, shown.translated(-target.topLeft()));
    const QPixmap source = pixmap(target.size(), scale, part);
    painter.drawPixmap(QRectF(target.topLeft() + QPointF(part.topLeft()) / scale, QSizeF(part.size()) / scale), source,
                       source.rect());
}

QImage Image::toImage() const
{
    return (bitmap.isNull() ? pixmap(m_size, 2) : bitmap).toImage();
}

std::optional<Image::Preparation> Image::preparation(const QSize& pixels, const QRectF& target, qreal scale,
                                                     const QRectF& shown)
{
    const QRectF visible = target & shown;
    if (pixels.isEmpty() || visible.isEmpty())
        return std::nullopt;
    if (!isShrunk(pixels.width(), target.size(), scale))
        return Preparation{{}, target};
    // As pixmap() scales a part of a pixmap of the bitmap, which goes through the same transformations of its image.
    const QSize shrunk = (target.size() * scale).toSize();
    const QRect part = pixelsShowing(target.size(), scale, visible.translated(-target.topLeft()));
    return Preparation{{shrunk, part, scale},
                       QRectF(target.topLeft() + QPointF(part.topLeft()) / scale, QSizeF(part.size()) / scale)};
}
