#pragma once

#include "improve/model/KWImproveImportantViewModel.h"
#include "report/view/KWQAReportProgressView.h"

/// The last section of the key points: the report's progress block under a title.
class KWImproveProgressView : public View {
    Q_OBJECT

public:
    KWImproveProgressView();

    void renderWithViewModel(const KWImproveImportantViewModel& viewModel);

private:
    KWQAReportProgressView* const progressView;
};
