/*
 * Visits the screens behind the improve tab: key points, self-practice, tutoring and the practice
 * record. The fixture signs in and selects the tab before each test body, so every test starts at
 * the tab's first screen. Both kinds of practice share one walk, which checks the position in the
 * analysis besides taking pictures. Empty and failed states come from changing the demo service's
 * replies or removing stored exams in the middle of a test.
 */
#include "app/KWNotifications.h"
#include "improve/view/KWImproveImportantViewController.h"
#include "improve/view/KWImproveViewController.h"
#include "platform/NotificationCenter.h"
#include "practice/model/KWPracticeService.h"
#include "practice/view/KWCorrectResultView.h"
#include "practice/view/KWPracticeAnalysisViewController.h"
#include "practice/view/KWPracticeHistoryNavViewController.h"
#include "practice/view/KWPracticeInfoViewController.h"
#include "practice/view/KWPracticeListViewController.h"
#include "practice/view/KWPracticeReportViewController.h"
#include "practice/view/KWTutorListViewController.h"
#include "report/view/KWWeakKnowledgeViewController.h"
#include "score/model/KWScoreRankService.h"
#include "tour/Tour.h"
#include "ui/KWToast.h"

#include <QJsonArray>

namespace {

class ImproveTour : public Tour {
protected:
    ImproveTour()
    {
        launchSignedIn();
        selectTab(Routes::Tab::Improve);
    }

    /// From the tab's row of that title to every screen behind it, and back.
    template<class List>
    void walkThrough(const QString& title, const QString& endpoint, const QString& state)
    {
        // The tab must be at its first screen here, since the title is a row on it.
        gui::clickText(title);
        picture<List>();
        gui::clickText("预览");
        picture<KWPracticeInfoViewController>(state);
        goBack();

        gui::clickText("查看报告");
        picture<KWPracticeReportViewController>(state);
        EXPECT_TRUE(gui::showsText(title + "－数学"));
        gui::clickText("全部解析");
        EXPECT_EQ(position(), "1/15");
        goBack();
        gui::clickText("错题解析");
        // The part after the slash is the number of questions listed: "1/4" gives 4. It must lie
        // between 1 and 14, which shows that the wrong answers were picked out of the 15.
        const int wrongCount = position().section('/', 1).toInt();
        EXPECT_TRUE(wrongCount > 0 && wrongCount < 15) << wrongCount;
        goBack();
        // The search is limited to the result view, as a bare "7" may also stand elsewhere in the
        // report. The number opens the analysis of all questions at that one.
        gui::clickText("7", gui::find<KWCorrectResultView>());
        EXPECT_EQ(position(), "7/15");
        picture<KWPracticeAnalysisViewController>(state);
        stack()->popToRootViewController();

        // The list is empty from here on, for this endpoint only. The row is opened again from the
        // first screen, so that a new list asks for it.
        service.always(endpoint).answerData(QJsonArray());
        gui::clickText(title);
        picture<List>("empty");
        gui::clickText("可查看样例报告");
        picture<KWPracticeReportViewController>(state + "-sample");
        EXPECT_TRUE(gui::showsText(title + "－数学"));
    }

    // Where the analysis stands, as "7/15". The analysis screen must be on top, since the label is
    // looked up inside it.
    QString position() { return gui::textOf(gui::find("indexLabel", top<KWPracticeAnalysisViewController>())); }
};

} // namespace

TEST_F(ImproveTour, KeyPoints)
{
    picture<KWImproveViewController>();
    gui::clickText("详情");
    picture<KWImproveImportantViewController>();
    gui::clickText("帮助");
    picture<KWImproveImportantViewController>("help");
    confirmAlert();
    gui::click("subjectLabel");
    picture<KWWeakKnowledgeViewController>("from-key-points");

    // Removed while a deeper screen is still open, so that the tab's first screen comes back to
    // find no exam.
    KWScoreRankService::removeStoredExams();
    stack()->popToRootViewController();
    picture<KWImproveViewController>("no-exam");
    // The account keeps its own list of subjects. It is emptied as well, so that the newly opened
    // screen has neither exams nor subjects to go by.
    account().weakKnowledgePointSubjects.clear();
    open(new KWImproveImportantViewController);
    picture<KWImproveImportantViewController>("no-exam");
}

TEST_F(ImproveTour, KeyPointsThatFailedToCome)
{
    // Stored exams would give the screen something to show without the service, so they go before
    // the replies are dropped. Changing tabs and coming to the foreground then give it occasion to
    // ask again.
    KWScoreRankService::removeStoredExams();
    service.always("").drop();
    selectTab(Routes::Tab::Child);
    selectTab(Routes::Tab::Improve);
    NotificationCenter::post(KWNotification::willEnterForeground);
    // The button is looked up only to make sure that the failure is on show before the picture.
    gui::find("retryButton", top<KWImproveViewController>());
    picture<KWImproveViewController>("failed");
}

TEST_F(ImproveTour, SelfPractice)
{
    walkThrough<KWPracticeListViewController>("自主练习", "/v1/practices/specifics/list", "self-practice");
}

TEST_F(ImproveTour, Tutoring)
{
    walkThrough<KWTutorListViewController>("老师辅导", "/v1/practices/mentorings/list", "tutoring");

    // The walk ends on the sample report, two screens away from the row that is clicked next.
    stack()->popToRootViewController();
    service.always("/v1/practices/mentorings/list").failWith(777);
    gui::clickText("老师辅导");
    gui::waitForText("服务器吓cry了！呆会儿试试吧", top<KWTutorListViewController>());
    // The failure also brings a toast, which would otherwise be in the picture.
    ASSERT_TRUE(waitUntil([] { return !gui::isShown<KWToast>(); }));
    picture<KWTutorListViewController>("failed");
}

TEST_F(ImproveTour, GuidesAndRecord)
{
    top<KWImproveViewController>()->showGuideAction();
    picture<KWImproveViewController>("guide");
    gui::click("guidePicture");
    // The click on the guide's picture has opened the practice list, which is therefore on top
    // now.
    top<KWPracticeListViewController>()->showGuideAction();
    picture<KWPracticeListViewController>("guide");
    gui::click("guidePicture");

    // The example has to be given a practice in focus, here one in maths at the present time,
    // before the record is built from it.
    KWPracticeViewModel run = KWPracticeService::getExampleViewModel(PracticeType::SelfPractice);
    run.setFocusPracticeModel({.time = QDateTime::currentMSecsSinceEpoch(), .subject = "数学"});
    open(new KWPracticeHistoryNavViewController(run));
    picture<KWPracticeHistoryNavViewController>();
}
