#pragma once

#include "report/view/ReportCard.h"

class ImageView;
struct KWQAAllReportViewModel;

/// How the grade's totals are spread over bands of 20 points, with a marker on the child's band.
class KWQAReportLevelView : public ReportCard {
    Q_OBJECT

public:
    KWQAReportLevelView();

    /// Changes nothing without the bands' head counts.
    void renderViewWithViewModel(const KWQAAllReportViewModel& viewModel);

private:
    ImageView* markerImageView;
    Label* mineScoreLabel;
    BarChartView* barChartView;
    Label* gradeMaxScoreLabel;
    Label* classMaxScoreLabel;
    Label* judgeLabel;
};
