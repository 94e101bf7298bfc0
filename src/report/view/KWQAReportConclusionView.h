#pragma once

#include "report/view/ReportCard.h"

class RichLabel;
struct KWQAAllReportViewModel;

/// The whole-exam report's conclusion, with a bullet for each of its lines. It takes no room until it is updated.
class KWQAReportConclusionView : public ReportCard {
    Q_OBJECT

public:
    KWQAReportConclusionView();

    void updateViewWithViewModel(const KWQAAllReportViewModel& viewModel);

private:
    RichLabel* conclusionLabel;
};
