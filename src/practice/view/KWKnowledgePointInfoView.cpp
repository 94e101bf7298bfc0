#include "practice/view/KWKnowledgePointInfoView.h"

KWKnowledgePointInfoView::KWKnowledgePointInfoView()
{
    fill(contentView, legendAndPie());
}

void KWKnowledgePointInfoView::renderWithViewModel(const KWPracticeViewModel& run)
{
    renderKnowledgePoints(run, run.levelBeforeDict());
}

void KWKnowledgePointInfoView::testData()
{
    pieView->setData(
        pies::of({"有理数有理数有理数有理数", "微积分", "导数", "复数", "未知数", "不定方程", "拉格朗日方程"},
                 {19, 13, 23, 23, 12, 32, 12}, pies::knowledgeColors));
}
