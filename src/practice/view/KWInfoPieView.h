#pragma once

#include "practice/view/KWKnowledgePointLegendView.h"
#include "practice/view/PieData.h"
#include "ui/charts/PieChartView.h"

/// A doughnut of shares with its legend on the right. It sweeps open when it is put into a view.
class KWInfoPieView : public View {
    Q_OBJECT
public:
    KWInfoPieView();

    void setData(const PieData& data);
    const PieData& data() const { return m_data; }
    /// The pie keeps its place.
    void setHiddenLengend(bool hidden) { lengend->setHidden(hidden); }
    /// Shows made-up slices without colours, and so without a legend, until the first `setData`. Leaves `data` empty.
    void testData();

    PieChartView* const pieView;
    KWKnowledgePointLegendView* const lengend;

protected:
    bool event(QEvent* event) override;

private:
    void show(const PieData& data);

    PieData m_data;
};
