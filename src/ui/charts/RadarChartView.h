#pragma once

#include "ui/charts/ChartView.h"

/// Tinted polygons on a web with a corner for each label, clockwise from the top.
/// The values are fractions from 0 to 1, and are written as whole percentages.
class RadarChartView : public ChartView {
    Q_OBJECT

public:
    explicit RadarChartView(QString noDataText);

protected:
    void draw(ChartPainter& painter) const override;
};
