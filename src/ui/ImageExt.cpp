/*
 * Makes pictures by painting on a canvas of plain colour. imageWithColor() fills the canvas, and
 * drawnOn() takes it over, lets a callback paint on it in points and returns it. The circle, the
 * centred and the tinted picture are built from these two.
 */
#include "ui/ImageExt.h"

namespace ImageExt {

QImage imageWithColor(const QColor& color, const QSize& size)
{
    QImage image(size * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    image.fill(color);
    return image;
}

namespace {

template<class Draw>
QImage drawnOn(QImage canvas, Draw draw)
{
    // An empty size gives a null canvas, on which no painter can begin; it is returned as it is.
    if (!canvas.isNull()) {
        QPainter painter(&canvas);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        draw(painter);
    }
    return canvas;
}

} // namespace

QImage circleImageWithColor(const QColor& color, const QSize& size)
{
    return drawnOn(imageWithColor(Qt::transparent, size), [&](QPainter& painter) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawEllipse(QRectF({}, size));
    });
}

QImage imageWithAroundColor(const Image& image, const QColor& color, const QSize& targetSize)
{
    QRectF area({}, image.size());
    // A picture of 100x50 for a target of 40x40 becomes 40x20 and lies 10 points down; one that
    // fits is not enlarged.
    if (image.width() > targetSize.width() || image.height() > targetSize.height())
        area.setSize(area.size().scaled(targetSize, Qt::KeepAspectRatio));
    area.moveCenter(QRectF({}, targetSize).center());
    return drawnOn(imageWithColor(color, targetSize), [&](QPainter& painter) { image.paint(painter, area); });
}

QImage imageWithTintColor(const Image& image, const QColor& color, QPainter::CompositionMode blendMode)
{
    return drawnOn(imageWithColor(color, image.size()), [&](QPainter& painter) {
        if (blendMode != QPainter::CompositionMode_DestinationIn) {
            painter.setCompositionMode(blendMode);
            image.paint(painter, QRectF({}, image.size()));
        }
        // Multiplies the canvas by the picture's alpha, which cuts away the colour that a blend
        // leaves around the shape.
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        image.paint(painter, QRectF({}, image.size()));
    });
}

QImage scaleImage(const Image& image, float factor)
{
    // A factor of 2 makes 50x30 pixels of a 100x60 picture.
    return factor > 0 ? image.pixmap(QSizeF(image.size()) / factor, 1).toImage() : QImage();
}

QImage subImageWithRect(const QImage& image, const QRect& rect)
{
    const QRect inside = rect & image.rect();
    return inside.isEmpty() ? QImage() : image.copy(inside);
}

} // namespace ImageExt
