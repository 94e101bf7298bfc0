#pragma once

#include "ui/charts/BarStyle.h"
#include "ui/charts/ChartView.h"

/// Lying bars between two value axes, plain or grouped. Rows, and the series within a row, count from the bottom.
class HorizontalBarChartView : public ChartView {
    Q_OBJECT

public:
    explicit HorizontalBarChartView(BarStyle style);

protected:
    void draw(ChartPainter& painter) const override;

private:
    void drawValueAxes(ChartPainter& painter, const QRectF& plot, const ValueScale& scale) const;

    BarStyle style;
};
