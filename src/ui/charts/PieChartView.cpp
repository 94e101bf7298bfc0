/*
 * Turns the slices into ring sectors laid end to end and writes each one's percentage in the
 * middle of its ring. The slices stand apart from the base's ChartData, so hasData looks at them
 * instead. The animation changes only `opened`, a factor on every sweep, and asks for a repaint at
 * each step.
 */
#include "ui/charts/PieChartView.h"

#include "ui/Theme.h"

#include <QPainterPath>

namespace {

constexpr double holeRatio = 0.55;
constexpr double margin = 6;

QRectF circle(QPointF centre, double radius)
{
    return {centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)};
}

/// Angles are Qt's: degrees, anticlockwise from three o'clock.
QPainterPath ringSector(QPointF centre, double radius, double start, double sweep)
{
    QPainterPath path;
    path.arcMoveTo(circle(centre, radius), start);
    path.arcTo(circle(centre, radius), start, sweep);
    // The inner arc runs backwards from where the outer one ended; arcTo adds the joining edge,
    // and filling closes the other.
    path.arcTo(circle(centre, radius * holeRatio), start + sweep, -sweep);
    return path;
}

} // namespace

PieChartView::PieChartView(QString noDataText)
    : ChartView(std::move(noDataText))
{
}

void PieChartView::setSlices(QList<PieSlice> slices)
{
    // A value that is not finite would spoil the total for all slices. What remains is positive,
    // so draw never divides by zero.
    slices.removeIf([](const PieSlice& slice) { return !qIsFinite(slice.value) || slice.value <= 0; });
    m_slices = std::move(slices);
    update();
}

void PieChartView::animate()
{
    const auto step = [this](qreal progress) {
        opened = progress;
        update();
    };
    opening.start(std::chrono::seconds(1), step, {}, QEasingCurve::InQuad);
}

void PieChartView::draw(ChartPainter& painter) const
{
    const QPointF centre = painter.bounds().center();
    const double radius = std::min(width(), height()) / 2.0 - margin;
    double total = 0;
    for (const PieSlice& slice : m_slices)
        total += slice.value;

    QList<std::pair<double, QPointF>> shares;
    double start = 90;
    for (const PieSlice& slice : m_slices) {
        // Negative sweeps run clockwise. Fully opened, values 1 and 3 give -90 and -270 degrees,
        // so the first slice goes from 90 to 0 with its text at 45.
        const double sweep = -360 * opened * slice.value / total;
        painter.fillPath(ringSector(centre, radius, start, sweep), slice.color.isValid() ? slice.color : theme::border);
        const QLineF toMiddle = QLineF::fromPolar(radius * (1 + holeRatio) / 2, start + sweep / 2);
        // The share leaves `opened` out, so the texts show the final percentages while the slices
        // are still opening.
        shares.append({slice.value / total, centre + toMiddle.p2()});
        start += sweep;
    }

    // Where two texts would collide, the larger slice keeps its own.
    std::ranges::stable_sort(shares, std::greater(), &std::pair<double, QPointF>::first);
    const ChartNumberFormat percent{.suffix = "%", .decimals = 1, .multiplier = 100};
    for (const auto& [share, position] : shares)
        painter.write(percent(share), position, Qt::AlignCenter, Qt::white);
}
