#pragma once

#include "report/view/ReportCard.h"

struct KWQASingleReportViewModel;

/// The points lost by difficulty, and the child's score rate on each question beside the grade's.
class KWQAReportLostPointAnalyticView : public ReportCard {
    Q_OBJECT

public:
    KWQAReportLostPointAnalyticView();

    /// Without statistics the figures are dashes and the chart says that it has no data.
    void renderViewWithViewModel(const KWQASingleReportViewModel& viewModel);

private:
    ChartView* horizontalChartView;
    Label* leftScoreLabel;
    Label* centerScoreLabel;
    Label* rightScoreLabel;
    Label* conclusionLabel;
};
