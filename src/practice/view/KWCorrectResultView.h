#pragma once

#include "practice/model/KWPracticeViewModel.h"
#include "practice/view/KWPracticeBasicCardView.h"

class KWProblemCollectionView;
class RichLabel;

/// The card of a run's marks: their counts beside the title, and the numbered objective and subjective problems.
class KWCorrectResultView : public KWPracticeBasicCardView {
    Q_OBJECT
public:
    KWCorrectResultView();

    /// Until the first run, it shows made-up marks.
    void renderWithViewModel(const KWPracticeViewModel& run);
    void testData();

private:
    void setupNumbersWithTotalNum(qsizetype all, qsizetype wrong, qsizetype right, qsizetype halfRight);

    RichLabel* const numberLabel;
    KWProblemCollectionView* const selectNavView;
    KWProblemCollectionView* const subjectiveNavView;
};
