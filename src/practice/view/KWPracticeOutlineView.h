#pragma once

#include "practice/model/KWPracticeViewModel.h"
#include "practice/view/KWPracticeBasicCardView.h"

/// The preview's first card: the advice, the number of problems, and a bar that splits them into choices and others.
class KWPracticeOutlineView : public KWPracticeBasicCardView {
    Q_OBJECT
public:
    KWPracticeOutlineView();

    void renderWithViewModel(const KWPracticeViewModel& run);

private:
    void setNumbers(int leftNumber, int rightNumber);

    Label* const detailLabel;
    Label* const summeryLabel;
    View* const singleBar;
    Label* const leftNumLabel;
    Label* const rightNumLabel;
};
