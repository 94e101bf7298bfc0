/*
 * Keeps a zoom factor and a pan, from which pictureRect() works out where to paint. Wheel and
 * pinch change them through zoomBy(), a drag through beginDrag() and then dragMoved(), which needs
 * the pan saved there.
 */
#include "ui/ZoomableImageView.h"

#include <QNativeGestureEvent>
#include <QWheelEvent>

#include <cmath>

void ZoomableImageView::resetZoom()
{
    m_zoom = 1;
    pan = {};
    update();
}

QRectF ZoomableImageView::pictureRect() const
{
    QRectF picture({}, pictureSize());
    // Limited again, because the view's size or the image may have changed since pan was stored.
    picture.moveCenter(QRectF(rect()).center() + limited(pan));
    return picture;
}

bool ZoomableImageView::beginDrag(const QPoint&, const QPoint& direction)
{
    // At the picture's edge the drag is left to the pager.
    panBeforeDrag = limited(pan);
    return limited(panBeforeDrag + direction) != panBeforeDrag;
}

void ZoomableImageView::dragMoved(const QPoint& translation)
{
    pan = limited(panBeforeDrag + translation);
    update();
}

void ZoomableImageView::paintContent(QPainter& painter)
{
    if (!image().isNull())
        image().paint(painter, pictureRect(), rect());
}

void ZoomableImageView::wheelEvent(QWheelEvent* event)
{
    const QPoint turn = event->angleDelta();
    // A mostly sideways turn is no zoom; ignored, it goes on to the parent.
    if (std::abs(turn.x()) > std::abs(turn.y()))
        return event->ignore();
    // One step of 120 enlarges by 1.25, and one step back by 0.8 undoes it.
    zoomBy(std::pow(1.25, qreal(turn.y()) / int(QWheelEvent::DefaultDeltasPerStep)), event->position());
}

bool ZoomableImageView::event(QEvent* event)
{
    if (event->type() == QEvent::NativeGesture) {
        if (const auto* pinch = static_cast<QNativeGestureEvent*>(event);
            pinch->gestureType() == Qt::ZoomNativeGesture) {
            zoomBy(1 + pinch->value(), pinch->position());
            return true;
        }
    }
    return RemoteImageView::event(event);
}

/// The spot of the picture under `anchor` stays there.
void ZoomableImageView::zoomBy(qreal factor, QPointF anchor)
{
    const qreal before = std::exchange(m_zoom, std::clamp(m_zoom * factor, 1.0, maximumZoom));
    anchor -= QRectF(rect()).center();
    // An anchor 50 right of the centre, with no pan and a zoom from 1 to 2, gives 50 - 50 * 2 =
    // -50.
    pan = limited(anchor + (pan - anchor) * m_zoom / before);
    update();
}

QSizeF ZoomableImageView::pictureSize() const
{
    // Artwork, which is what a placeholder is, is not blown up to the view's size.
    const bool isPlaceholder = !image().name().isEmpty();
    return (isPlaceholder ? image().size() : QSizeF(image().size()).scaled(size(), Qt::KeepAspectRatio)) * m_zoom;
}

QPointF ZoomableImageView::limited(QPointF wantedPan) const
{
    // A picture 600 wide in a view of 400 may move 100 either way; a smaller one stays centred.
    const QSizeF overhang = ((pictureSize() - size()) / 2).expandedTo({0, 0});
    return {std::clamp(wantedPan.x(), -overhang.width(), overhang.width()),
            std::clamp(wantedPan.y(), -overhang.height(), overhang.height())};
}
