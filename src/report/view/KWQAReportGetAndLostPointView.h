#pragma once

#include "report/view/ReportCard.h"

class KWStackView;
struct KWQASingleReportViewModel;

/// The points lost and got in each question type of a paper, and their sums.
class KWQAReportGetAndLostPointView : public ReportCard {
    Q_OBJECT

public:
    KWQAReportGetAndLostPointView();

    /// Without statistics only the header and a blank sum are left.
    void renderViewWithViewModel(const KWQASingleReportViewModel& viewModel);

private:
    KWStackView* tableView;
};
