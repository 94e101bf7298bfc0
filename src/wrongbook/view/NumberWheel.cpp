/*
 * Keeps one fractional row, position, which a drag, a glide and the mouse wheel all change through
 * turnTo, and that repaints. Rows run on without end and numberAt folds them into range: with 24
 * numbers, row -1 shows 23. setValue and beginDrag stop a running glide first, as it would go on
 * overwriting position.
 */
#include "wrongbook/view/NumberWheel.h"

#include "platform/Format.h"
#include "ui/Theme.h"

NumberWheel::NumberWheel(int count)
    : count(count)
{
}

void NumberWheel::setValue(int value)
{
    settling.stop();
    turnTo(value);
}

void NumberWheel::turnTo(qreal row)
{
    position = row;
    update();
}

bool NumberWheel::beginDrag(const QPoint&, const QPoint& direction)
{
    if (direction.y() == 0)
        return false;
    settling.stop();
    dragStart = position;
    return true;
}

void NumberWheel::dragMoved(const QPoint& translation)
{
    turnTo(dragStart - qreal(translation.y()) / rowHeight);
}

void NumberWheel::dragEnded(const QPointF& velocity)
{
    constexpr qreal glideSeconds = 0.15;
    // A flick runs on for 0.15 seconds of its speed and rests on a whole row: at -680 pixels a
    // second that is 680 * 0.15 / 34 = 3 rows further.
    const qreal rest = std::round(position - velocity.y() * glideSeconds / rowHeight);
    settling.start(Animation::standardDuration,
                   [this, from = position, rest](qreal progress) { turnTo(std::lerp(from, rest, progress)); });
}

void NumberWheel::wheelEvent(QWheelEvent* event)
{
    // Fine wheel steps add up: an angle of 180 gives one notch and keeps 60 for the next event.
    const auto [notches, remainder] = std::div(wheelAngle + event->angleDelta().y(), QWheelEvent::DefaultDeltasPerStep);
    wheelAngle = remainder;
    setValue(value() - notches);
}

void NumberWheel::paintContent(QPainter& painter)
{
    constexpr int rowsEitherSide = 3;
    const int middle = qRound(position);
    for (int row = middle - rowsEitherSide; row <= middle + rowsEitherSide; ++row) {
        const qreal distance = row - position;
        const qreal nearness = std::max(0.0, 1 - std::abs(distance) / rowsEitherSide);
        painter.setFont(theme::font(qRound(std::lerp(14.0, 22.0, nearness))));
        painter.setPen(theme::withAlpha(theme::title, nearness * nearness));
        painter.drawText(QRectF(0, (height() - rowHeight) / 2.0 + distance * rowHeight, width(), rowHeight),
                         Qt::AlignCenter, format::fill("%02d", numberAt(row)));
    }
}
