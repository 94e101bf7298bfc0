#pragma once

#include "View/Base/View.h"
#include "ui/charts/ChartPainter.h"

/// The base of the charts: holds the data and shows the no-data text while there is none, unless its data is still on
/// its way. Charts take no touches.
class ChartView : public View {
    Q_OBJECT

public:
    /// Replaces what the chart shows; `{}` brings the no-data text back.
    void setData(ChartData data);
    const ChartData& data() const { return m_data; }
    /// Every text that the chart shows at its present size.
    QList<ChartText> texts() const;

protected:
    explicit ChartView(QString noDataText);

    virtual void draw(ChartPainter& painter) const = 0;
    virtual bool hasData() const { return !m_data.isEmpty(); }
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    void drawAll(ChartPainter& painter) const;

    ChartData m_data;
    QString noDataText;
};
