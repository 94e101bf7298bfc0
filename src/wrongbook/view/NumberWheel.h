#pragma once

#include "View/Base/View.h"
#include "ui/Animation.h"
#include "ui/Gestures.h"

/// An endless wheel of the two-digit numbers below `count`, turned by a drag or the mouse wheel.
class NumberWheel : public View, public DragTarget {
    Q_OBJECT

public:
    static constexpr int rowHeight = 34;

    explicit NumberWheel(int count);

    /// The number nearest to the middle.
    int value() const { return numberAt(qRound(position)); }
    void setValue(int value);

    bool beginDrag(const QPoint& start, const QPoint& direction) override;
    void dragMoved(const QPoint& translation) override;
    void dragEnded(const QPointF& velocity) override;

protected:
    void paintContent(QPainter& painter) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    int numberAt(int row) const { return (row % count + count) % count; }
    void turnTo(qreal row);

    const int count;
    /// The row in the middle, counted on through every turn.
    qreal position = 0;
    qreal dragStart = 0;
    int wheelAngle = 0;
    Animation settling;
};
