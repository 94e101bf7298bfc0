#pragma once

#include "ui/Image.h"
#include "ui/charts/BarStyle.h"
#include "ui/charts/ChartView.h"

/// Upright bars, plain or grouped.
class BarChartView : public ChartView {
    Q_OBJECT

public:
    explicit BarChartView(BarStyle style);

    /// Stands the picture on the first series' bar at `index`. An index without a bar shows none.
    void setMarker(const Image& image, int index);

protected:
    void draw(ChartPainter& painter) const override;

private:
    BarStyle style;
    Image marker;
    int markerIndex = -1;
};
