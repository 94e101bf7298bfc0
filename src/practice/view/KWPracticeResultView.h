#pragma once

#include "practice/view/KWInfoPieView.h"
#include "practice/view/KWPracticeBasicCardView.h"
#include "ui/charts/BarChartView.h"

/// The report's card of difficulties: their shares, and at each the fully right problems beside all problems.
class KWPracticeResultView : public KWPracticeBasicCardView {
    Q_OBJECT
public:
    KWPracticeResultView();

    /// Until the first run, it shows made-up figures.
    void renderWithViewModel(const KWPracticeViewModel& run);
    void renderPieViewWithDifficultDegreeArr(const DifficultyCounts& all);
    /// Beside each level's problems, those fully right.
    void renderBarViewWithDifficultDegreeArr(const DifficultyCounts& all, const DifficultyCounts& right);
    void renderPieViewWithTestData();
    void renderBarViewWithTestData();

    KWInfoPieView* const pieView;
    BarChartView* const barView;
};
