#include "practice/view/KWCorrectedRunViewController.h"

#include "platform/NotificationCenter.h"
#include "practice/view/KWCorrectResultView.h"
#include "practice/view/KWPracticeAnalysisViewController.h"
#include "practice/view/KWProblemCollectionView.h"
#include "ui/Hairline.h"

namespace {

constexpr int buttonHeight = 50;

} // namespace

KWCorrectedRunViewController::KWCorrectedRunViewController(const QString& title, const KWPracticeViewModel& run,
                                                           KWButton::Style buttonStyle)
    : KWViewController(title)
    , viewModel(run)
    , correctResultView(new KWCorrectResultView)
    , errorAnalyseButton(new KWButton(buttonStyle, "错题解析"))
    , totalAnalyseButton(new KWButton(buttonStyle, "全部解析"))
{
    KW_NAME_VIEWS(correctResultView, errorAnalyseButton, totalAnalyseButton);
    errorAnalyseButton->setFixedHeight(buttonHeight);
    totalAnalyseButton->setFixedHeight(buttonHeight);
    onTap(errorAnalyseButton, [this] { errorAnalyseButtonAction(); });
    onTap(totalAnalyseButton, [this] { totalAnalyseButtonAction(); });
}

void KWCorrectedRunViewController::setPage(LayoutItem page)
{
    View* saparateLine = verticalHairline(theme::withAlpha(theme::accentDark, 0.5));
    KW_NAME_VIEWS(saparateLine);
    column(contentView,
           {flex(std::move(page)), row({.justify = Align::Fill}, {errorAnalyseButton, totalAnalyseButton})});
    pin(contentView, withHeight(saparateLine, buttonHeight), {.bottom = 0});
}

void KWCorrectedRunViewController::errorAnalyseButtonAction()
{
    auto* analysis = new KWPracticeAnalysisViewController(viewModel);
    analysis->setShowOnlyWrongItem(true);
    push(analysis);
}

void KWCorrectedRunViewController::totalAnalyseButtonAction()
{
    push(new KWPracticeAnalysisViewController(viewModel));
}

void KWCorrectedRunViewController::viewDidLoad()
{
    correctResultView->renderWithViewModel(viewModel);
}

void KWCorrectedRunViewController::viewDidAppear()
{
    disconnect(problemTaps);
    problemTaps = NotificationCenter::observe(KWProblemCollectionCellSelectKey, this,
                                              &KWCorrectedRunViewController::problemCellDidSelectWithNotification);
}

void KWCorrectedRunViewController::viewDidDisappear()
{
    disconnect(problemTaps);
}

void KWCorrectedRunViewController::problemCellDidSelectWithNotification(const Json& index)
{
    auto* analysis = new KWPracticeAnalysisViewController(viewModel);
    analysis->setSelectItemIdex(int(index.integer().value_or(0)));
    push(analysis);
}
