#include "practice/view/KWDifficultDegreeView.h"

KWDifficultDegreeView::KWDifficultDegreeView()
    : KWPracticeBasicCardView("题目难度比例")
    , pieView(new KWInfoPieView)
{
    KW_NAME_VIEWS(pieView);
    fill(contentView, padded(pieView, contentMargins));
}

void KWDifficultDegreeView::renderWithViewModel(const KWPracticeViewModel& run)
{
    pieView->setData(pies::byDifficulty(run.difficultDegreeArr()));
}

void KWDifficultDegreeView::testData()
{
    pieView->setData(pies::byDifficulty({19, 3, 43, 23, 1}));
}
