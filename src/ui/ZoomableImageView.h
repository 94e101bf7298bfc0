#pragma once

#include "ui/Gestures.h"
#include "ui/RemoteImageView.h"

/// A picture fitted to the view. The wheel or a pinch enlarges it, and a drag then moves it about.
class ZoomableImageView : public RemoteImageView, public DragTarget {
    Q_OBJECT

public:
    static constexpr qreal maximumZoom = 4;

    /// 1 is the fitted size.
    qreal zoom() const { return m_zoom; }
    void resetZoom();
    /// Where the picture lies in the view.
    QRectF pictureRect() const;

    bool beginDrag(const QPoint& start, const QPoint& direction) override;
    void dragMoved(const QPoint& translation) override;
    void dragEnded(const QPointF&) override {}

protected:
    void paintContent(QPainter& painter) override;
    void wheelEvent(QWheelEvent* event) override;
    bool event(QEvent* event) override;

private:
    void zoomBy(qreal factor, QPointF anchor);
    QSizeF pictureSize() const;
    QPointF limited(QPointF wantedPan) const;

    qreal m_zoom = 1;
    /// From the view's centre to the picture's.
    QPointF pan;
    QPointF panBeforeDrag;
};
