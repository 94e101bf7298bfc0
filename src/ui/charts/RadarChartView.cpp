/*
 * Lays a web out from the view's size and the number of labels, then draws rings and spokes, the
 * series' polygons and finally the texts. Web turns a corner and a fraction into a position for
 * all of these, so they share the same clamping and the same order of corners.
 */
#include "ui/charts/RadarChartView.h"

#include "ui/Theme.h"

#include <cmath>
#include <numbers>

namespace {

constexpr int ringCount = 5;
constexpr int valueSize = 8;
/// The room around the web: a value of 100 % and the corner's label both fit.
constexpr double rim = 26;
constexpr double labelDistance = 15;

/// The geometry of the web.
struct Web {
    QPointF centre;
    double radius;
    qsizetype corners;

    QPointF direction(qsizetype corner) const
    {
        // Corner 0 points straight up, as y grows downwards. With four corners, corner 1 gives (1,
        // 0), which is to the right.
        const double angle = 2 * std::numbers::pi * corner / corners;
        return {std::sin(angle), -std::cos(angle)};
    }

    QPointF point(qsizetype corner, double fraction, double beyond = 0) const
    {
        // Only the fraction is clamped; `beyond` is a distance added afterwards. With a radius of
        // 100, a fraction of 1.2 and 3 beyond, the point lies 103 from the centre.
        return centre + direction(corner) * (std::clamp(fraction, 0.0, 1.0) * radius + beyond);
    }

    QPolygonF polygon(const ChartSeries& series) const
    {
        QPolygonF points;
        for (qsizetype corner = 0; corner < corners; ++corner)
            points.append(point(corner, series.at(corner)));
        return points;
    }

    /// The side of a text that faces the centre.
    Qt::Alignment innerSide(qsizetype corner) const
    {
        const QPointF outward = direction(corner);
        // Directions within 30 degrees of the vertical count as top or bottom. Of five corners,
        // corner 2 at 144 degrees has x of about 0.59 and still counts as right, so its text is
        // aligned left.
        if (std::abs(outward.x()) > 0.5)
            return outward.x() > 0 ? Qt::AlignLeft : Qt::AlignRight;
        return outward.y() > 0 ? Qt::AlignTop : Qt::AlignBottom;
    }
};

void drawWeb(ChartPainter& painter, const Web& web)
{
    painter.setPen(QPen(theme::border, 0.5));
    for (int ring = 1; ring <= ringCount; ++ring)
        painter.drawPolygon(web.polygon({.values = QList<double>(web.corners, double(ring) / ringCount)}));
    for (qsizetype corner = 0; corner < web.corners; ++corner)
        painter.drawLine(web.centre, web.point(corner, 1));
}

} // namespace

RadarChartView::RadarChartView(QString noDataText)
    : ChartView(std::move(noDataText))
{
}

void RadarChartView::draw(ChartPainter& painter) const
{
    const auto& [labels, allSeries] = data();
    const Web web{painter.bounds().center(), std::min(width(), height()) / 2.0 - rim, labels.size()};
    // The web sets no brush of its own; drawn after the series, its rings would be filled with
    // their tint.
    drawWeb(painter, web);

    for (const ChartSeries& series : allSeries) {
        painter.setBrush(theme::withAlpha(series.color, 0.2));
        painter.setPen(QPen(series.color, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolygon(web.polygon(series));
    }

    const auto percent = ChartNumberFormat::percentOfFraction();
    for (qsizetype corner = 0; corner < web.corners; ++corner) {
        const Qt::Alignment side = web.innerSide(corner);
        // Labels beside the web stand 30 from its edge, those above and below it 15.
        const double distance = side & Qt::AlignHorizontal_Mask ? 2 * labelDistance : labelDistance;
        painter.writeAxisLabel(labels[corner], web.point(corner, 1, distance), side);
        // Values stand outside all polygons, where no line runs through them.
        double outermost = 0;
        for (const ChartSeries& series : allSeries)
            outermost = std::max(outermost, series.at(corner));
        for (const ChartSeries& series : allSeries) {
            if (series.showsValues)
                painter.write(percent(series.at(corner)), web.point(corner, outermost, 3), side, series.color,
                              valueSize);
        }
    }
}
