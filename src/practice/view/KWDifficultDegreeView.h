#pragma once

#include "practice/view/KWInfoPieView.h"
#include "practice/view/KWPracticeBasicCardView.h"

/// The preview's card that shows how the problems spread over the difficulties.
class KWDifficultDegreeView : public KWPracticeBasicCardView {
    Q_OBJECT
public:
    KWDifficultDegreeView();

    void renderWithViewModel(const KWPracticeViewModel& run);
    /// Shows a made-up pie.
    void testData();

    KWInfoPieView* const pieView;
};
