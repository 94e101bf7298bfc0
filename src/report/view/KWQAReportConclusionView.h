#pragma once

#include "report/view/ReportCard.h"

class RichLabel;
struct KWQAAllReportViewModel;

/// The whole-exam report's conclusion, with a bullet for each of its lines. Until it is updated it is the card of an
/// empty conclusion, so that its title picture lies on a card while the report loads.
class KWQAReportConclusionView : public ReportCard {
    Q_OBJECT

public:
    KWQAReportConclusionView();

    void updateViewWithViewModel(const KWQAAllReportViewModel& viewModel);

private:
    RichLabel* conclusionLabel;
};
