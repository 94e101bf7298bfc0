/*
 * Draws the bars in one pass: the label column fixes the plot, the scale sets the value axes, and
 * each row then paints its grid line, label and bars. The style's axis supplies both the scale and
 * the number format, so ticks and bar values are written alike. Nothing is kept between paints.
 */
#include "ui/charts/HorizontalBarChartView.h"

#include "ui/Theme.h"

#include <cmath>

namespace {

constexpr double axisRowHeight = 20;

} // namespace

// The base is initialised before the member, so the text is copied out before the style is moved
// from.
HorizontalBarChartView::HorizontalBarChartView(BarStyle style)
    : ChartView(style.noDataText)
    , style(std::move(style))
{
}

void HorizontalBarChartView::draw(ChartPainter& painter) const
{
    const auto& [labels, allSeries] = data();
    // Labels take at most a third of the view: at a width of 300 they get 100 and are elided
    // beyond that.
    const double labelWidth = std::ceil(std::min(ChartPainter::widthOf(labels), width() / 3.0));
    const QRectF plot =
        painter.bounds().adjusted(labelWidth + 2 * ChartPainter::labelGap, axisRowHeight, -8, -axisRowHeight);
    const ValueScale scale = style.axis.scaleFor(data());
    drawValueAxes(painter, plot, scale);

    const QFontMetricsF metrics(theme::font(ChartPainter::labelSize));
    const double pitch = plot.height() / labels.size();
    for (qsizetype row = 0; row < labels.size(); ++row) {
        const double rowBottom = plot.bottom() - row * pitch;
        painter.drawGridLine({plot.left(), rowBottom - pitch}, {plot.right(), rowBottom - pitch});
        painter.writeAxisLabel(metrics.elidedText(labels[row], Qt::ElideRight, labelWidth),
                               {plot.left() - ChartPainter::labelGap, rowBottom - pitch / 2}, Qt::AlignRight);

        for (qsizetype index = 0; index < allSeries.size(); ++index) {
            const ChartSeries& series = allSeries[index];
            // Start and length are shares of the pitch, counted upwards. With rowBottom 200, pitch
            // 40, start 0.25 and length 0.5 the bar reaches from y 170 to 190.
            const auto [start, length] = style.spanOf(index, allSeries.size());
            const QRectF bar(plot.left(), rowBottom - (start + length) * pitch,
                             scale.fractionOf(series.at(row)) * plot.width(), length * pitch);
            // The fraction is clamped, so a value above the maximum ends at the plot's right edge
            // while its text still gives the real number.
            painter.fillRect(bar, series.color);
            if (series.showsValues) {
                painter.write(style.axis.format(series.at(row)), {bar.right() + 3, bar.center().y()}, Qt::AlignLeft,
                              theme::title);
            }
        }
    }
}

void HorizontalBarChartView::drawValueAxes(ChartPainter& painter, const QRectF& plot, const ValueScale& scale) const
{
    for (const double tick : scale.ticks) {
        const double x = plot.left() + scale.fractionOf(tick) * plot.width();
        painter.drawGridLine({x, plot.top()}, {x, plot.bottom()});
        painter.writeAxisLabel(style.axis.format(tick), {x, plot.top() - ChartPainter::labelGap}, Qt::AlignBottom);
        painter.writeAxisLabel(style.axis.format(tick), {x, plot.bottom() + ChartPainter::labelGap}, Qt::AlignTop);
    }
    painter.drawAxisLine(plot.topLeft(), plot.topRight());
    painter.drawAxisLine(plot.topLeft(), plot.bottomLeft());
    painter.drawAxisLine(plot.bottomLeft(), plot.bottomRight());
}
