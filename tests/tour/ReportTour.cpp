/*
 * Pictures the report list, the reports, the study guide and the weak knowledge points, with full
 * data, with ranks hidden and with failing or empty answers. Faults are laid on the service before
 * the screen that meets them is opened, and stored exams are refreshed or removed the same way, so
 * the order of the steps decides what a picture shows.
 */
#include "Tour.h"

#include "report/view/KWAnalyticReportListViewController.h"
#include "report/view/KWAnalyticReportViewController.h"
#include "report/view/KWStudyGuideViewController.h"
#include "report/view/KWWeakKnowledgeViewController.h"
#include "score/model/KWScoreRankService.h"

using ReportScreen = KWAnalyticReportViewController;

TEST_F(Tour, Reports)
{
    launchSignedIn();
    gui::clickText("分析报告");
    picture<KWAnalyticReportListViewController>();

    gui::clickText("全科");
    picture<ReportScreen>();
    gui::clickText("数学", gui::find("segmentedControl"));
    picture<ReportScreen>("subject");
    gui::click("rightButton");
    picture<ReportScreen>("later-exams");
    gui::click("leftMedalImageView");
    pictureWindow("KWAnalyticReportViewController", "medals");
    confirmAlert();

    // The last stored exam counts as the first one held, so this picture relies on the list
    // running from the newest exam to the oldest.
    open(new ReportScreen(KWScoreRankService::fetchAllExamInfo().last()));
    picture<ReportScreen>("first-exam");
    gui::clickText("英语", gui::find("segmentedControl"));
    picture<ReportScreen>("first-exam-subject");
}

TEST_F(Tour, ReportOfASchoolThatHidesRanks)
{
    launchSignedIn();
    switchToChild(1);
    // Comes after the switch, so that the stored exams are those of the child now chosen, and
    // `settle` lets the refresh finish before the report opens.
    KWScoreRankService::refreshStoredExams();
    settle();
    open(new ReportScreen(ForJump()));
    gui::waitForText("年级排名 已隐藏");
    picture<ReportScreen>("hidden-ranks");
    gui::clickText("数学", gui::find("segmentedControl"));
    picture<ReportScreen>("hidden-ranks-subject");
}

TEST_F(Tour, ReportsWithoutData)
{
    launchSignedIn();
    // The request is held back so that the loading state can be pictured. `release` then lets it
    // fail, which brings the offline state.
    service.once("/v1/analysis/deep-report").drop().hang();
    service.always("/v1/analysis/question-stat").drop();
    open(new ReportScreen(ForJump()));
    picture<ReportScreen>("loading");
    service.release();
    picture<ReportScreen>("offline");
    gui::clickText("语文", gui::find("segmentedControl"));
    picture<ReportScreen>("offline-subject");

    KWScoreRankService::removeStoredExams();
    open(new ReportScreen(ForJump()));
    picture<ReportScreen>("empty");
    open(new KWAnalyticReportListViewController);
    picture<KWAnalyticReportListViewController>("empty");
}

TEST_F(Tour, StudyGuide)
{
    launchSignedIn();
    // Three visits follow: without a network, with a network but the faults still in force, and
    // after `clearFaults`. Each leaves by `goBack`, since the entry to the guide is clicked anew.
    center().networkState = NetworkState::NotReachable;
    service.always("/v1/analysis/list").drop();
    service.always("/mapi/v1/wrong-info").answerData(QJsonArray());
    gui::clickText("学习指导");
    picture<KWStudyGuideViewController>("offline");
    goBack();

    center().networkState = NetworkState::WiFi;
    gui::clickText("学习指导");
    gui::clickText("试题解析");
    picture<KWStudyGuideViewController>("empty");
    goBack();

    service.clearFaults();
    gui::clickText("学习指导");
    picture<KWStudyGuideViewController>();
    gui::clickText("试题解析");
    picture<KWStudyGuideViewController>("exams");
}

TEST_F(Tour, WeakKnowledgePoints)
{
    launchSignedIn();
    // Built from JSON without the service, to have a long name beside short ones and chances of
    // two decimals, three decimals and exactly 1.
    open(new KWWeakKnowledgeViewController(KWKnowledgePointModel::listFromJson(json(R"([
        {"subject": "数学", "name": "平面向量", "chance": 0.85, "score": 4.2},
        {"subject": "数学", "name": "直线与圆锥曲线的位置关系及其综合应用", "chance": 0.625, "score": 7.5},
        {"subject": "数学", "name": "三角恒等变换", "chance": 1, "score": 10}])"))));
    picture<KWWeakKnowledgeViewController>();
}
