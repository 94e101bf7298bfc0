#pragma once

#include "ui/charts/ChartView.h"

/// Smoothed lines with dots and a tinted area below, seen through a window of a few points.
class LineChartView : public ChartView {
    Q_OBJECT

public:
    struct Style {
        QString noDataText;
        ValueAxis axis;
        int visiblePoints = 5;
    };

    explicit LineChartView(Style style);

    /// Moves the window so that it begins at the point `index`, or as near to it as the data allows.
    void moveViewToX(int index);
    int firstVisibleIndex() const;

protected:
    void draw(ChartPainter& painter) const override;

private:
    Style style;
    int windowStart = 0;
};
