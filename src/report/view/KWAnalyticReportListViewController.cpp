#include "report/view/KWAnalyticReportListViewController.h"

#include "platform/Format.h"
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
    examArr = KWScoreRankService::fetchAllExamInfo();
    reportListView->rendenrView(examArr, KWExamModel::count(), KWSubjectScoreModel::count());
}

void KWAnalyticReportListViewController::didPressStackButtonWithIndex(int exam, int report)
{
    push(new KWAnalyticReportViewController(examArr.value(exam), report));
}
