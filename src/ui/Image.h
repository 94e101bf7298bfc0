#pragma once

#include "platform/ImageCodec.h"

#include <QImage>
#include <QPixmap>

#include <optional>

/// A picture: a piece of artwork by name, drawn sharply at any scale, or a bitmap. Cheap to copy.
class Image {
public:
    Image() = default;
    /// The artwork resources/images/<folder>/<name>.svg. An empty name is no picture; an unknown one is reported.
    Image(const QString& name);
    Image(const char* name);
    Image(const QPixmap& bitmap);
    Image(const QImage& bitmap);
    /// A bitmap made ahead of time for being drawn at `size` points, as prepared() makes it.
    Image(const QImage& bitmap, const QSize& size);

    static bool exists(const QString& name);
    /// The names asked for in vain since the last call.
    static QStringList takeUnknownNames();

    bool isNull() const { return m_size.isEmpty(); }
    /// The artwork's name; empty for a bitmap.
    const QString& name() const { return m_name; }
    /// The natural size in points.
    QSize size() const { return m_size; }
    int width() const { return m_size.width(); }
    int height() const { return m_size.height(); }

    void paint(QPainter& painter, const QRectF& target) const;
    /// Paints the picture over `target` as far as it falls within `bounds` and the painter's clip: what lies outside
    /// them is neither scaled nor drawn.
    void paint(QPainter& painter, const QRectF& target, const QRectF& bounds) const;
    /// The picture at the given size in points, with `scale` pixels to the point.
    QPixmap pixmap(const QSizeF& size, qreal scale) const;
    /// Of the picture at `size` points and `scale` pixels to the point, the pixels `part` alone.
    QPixmap pixmap(const QSizeF& size, qreal scale, const QRect& part) const;
    /// The pixels of a picture of `size` points at `scale` pixels to the point that hold its points `shown`.
    static QRect pixelsShowing(const QSizeF& size, qreal scale, const QRectF& shown);
    /// Artwork at natural size and scale 2; a bitmap as it is.
    QImage toImage() const;

    /// How a bitmap is made ahead of time, and the points over which the result is drawn.
    struct Preparation {
        imageCodec::Fitting fitting;
        QRectF target;
    };
    /// How paint() would put a bitmap of `pixels` into `target` at `scale` pixels to the point where `shown` alone
    /// shows, for making it ahead of time on any thread: the part that shows, shrunk as paint() would shrink it, or
    /// else the bitmap as it is, which paint() enlarges as far as it shows. None where nothing of it shows.
    static std::optional<Preparation> preparation(const QSize& pixels, const QRectF& target, qreal scale,
                                                  const QRectF& shown);

    /// Removes the kept drawings of artwork that other Qt versions made, and whatever else lies beside this version's.
    static void removeOtherVersionsDrawings();

private:
    QString m_name;
    /// The picture, held once: a bitmap in a format that a pixmap holds otherwise, such as ARGB32, is converted, and
    /// the bitmap as it was given is not kept beside it.
    QPixmap bitmap;
    /// The key of the bitmap as it was given, by which Images of one picture find it scaled.
    qint64 m_key = 0;
    QSize m_size{0, 0};
};
