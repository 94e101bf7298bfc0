/*
 * Draws a ring of fading spokes and turns it with a timer started by the show event and stopped by
 * the hide event. Each tick moves leadingSpoke on and asks for a repaint.
 */
#include "ui/Spinner.h"

#include "ui/Animation.h"
#include "ui/Theme.h"

#include <QPainter>

namespace {

constexpr int spokes = 12;

} // namespace

Spinner::Spinner(const QColor& color, int size)
    : color(color)
{
    setFixedSize(size, size);
}

void Spinner::paintContent(QPainter& painter)
{
    const qreal radius = width() / 2.0;
    painter.translate(radius, radius);
    painter.rotate(360.0 * leadingSpoke / spokes);
    for (int age = 0; age < spokes; ++age) {
        // Opacity falls from 1 for the leader to 0.23 at age 11.
        painter.setPen(QPen(theme::withAlpha(color, 1 - 0.07 * age), radius / 6, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QLineF(0, -0.52 * radius, 0, -0.9 * radius));
        painter.rotate(-360.0 / spokes);
    }
}

void Spinner::showEvent(QShowEvent*)
{
    if (Animation::isEnabled())
        ticker.start(1000 / spokes, this);
}

void Spinner::hideEvent(QHideEvent*)
{
    ticker.stop();
}

void Spinner::timerEvent(QTimerEvent*)
{
    leadingSpoke = (leadingSpoke + 1) % spokes;
    update();
}
