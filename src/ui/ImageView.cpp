/*
 * Shows an Image in a view, placed by its content mode. imageRect() works out where the picture
 * lies, possibly beyond the view's edges, and paintContent() draws the part within them, either
 * directly or as a brush that fills the rounded outline.
 */
#include "ui/ImageView.h"

#include <QPainter>
#include <QPainterPath>

ImageView::ImageView(const Image& image, ContentMode mode)
    : m_image(image)
{
    setContentMode(mode);
}

void ImageView::setImage(const Image& image)
{
    // The exchange returns the old picture, so the layout is asked again just when the natural
    // size differs.
    if (std::exchange(m_image, image).size() != image.size())
        updateGeometry();
    update();
}

void ImageView::setContentMode(ContentMode mode)
{
    contentMode = mode;
    // An icon keeps its width when a row runs short of room.
    setSizePolicy(mode == ContentMode::FitWidth ? QSizePolicy::Preferred : QSizePolicy::Minimum,
                  QSizePolicy::Preferred);
    update();
}

void ImageView::setOpacity(qreal opacity)
{
    m_opacity = opacity;
    update();
}

QSize ImageView::sizeHint() const
{
    return m_image.size();
}

int ImageView::heightForWidth(int width) const
{
    // A 400x200 picture at width 100 asks for a height of 50. A null picture is kept out of the
    // division below.
    if (contentMode != ContentMode::FitWidth || m_image.isNull())
        return m_image.height();
    return qRound(qreal(width) * m_image.height() / m_image.width());
}

QRectF ImageView::imageRect() const
{
    return imageRect(m_image.size(), size(), contentMode);
}

QRectF ImageView::imageRect(const QSizeF& image, const QSizeF& bounds, ContentMode mode)
{
    // In bounds of 100x100, a 200x100 picture becomes 100x50 at (0, 25) with AspectFit, and stays
    // 200x100 at (-50, 0) where it has to cover them.
    QSizeF shown = image;
    if (mode == ContentMode::AspectFit)
        shown.scale(bounds, Qt::KeepAspectRatio);
    else if (mode == ContentMode::ScaleToFill)
        shown = bounds;
    else if (mode != ContentMode::Center)
        shown.scale(bounds, Qt::KeepAspectRatioByExpanding);
    return {QPoint(int(bounds.width() - shown.width()) / 2, int(bounds.height() - shown.height()) / 2), shown};
}

void ImageView::paintContent(QPainter& painter)
{
    if (m_image.isNull())
        return;
    painter.setOpacity(m_opacity);
    const QRectF target = imageRect();
    if (cornerRadius() <= 0) {
        m_image.paint(painter, target, rect());
        return;
    }
    // Filling the outline with the picture gives smooth corners, which clipping would not. The texture holds only the
    // part of the picture that the view shows.
    const qreal scale = std::max(1.0, painter.deviceTransform().m11());
    const QRect part =
        Image::pixelsShowing(target.size(), scale, (target & QRectF(rect())).translated(-target.topLeft()));
    QPixmap texture = m_image.pixmap(target.size(), scale, part);
    // The brush's transform alone turns pixels into points; at scale 2 it halves them.
    texture.setDevicePixelRatio(1);
    const QPointF corner = target.topLeft() + QPointF(part.topLeft()) / scale;
    QBrush brush(texture);
    brush.setTransform(QTransform::fromTranslate(corner.x(), corner.y()).scale(1 / scale, 1 / scale));
    // A texture brush repeats beyond its edges, so the clip keeps copies out of the room beside
    // the picture.
    painter.setClipRect(target);
    painter.fillPath(outline(), brush);
}

ImageView* imageView(const Image& image, ImageView::ContentMode mode)
{
    return new ImageView(image, mode);
}
