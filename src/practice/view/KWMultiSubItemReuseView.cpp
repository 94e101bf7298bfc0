#include "practice/view/KWMultiSubItemReuseView.h"

#include "practice/view/KWPracticeAnswerSelectionView.h"
#include "practice/view/KWPracticeViewUtil.h"
#include "ui/Hairline.h"

KWMultiSubItemReuseView::KWMultiSubItemReuseView()
    : itemLabel(new RichLabel(KWPracticeViewUtil::problemStyle))
    , selectionView(new KWPracticeAnswerSelectionView)
{
    KW_NAME_VIEWS(itemLabel, selectionView);
    column(contentView, {.margins = {theme::margin, 12, theme::margin, 0}},
           {itemLabel, gap(12), hairline(), gap(15), selectionView});
}

void KWMultiSubItemReuseView::renderWithStem(const ProblemItems& stem, const ProblemOptions& options, ProblemType type)
{
    itemLabel->setText(KWPracticeViewUtil::layoutContent(stem));
    selectionView->renderViewWithOptions(options, type == ProblemType::MultipleChoice);
}
