#pragma once

#include "report/view/ReportCard.h"

struct KWQAAllReportViewModel;

/// What each subject adds to the total: a radar of the shares of the grade beaten, and bars that set the child's
/// scores beside those of the pupils with a like total.
class KWQAReportContributionView : public ReportCard {
    Q_OBJECT

public:
    KWQAReportContributionView();

    /// Draws the radar, which needs three subjects and is left out with fewer.
    void renderViewWithViewModel(const KWQAAllReportViewModel& viewModel);
    /// Draws the bars and both texts. Changes nothing without the scores of the child's band.
    void updateViewWithViewModel(const KWQAAllReportViewModel& viewModel);

private:
    View* makeRadarPart();
    static LayoutItem explanation(const QString& title, Label* text);

    Label* totalRankLabel;
    ChartView* radarChartView;
    Label* radarConclusionLabel;
    View* radarPart;
    BarChartView* barChartView;
    Label* barConclusionLabel;
};
