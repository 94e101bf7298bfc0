/*
 * Puts a strip and a title above the report's progress block and leaves a gap below it. Rendering
 * passes the view model straight on to that block.
 */
#include "improve/view/KWImproveProgressView.h"

#include "improve/view/ImproveLook.h"
#include "score/view/FiguresSection.h"

KWImproveProgressView::KWImproveProgressView()
    : progressView(new KWQAReportProgressView)
{
    View* topGrayView = improveLook::grayStrip(theme::border);
    View* sectionView = improveLook::sectionBar("有没有取得进步");
    auto* bottomGrayView = new View(theme::background);
    KW_NAME_VIEWS(topGrayView, sectionView, progressView, bottomGrayView);
    // Takes the block together with the strip and title that stand above it, as the header does
    // for its figures.
    new FiguresSection(progressView, {topGrayView, sectionView});
    column(this, {topGrayView, sectionView, progressView, withHeight(bottomGrayView, 20)});
}

void KWImproveProgressView::renderWithViewModel(const KWImproveImportantViewModel& viewModel)
{
    progressView->renderViewWithImproveViewModel(viewModel);
}
