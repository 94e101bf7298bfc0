/*
 * Draws grouped upright bars. The axis supplies the scale, the painter draws the frame and returns
 * the plot, and each label gets an equal pitch of it, in which the style places the bars. The
 * marker is painted last, over bars and texts.
 */
#include "ui/charts/BarChartView.h"

#include "ui/Theme.h"

// The base is initialised before the member, so it reads noDataText before the style is moved
// from.
BarChartView::BarChartView(BarStyle style)
    : ChartView(style.noDataText)
    , style(std::move(style))
{
}

void BarChartView::setMarker(const Image& image, int index)
{
    marker = image;
    markerIndex = index;
    update();
}

void BarChartView::draw(ChartPainter& painter) const
{
    const auto& [labels, allSeries] = data();
    const ValueScale scale = style.axis.scaleFor(data());
    const QRectF plot = painter.drawUprightFrame(scale, style.axis.format, {0, 8, 8, 0});
    const double pitch = plot.width() / labels.size();
    painter.drawCategories(labels, plot, plot.left() + pitch / 2, pitch);

    const auto barRect = [&](qsizetype series, qsizetype index) {
        // Two series with the default spaces have slots of 1 / 2.8, so the bars start at 0.179 and
        // 0.536 of the pitch, each 0.286 long.
        const auto [start, length] = style.spanOf(series, data().series.size());
        const double height = scale.fractionOf(data().series[series].at(index)) * plot.height();
        return QRectF(plot.left() + (index + start) * pitch, plot.bottom() - height, length * pitch, height);
    };
    for (qsizetype series = 0; series < allSeries.size(); ++series) {
        for (qsizetype index = 0; index < labels.size(); ++index) {
            const QRectF bar = barRect(series, index);
            painter.fillRect(bar, allSeries[series].color);
            if (allSeries[series].showsValues) {
                painter.write(style.axis.format(allSeries[series].at(index)), {bar.center().x(), bar.top() - 2},
                              Qt::AlignBottom, theme::title);
            }
        }
    }

    if (markerIndex >= 0 && markerIndex < labels.size()) {
        const QRectF bar = barRect(0, markerIndex);
        // Over a very high bar the picture stops at the view's top.
        const QPointF corner(bar.center().x() - marker.width() / 2.0, std::max(0.0, bar.top() - marker.height()));
        marker.paint(painter, {corner, marker.size()});
    }
}
