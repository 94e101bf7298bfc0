#pragma once

#include "ui/Animation.h"
#include "ui/charts/ChartView.h"

struct PieSlice {
    double value = 0;
    QColor color;
};

/// A doughnut whose slices run clockwise from the top and bear their share of the whole.
class PieChartView : public ChartView {
    Q_OBJECT

public:
    explicit PieChartView(QString noDataText);

    /// Slices without a positive value are left out; with none left the no-data text shows.
    void setSlices(QList<PieSlice> slices);
    const QList<PieSlice>& slices() const { return m_slices; }
    /// Sweeps the slices open from nothing, over a second.
    void animate();

protected:
    void draw(ChartPainter& painter) const override;
    bool hasData() const override { return !m_slices.isEmpty(); }

private:
    QList<PieSlice> m_slices;
    qreal opened = 1;
    Animation opening;
};
