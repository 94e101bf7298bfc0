#pragma once

#include "report/view/ReportPage.h"

class KWQAReportConclusionView;
class KWQAReportContributionView;
class KWQAReportLevelView;
class KWQAReportProgressView;
class KWQAReportSubjectInfoView;
struct KWQAAllReportViewModel;

/// The report of a whole exam.
class KWQAAllReportView : public ReportPage {
    Q_OBJECT

public:
    KWQAAllReportView();

    /// Draws what comes from the stored scores.
    void renderViewWithViewModel(const KWQAAllReportViewModel& viewModel);
    /// Draws what has to wait for the service's answers, whatever they were.
    void updateWithViewModel(const KWQAAllReportViewModel& viewModel);

private:
    KWQAReportConclusionView* conclusionView;
    KWQAReportSubjectInfoView* subjectInfoView;
    KWQAReportLevelView* levelView;
    KWQAReportProgressView* progressView;
    /// The progress block's title. Both are left out where the school hides the grade rank, of which the block tells.
    ImageView* progressTitleImageView;
    KWQAReportContributionView* contributionView;
};
