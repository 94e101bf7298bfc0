#pragma once

#include "report/view/ReportCard.h"

class KWStackView;
struct KWQAAllReportViewModel;

/// The total and each subject's score, with those averages and ranks that the school lets parents see.
class KWQAReportSubjectInfoView : public ReportCard {
    Q_OBJECT

public:
    KWQAReportSubjectInfoView();

    void renderViewWithViewModel(const KWQAAllReportViewModel& viewModel);

private:
    KWStackView* tableView;
    Label* conclusionLabel;
};
