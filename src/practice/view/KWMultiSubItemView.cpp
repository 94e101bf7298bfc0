#include "practice/view/KWMultiSubItemView.h"

#include "practice/view/KWMultiSubItemReuseView.h"
#include "ui/Theme.h"

KWMultiSubItemView::KWMultiSubItemView(const KWPracticeProblemViewModel& problem)
    : View(theme::panel)
    , swipeView(new Pager)
{
    KW_NAME_VIEWS(swipeView);
    QWidgetList pages;
    for (qsizetype block = 0; block < problem.subStems.size(); ++block) {
        auto* page = new KWMultiSubItemReuseView;
        page->renderWithStem(problem.subStems[block], problem.subOptions[block], problem.typeOfBlock(block));
        pages.append(page);
    }
    swipeView->setPages(pages);
    swipeView->setScrollEnabled(false);
    setTopLineWithColor(theme::separator, 1);
    fill(this, swipeView);
}
