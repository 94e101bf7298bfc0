/*
 * Stacks the score, the result card, the knowledge points and the results in one scrolling page,
 * filled from the inherited `viewModel`. The constructor only builds the views; viewDidLoad() lets
 * the base class go first and then fills the parts added here. Both analysis buttons log an event
 * and leave the rest to the base class. The example report is this same screen with a prepared run
 * and another title.
 */
#include "practice/view/KWPracticeReportViewController.h"

#include "platform/Analytics.h"
#include "platform/Format.h"
#include "practice/model/KWPracticeService.h"
#include "practice/model/MadeUpRuns.h"
#include "practice/view/KWCorrectResultView.h"
#include "practice/view/KWKnowledgePointReportView.h"
#include "practice/view/KWPracticeResultView.h"
#include "ui/RichLabel.h"
#include "ui/ScrollView.h"

#include <numeric>

KWPracticeReportViewController::KWPracticeReportViewController(const KWPracticeViewModel& run)
    : KWCorrectedRunViewController("练习报告", run, KWButton::Style::Bar)
    , scoreLabel(new RichLabel({.size = 18, .alignment = Qt::AlignHCenter}))
    , knowledgePointView(new KWKnowledgePointReportView)
    , practiceResultView(new KWPracticeResultView)
{
    scoreLabel->setBackgroundColor(theme::white);
    scoreLabel->setBottomLineWithColor(theme::separator);
    ScrollView* contentScorllView =
        scrolling(column({.margins = {0, 0, 0, 20}, .spacing = 9},
                         {withHeight(scoreLabel, 77), correctResultView, knowledgePointView, practiceResultView}));
    KW_NAME_VIEWS(contentScorllView, scoreLabel, knowledgePointView, practiceResultView);
    setPage(contentScorllView);
}

KWPracticeReportViewController* KWPracticeReportViewController::asExampleWithPracticeType(PracticeType type)
{
    // Created without a parent and handed to the caller.
    auto* report = new KWPracticeReportViewController(KWPracticeService::getExampleViewModel(type));
    report->setTitle("练习样例报告");
    return report;
}

void KWPracticeReportViewController::setupTestData()
{
    // Has an effect only before viewDidLoad(), which reads the model once and does not watch it.
    viewModel = madeUpRun::forReport(viewModel.praticeType());
}

void KWPracticeReportViewController::viewDidLoad()
{
    KWCorrectedRunViewController::viewDidLoad();
    const QList<float> points = viewModel.problemScoreArr();
    // The start value makes the sum a float: from an int 0, points of 2.5 and 2.5 would add up to
    // 4. A run without points scores 0.0.
    renderScoreLabelWithScore(std::accumulate(points.begin(), points.end(), 0.0f));
    knowledgePointView->renderWithViewModel(viewModel);
    practiceResultView->renderWithViewModel(viewModel);
}

void KWPracticeReportViewController::errorAnalyseButtonAction()
{
    // The event is logged before the base class acts, and its name depends on the type of the run.
    analytics::event(isTutoring() ? "click_tt_exercises_report_wrong" : "click_PP_exercises_report_wrong");
    KWCorrectedRunViewController::errorAnalyseButtonAction();
}

void KWPracticeReportViewController::totalAnalyseButtonAction()
{
    analytics::event(isTutoring() ? "click_tt_exercises_report_all" : "click_PP_exercises_report_all");
    KWCorrectedRunViewController::totalAnalyseButtonAction();
}

void KWPracticeReportViewController::renderScoreLabelWithScore(double score)
{
    // The score is rounded to one decimal, so 7.96 reads 8.0, and the blanks around it set it off
    // from the plain text on both sides.
    scoreLabel->setText(RichText()
                            .text(format::fill("%@－%@", viewModel.praticeTypeString(), viewModel.subjectName()))
                            .text(format::fill(" %.1f ", score), theme::accent, 17)
                            .text("分"));
}
