/*
 * Stacks five titled cards on one report page and fills them in two passes. The first pass draws
 * the page title, the progress card and the contribution radar. The second repeats the first and
 * then fills the conclusion, the exam information, the score bands and the contribution bars. Both
 * take the whole view model and hand it on to the cards, so no exam data is kept here.
 */
#include "report/view/KWQAAllReportView.h"

#include "report/model/KWQAAllReportViewModel.h"
#include "report/view/KWQAReportConclusionView.h"
#include "report/view/KWQAReportContributionView.h"
#include "report/view/KWQAReportLevelView.h"
#include "report/view/KWQAReportProgressView.h"
#include "report/view/KWQAReportSubjectInfoView.h"
#include "report/view/KWQAReportTitleView.h"

KWQAAllReportView::KWQAAllReportView()
    : conclusionView(new KWQAReportConclusionView)
    , subjectInfoView(new KWQAReportSubjectInfoView)
    , levelView(new KWQAReportLevelView)
    , progressView(new KWQAReportProgressView)
    , progressTitleImageView(imageView("analyze_title_progress"))
    , contributionView(new KWQAReportContributionView)
{
    KW_NAME_VIEWS(conclusionView, subjectInfoView, levelView, progressView, contributionView, progressTitleImageView);
    setCards(52, {titled(imageView("analyze_title_summary"), conclusionView),
                  titled(imageView("analyze_title_examInfo"), subjectInfoView),
                  titled(imageView("analyze_title_level"), levelView), titled(progressTitleImageView, progressView),
                  titled(imageView("analyze_title_science"), contributionView)});
}

void KWQAAllReportView::renderViewWithViewModel(const KWQAAllReportViewModel& viewModel)
{
    titleView->renderViewWithTitle(viewModel.name);
    progressView->renderViewWithViewModel(viewModel);
    contributionView->renderViewWithViewModel(viewModel);
}

// The contribution card is reached twice, once for its radar through the render call and once for
// its bars, since each of its methods draws a different half. An earlier render is not required,
// as the first pass runs in here.
void KWQAAllReportView::updateWithViewModel(const KWQAAllReportViewModel& viewModel)
{
    // The school's answer may have changed what the first part may show.
    renderViewWithViewModel(viewModel);
    conclusionView->updateViewWithViewModel(viewModel);
    subjectInfoView->renderViewWithViewModel(viewModel);
    levelView->renderViewWithViewModel(viewModel);
    contributionView->updateViewWithViewModel(viewModel);
}
