/*
 * Checks that notifications, buttons in web pages and links lead to the right screens, and
 * pictures the web pages on the way. `WaysIn` adds two helpers to `Tour`: `launchedBy` starts the
 * application with a notification, and `bridged` clicks inside a web page. Both look at the stack
 * of screens as well as at the top one, so a screen that arrives in the wrong place fails too.
 * Elsewhere a bare `top` call is the check itself, as it fails unless that class is on top.
 */
#include "Tour.h"

#include "account/view/KWChildsViewController.h"
#include "improve/view/KWImproveImportantViewController.h"
#include "me/view/KWAboutViewController.h"
#include "me/view/KWNoticeCenterViewController.h"
#include "me/view/KWShareAlertView.h"
#include "me/view/KWTeacherInfoViewController.h"
#include "platform/Format.h"
#include "practice/view/KWPracticeListViewController.h"
#include "practice/view/KWPracticeReportViewController.h"
#include "practice/view/KWTutorListViewController.h"
#include "report/view/KWWeakKnowledgeViewController.h"
#include "score/model/KWScoreRankService.h"
#include "score/view/KWRankOtherViewController.h"
#include "score/view/KWScoreQueryDetailViewController.h"
#include "support/gui/Web.h"
#include "ui/web/KWBannerViewController.h"
#include "ui/web/KWWebViewController.h"
#include "wrongbook/view/KWWQCollectionView.h"
#include "wrongbook/view/KWWrongQuestionListViewController.h"

using namespace testing;

namespace {

/// Reaches the screens that no button of the application opens first: those of a tapped notification, of the page
/// bridge and of the web pages that screens link to.
class WaysIn : public Tour {
protected:
    /// Starts the application as a tap on the notification does and expects its screen on the child's tab, alone
    /// above the home page.
    template<class Screen>
    Screen* launchedBy(const Json& notification)
    {
        // Starts from another tab, so that ending up on the child's tab is the work of the
        // notification and not left over from before.
        routes().selectTab(Routes::Tab::Me);
        launch(notification);
        // Two are the home page and the screen of the notification. More would mean that something
        // else was opened or left in between.
        EXPECT_THAT(stack()->viewControllers(), SizeIs(2)) << notification.serialized().toStdString();
        return top<Screen>();
    }

    /// Clicks a button of the page and expects the screen that it asks for on top of the page.
    template<class Screen>
    Screen* bridged(KWWebViewController* page, const QString& action)
    {
        // The action is put into an attribute selector: aimPractice becomes
        // [data-action="aimPractice"].
        web::click(page->webView, format::fill(R"([data-action="%@"])", action));
        auto* screen = top<Screen>();
        // Reads the second screen from the top: with home, page and new screen the size is 3 and
        // index 1 is the page. `value` gives null for an index out of range, so a stack that is
        // too short fails the comparison instead of crashing.
        EXPECT_EQ(stack()->viewControllers().value(stack()->viewControllers().size() - 2), page)
            << action.toStdString();
        return screen;
    }
};

TEST_F(WaysIn, Notifications)
{
    launchSignedIn();
    // An exam other than the newest, if there are several, so that waiting for its name below
    // shows that the id in the notification was followed.
    const KWExamModel firstExam = KWScoreRankService::fetchAllExamInfo().last();
    launchedBy<KWScoreQueryDetailViewController>(QJsonObject{{"mode", 11}, {"data", firstExam.examId}});
    gui::waitForText(firstExam.name, topScreen());
    launchedBy<KWRankOtherViewController>(json(R"({"mode": 3})"));
    launchedBy<KWTutorListViewController>(json(R"({"mode": 5})"));
    // The mode is a string here and a number in the others; both forms have to be understood.
    launchedBy<KWPracticeListViewController>(json(R"({"mode": "6"})"));
    launchedBy<KWNoticeCenterViewController>(json(R"({"mode": 9})"));
    launchedBy<KWAboutViewController>(json(R"({"mode": 10})"));

    const QJsonObject webPage{{"mode", 0}, {"data", service.url("/features.html")}};
    auto* page = launchedBy<KWWebViewController>(webPage);
    web::waitForText(page->webView, "X档案");
    gui::waitForText("新学期提分攻略");
    picture<KWWebViewController>();
}

TEST_F(WaysIn, PageBridge)
{
    launchSignedIn();
    auto* page = launchedBy<KWWebViewController>(QJsonObject{{"mode", 0}, {"data", service.url("/features.html")}});
    // The page must have loaded before its buttons can be clicked.
    web::waitForText(page->webView, "X档案");

    bridged<KWPracticeListViewController>(page, "aimPractice");
    // Back to the page each time, because `bridged` clicks in it and expects it directly below the
    // next screen.
    goBack();
    bridged<KWTutorListViewController>(page, "teacherTutor");
    goBack();
    EXPECT_EQ(bridged<KWPracticeReportViewController>(page, "aimPracticeReportExample")->title(), "练习样例报告");
    goBack();
    EXPECT_EQ(bridged<KWPracticeReportViewController>(page, "teacherTutorReportExample")->title(), "练习样例报告");
    goBack();
    bridged<KWRankOtherViewController>(page, "xArchives");
}

TEST_F(WaysIn, LinkedPages)
{
    launchSignedIn();
    gui::click("footerImageView");
    // Text inside the page is awaited through `web`, while the title that the application draws
    // around it is awaited through `gui`.
    web::waitForText(top<KWBannerViewController>()->webView, "先听，再说");
    gui::waitForText("家长课堂");
    picture<KWBannerViewController>();
    goBack();

    gui::clickText("学习指导");
    gui::clickText("试题解析");
    gui::clickText("数学");
    gui::clickText("第1题");
    gui::click("rightBarButton");
    web::waitForText(top<KWWebViewController>()->webView, "学霸答案");
    picture<KWWebViewController>("paperHelp");

    // The remaining two pages are linked from the sign-in screens, so the child has to be signed
    // out first.
    signOut();
    gui::clickText("登录问题");
    web::waitForText(top<KWWebViewController>()->webView, "如何注册");
    picture<KWWebViewController>("registerhelp");
    goBack();

    // Signs in with the sample account without a phone, which leads to the screen that has the
    // button clicked next.
    signInByClicks(demo::sample::withoutPhone);
    gui::click("findValidatorButton");
    web::waitForText(top<KWWebViewController>()->webView, "请依次检查");
    picture<KWWebViewController>("withoutIC");
}

TEST_F(WaysIn, ScreensBehindButtons)
{
    launchSignedIn();
    gui::clickText("更多考试动态");
    gui::clickText("查看成绩单");
    gui::click(top<KWScoreQueryDetailViewController>()->rightBarButton());
    gui::find<KWShareAlertView>();
    gui::clickText("取消");
    // Searched for inside the comment, as other parts of the transcript may have a label of the
    // same name.
    gui::click("nameLabel", gui::find("commentView"));
    top<KWTeacherInfoViewController>();
    stack()->popToRootViewController();
    settle();

    gui::clickText("学习指导");
    // Confined to the collection of wrong questions, because the subject's name may appear
    // elsewhere on the guide.
    gui::clickText("数学", gui::find<KWWQCollectionView>());
    EXPECT_EQ(top<KWWrongQuestionListViewController>()->title(), "数学错题本");
    stack()->popToRootViewController();
    settle();

    routes().selectTab(Routes::Tab::Improve);
    gui::clickText("详情");
    top<KWImproveImportantViewController>();
    gui::click("subjectLabel");
    top<KWWeakKnowledgeViewController>();

    routes().selectTab(Routes::Tab::Me);
    gui::clickText("添加/切换");
    top<KWChildsViewController>();
}

} // namespace
