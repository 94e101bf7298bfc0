/*
 * Shows the stored exams and opens the report screen for the one pressed. Each appearance reads
 * the store afresh, and the service is asked only when the store is empty. Both outcomes of a
 * request end by reading the store again, so the list shows what is stored and not what the reply
 * carried.
 */
#include "report/view/KWAnalyticReportListViewController.h"

#include "net/KWNetWorkError.h"
#include "platform/Format.h"
#include "platform/Lifetime.h"
#include "report/view/KWAnalyticReportViewController.h"
#include "report/view/KWQAReportListView.h"
#include "score/model/KWScoreRankService.h"
#include "score/model/ScoreSheet.h"
#include "ui/KWNavigationController.h"

KWAnalyticReportListViewController::KWAnalyticReportListViewController()
    : KWViewController(format::fill("%@的分析报告", scoreSheet::childName()))
    , reportListView(new KWQAReportListView)
{
    KW_NAME_VIEWS(reportListView);
    fill(contentView, reportListView);
    connect(reportListView, &KWQAReportListView::didPressStackButtonWithIndex, this,
            &KWAnalyticReportListViewController::didPressStackButtonWithIndex);
}

void KWAnalyticReportListViewController::viewDidLoad()
{
    if (KWNavigationController* stack = navigationController())
        stack->isBackGestureEnabled = false;
}

void KWAnalyticReportListViewController::viewWillAppear()
{
    showStoredExams();
    // Without a stored exam the list asks for them, so that it says there is none only once the service has said so.
    if (examArr.isEmpty())
        loadExams();
}

void KWAnalyticReportListViewController::showStoredExams()
{
    examArr = KWScoreRankService::fetchAllExamInfo();
    // The view reports a press by position, so examArr must stay the very list it was given.
    reportListView->rendenrView(examArr, KWExamModel::count(), KWSubjectScoreModel::count());
}

void KWAnalyticReportListViewController::loadExams()
{
    const auto loaded = [this] {
        endLoading();
        showStoredExams();
    };
    const auto failed = [this](const KWNetWorkError& error) {
        // That the service has no exams is an answer and not a failure, so it ends the loading
        // normally. Other errors hand over a callback that loads again.
        if (error.errorCode == KWReplyCode::noData)
            endLoading();
        else
            failLoadingView(error.localizedDescription(), whileAlive(this, [this] { loadExams(); }));
        showStoredExams();
    };
    beginLoading();
    KWScoreRankService::getExamInfosAsyncWithSuccess(whileAlive(this, loaded), whileAlive(this, failed));
}

void KWAnalyticReportListViewController::didPressStackButtonWithIndex(int exam, int report)
{
    // An exam position out of range yields a default exam instead of failing. The second number is
    // the segment to open first.
    push(new KWAnalyticReportViewController(examArr.value(exam), report));
}
