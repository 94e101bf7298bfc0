/*
 * Draws every series as a smoothed curve over all its points and lets a clip cut it down to the
 * visible window. The wanted start is stored as given and limited only when read, so
 * firstVisibleIndex, the category labels, the dots and the curves agree on one first point. The
 * value scale comes from the whole data, so it stays the same while the window moves.
 */
#include "ui/charts/LineChartView.h"

#include <QPainterPath>

namespace {

constexpr double smoothing = 0.2;
constexpr double lineWidth = 1.8;
constexpr double dotRadius = 4;
constexpr int valueSize = 10;
constexpr QMarginsF plotMargins(30, 14, 26, 0);

/// A curve through the points whose tangents follow each point's neighbours, and which never dips below `floor`.
QPainterPath smoothLine(const QPolygonF& points, double floor)
{
    // Clamping the index makes an end point its own neighbour. For x values 0, 50 and 100 the
    // middle tangent is 100 * 0.2 = 20 wide, but the first is only 50 * 0.2 = 10.
    const auto point = [&](qsizetype index) { return points[std::clamp<qsizetype>(index, 0, points.size() - 1)]; };
    const auto tangent = [&](qsizetype index) { return (point(index + 1) - point(index - 1)) * smoothing; };
    // Y grows downwards, so the smaller y is the higher one. A Bézier curve stays within the hull
    // of its control points, so limiting these keeps it off the floor's far side as long as the
    // points themselves do.
    const auto aboveFloor = [floor](QPointF control) { return QPointF(control.x(), std::min(control.y(), floor)); };

    QPainterPath path(points.first());
    for (qsizetype index = 1; index < points.size(); ++index) {
        path.cubicTo(aboveFloor(points[index - 1] + tangent(index - 1)), aboveFloor(points[index] - tangent(index)),
                     points[index]);
    }
    return path;
}

void drawCurve(ChartPainter& painter, const QPolygonF& points, const QRectF& plot, const QColor& color)
{
    const QPainterPath line = smoothLine(points, plot.bottom());
    QPainterPath area = line;
    area.lineTo(points.last().x(), plot.bottom());
    area.lineTo(points.first().x(), plot.bottom());

    painter.save();
    // The sides hide the points outside the window. The top is opened up to the view's edge, and
    // the bottom by one line width, so that a line along zero keeps its full thickness.
    painter.setClipRect(plot.adjusted(0, -plot.top(), 0, lineWidth));
    painter.strokePath(line, QPen(color, lineWidth));
    painter.setOpacity(0.2);
    painter.fillPath(area, color);
    painter.restore();
}

void drawDot(ChartPainter& painter, QPointF centre, const QColor& color)
{
    painter.setPen(QPen(color, dotRadius / 2));
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre, dotRadius * 0.75, dotRadius * 0.75);
}

} // namespace

LineChartView::LineChartView(Style style)
    : ChartView(style.noDataText)
    , style(std::move(style))
{
}

void LineChartView::moveViewToX(int index)
{
    windowStart = index;
    update();
}

int LineChartView::firstVisibleIndex() const
{
    // With 12 labels and 5 visible points, a wanted start of 10 becomes 7. With 3 labels the
    // difference is -2, and the outer max gives 0.
    return std::max(0, std::min(windowStart, int(data().labels.size()) - style.visiblePoints));
}

void LineChartView::draw(ChartPainter& painter) const
{
    const int first = firstVisibleIndex();
    const QStringList labels = data().labels.mid(first, style.visiblePoints);
    const ValueScale scale = style.axis.scaleFor(data());
    const QRectF plot = painter.drawUprightFrame(scale, style.axis.format, plotMargins);
    // Five labels span four gaps; a single label would otherwise divide by zero.
    const double pitch = plot.width() / std::max<qsizetype>(1, labels.size() - 1);
    painter.drawCategories(labels, plot, plot.left(), pitch);

    for (const ChartSeries& series : data().series) {
        QPolygonF points;
        // Points outside the window are included, so that the curve runs on through its edges and
        // the tangents there know their real neighbours.
        for (qsizetype index = 0; index < data().labels.size(); ++index) {
            points.append({plot.left() + (index - first) * pitch,
                           plot.bottom() - scale.fractionOf(series.at(index)) * plot.height()});
        }
        drawCurve(painter, points, plot, series.color);

        for (int index = first; index < first + labels.size(); ++index) {
            drawDot(painter, points[index], series.color);
            // The first value steps aside, clear of the axis and its labels.
            const Qt::Alignment side = index == first ? Qt::AlignBottom | Qt::AlignLeft : Qt::AlignBottom;
            if (series.showsValues) {
                painter.write(style.axis.format(series.at(index)),
                              points[index] + QPointF(index == first ? 2 : 0, -dotRadius - 2), side, series.color,
                              valueSize);
            }
        }
    }
}
