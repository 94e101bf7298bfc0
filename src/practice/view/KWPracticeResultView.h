#pragma once

#include "practice/view/KWInfoPieView.h"
#include "practice/view/KWPracticeBasicCardView.h"
#include "ui/charts/BarChartView.h"

/// The report's card of difficulties: their shares, and at each the fully right problems beside all problems.
class KWPracticeResultView : public KWPracticeBasicCardView {
    Q_OBJECT
public:
    KWPracticeResultView();

    void renderWithViewModel(const KWPracticeViewModel& run);
    /// Shows made-up figures.
    void testData();

    KWInfoPieView* const pieView;
    BarChartView* const barView;
};
