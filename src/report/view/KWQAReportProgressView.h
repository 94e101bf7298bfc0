#pragma once

#include "report/model/ExamProgress.h"
#include "report/view/ReportCard.h"

/// The share of the grade that the child beat in the previous exam and in this one, for the total and each subject.
class KWQAReportProgressView : public ReportCard {
    Q_OBJECT

public:
    KWQAReportProgressView();

    /// As a card of the whole-exam report.
    void renderViewWithViewModel(const ExamProgress& progress);
    /// As a flat section of the improvement tab.
    void renderViewWithImproveViewModel(const ExamProgress& progress);

private:
    void setIsPractice(bool isPractice);
    void showProgress(const ExamProgress& progress);

    View* purpleBackgroundView;
    Label* previousRankLabel;
    View* yellowBackgroundView;
    Label* currentRankLabel;
    BarChartView* barChartView;
    /// The legend and the chart, which the card leaves out where the school hides the grade rank.
    View* sharesView;
    Label* conclusionLabel;
};
