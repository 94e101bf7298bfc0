#pragma once

#include "practice/model/KWPracticeProblemViewModel.h"
#include "ui/ScrollView.h"

class KWPracticeAnswerSelectionView;
class RichLabel;

/// One page of a `KWMultiSubItemView`: a sub-question's stem over its options.
class KWMultiSubItemReuseView : public ScrollView {
    Q_OBJECT
public:
    KWMultiSubItemReuseView();

    void renderWithStem(const ProblemItems& stem, const ProblemOptions& options, ProblemType type);

private:
    RichLabel* const itemLabel;
    KWPracticeAnswerSelectionView* const selectionView;
};
