/*
 * Drives the study guide through the running app against a scripted service. The guide has two
 * pages, the wrong-question folders and the analysed exams, and each is filled by its own request.
 * The tests script the replies before they open or refresh the guide, because both lists are
 * requested at that moment. Replies can be held back and released later, which lets a test look at
 * the pages in between.
 */
#include "support/gui/AppTest.h"

#include "account/view/KWMineBindingTelephoneNumberViewController.h"
#include "account/view/KWMineRegisterBindingStudentViewController.h"
#include "app/KWNotifications.h"
#include "platform/NotificationCenter.h"
#include "question/view/KWQuestionListViewController.h"
#include "report/view/KWStudyGuideViewController.h"
#include "ui/SegmentedControl.h"
#include "wrongbook/view/KWPDFHistoryViewController.h"

#include <QJsonArray>

using namespace testing;

namespace {

// Fills qaExamTableView, the second page.
constexpr auto analysedExams = "/v1/analysis/list";
// Fills wqCollectionView, the page shown first.
constexpr auto folders = "/mapi/v1/wrong-info";

class StudyGuide : public AppTest {
protected:
    void SetUp() override { launchSignedIn(); }

    // Fits only where the guide stays on top. When a refused list brings up a binding screen, the
    // test has to click the entry itself.
    KWStudyGuideViewController* openGuide()
    {
        gui::clickText("学习指导");
        return top<KWStudyGuideViewController>();
    }
};

} // namespace

// The exams arrive oldest first and are listed newest first, and the subjects of the newest are on
// view without a click.
TEST_F(StudyGuide, TurnsItsPagesAndOpensWhatTheyList)
{
    service.once(analysedExams)
        .answerData(json(R"([
        {"examId": "1", "type": 1, "time": "2016-04-20 09:00", "subjects": []},
        {"examId": "2", "type": 3, "time": "2016-05-20 09:00", "subjects": [
            {"subject": "数学", "paperId": "22", "realScore": 96}, {"subject": "英语", "paperId": "23", "realScore": 72.1}]}])")
                        .value());
    Button* history = openGuide()->rightBarButton();
    // Starts after the guide has opened, so that only the clicks made from here on are recorded.
    const LogRecorder log;
    EXPECT_THAT(gui::pictures(gui::find("wqCollectionView")), Contains("mistake_icon_shuxue_normal"));
    gui::click(history);
    top<KWPDFHistoryViewController>();
    goBack();

    gui::clickText("试题解析");
    QWidget* exams = gui::find("qaExamTableView");
    // The history button belongs to the folders page: it is hidden beside the exams and comes back
    // with the first page.
    EXPECT_TRUE(history->isHidden());
    EXPECT_THAT(gui::texts(exams),
                ElementsAre("月考 2016-05-20", "数学", "96分", "英语", "72.1分", "期中考试 2016-04-20"));
    gui::clickText("月考 2016-05-20");
    gui::clickText("英语", exams);
    EXPECT_EQ(top<KWQuestionListViewController>()->title(), "英语试题解析");
    goBack();

    // Dragging to the right turns back to the first page. Unlike a click on 试题解析 it adds no
    // click_study_direction event, so the list below has two entries.
    gui::drag(exams, {300, 0});
    EXPECT_EQ(gui::find<SegmentedControl>("segControl")->selectedIndex(), 0);
    EXPECT_TRUE(history->isVisible());
    EXPECT_THAT(log.events().filter("click_study_direction"),
                ElementsAre("click_study_direction_errors_collection_single_export_history",
                            "click_study_direction_analysis_questions"));
    // Neither turning the pages nor coming back from another screen asks for the folders again.
    EXPECT_EQ(service.requests(folders).size(), 1);
}

// The notice depends on stored exams, not on the network alone. The first visit has none and shows
// it until the held exam list arrives. On the second visit every request is dropped, but the exams
// stored by the first are listed instead.
TEST_F(StudyGuide, SaysThatThereIsNoNetworkOnlyWhileNoExamIsStored)
{
    center().networkState = NetworkState::NotReachable;
    service.once(analysedExams).hang();
    service.once(folders).drop();
    openGuide();
    EXPECT_EQ(toasts.take(), "请检查网络");
    EXPECT_EQ(gui::findAll("noWifiView").size(), 1);

    // The request must have reached the service before its reply can be released.
    waitUntilHeld(analysedExams);
    deliverHeld(analysedExams);
    EXPECT_FALSE(gui::isShown("noWifiView"));

    goBack();
    service.always("/*path").drop();
    openGuide();
    EXPECT_FALSE(gui::isShown("noWifiView"));
    EXPECT_THAT(gui::texts(gui::find("qaExamTableView")), Contains("期中考试 2026-11-10"));
}

// Both lists are refused with the same code, yet a single binding screen may follow, and the code
// chooses which one.
TEST_F(StudyGuide, LeadsToOneBindingScreenForEachRefresh)
{
    const auto refuse = [this](int code) {
        service.once(analysedExams).failWith(code);
        service.once(folders).failWith(code);
    };
    const auto refresh = [] { NotificationCenter::post(KWNotification::scoreBindingFinished); };

    refuse(KWReplyCode::noChildBound);
    gui::clickText("学习指导");
    top<KWMineRegisterBindingStudentViewController>();
    goBack();
    // One step back reaches the guide, so no second binding screen lay beneath the first.
    top<KWStudyGuideViewController>();

    refuse(KWReplyCode::noPhoneBound);
    refresh();
    auto* binding = top<KWMineBindingTelephoneNumberViewController>();
    EXPECT_EQ(routes().identify(stack()->viewControllerBelow(binding)), Routes::Screen::StudyGuide);
    // Two refreshes with two refusals each leave two messages, not four.
    EXPECT_EQ(toasts.texts().size(), 2);

    // Forgets the earlier requests, so that the check below counts this refresh alone. The guide
    // reloads each list once even while the binding screen covers it.
    service.clearRequests();
    refresh();
    settle();
    EXPECT_THAT(requestedPaths(), UnorderedElementsAre(analysedExams, folders));
}

// An empty page may mean that its reply is still on the way. The zero counts and the notice of
// each page therefore wait for that page's own list, whatever the other has received.
TEST_F(StudyGuide, EachPageSaysThatItHasNothingOnlyOnceItsListHasCome)
{
    // Reads both pages at once, whichever of them is in front.
    const auto pages = [] {
        gui::settle();
        return std::pair(gui::texts(gui::find("wqCollectionView")), gui::texts(gui::find("qaExamTableView")));
    };
    const QStringList tips{"考试场次", "已考科目", "所有错题"};
    const QString slogan = "高考状元都在用的学习秘籍";
    service.once(analysedExams).answerData(QJsonArray()).hang();
    service.once(folders).answerData(QJsonArray()).hang();
    openGuide();
    waitUntilHeld(analysedExams);
    waitUntilHeld(folders);
    EXPECT_FALSE(gui::isLoading());
    EXPECT_EQ(pages(), std::pair(tips + QStringList{"8", slogan}, QStringList()));

    deliverHeld(folders);
    const QStringList noFolders = tips + QStringList{"8", "0", "0", slogan, "还没有参加过考试，无错题信息"};
    EXPECT_EQ(pages(), std::pair(noFolders, QStringList()));
    deliverHeld(analysedExams);
    EXPECT_EQ(pages(), std::pair(noFolders, QStringList{"还未发布成绩，考试后可在此处查看"}));
    goBack();

    // What is stored shows as it is while the lists are refreshed.
    openGuide();
    const auto stored = pages();
    // Without these two checks the comparison at the end would also hold for two empty pages.
    ASSERT_THAT(stored.first, Contains("数学"));
    ASSERT_THAT(stored.second, Not(IsEmpty()));
    goBack();
    // With both replies held, whatever the pages show can only come from storage.
    service.once(analysedExams).hang();
    service.once(folders).hang();
    openGuide();
    waitUntilHeld(analysedExams);
    waitUntilHeld(folders);
    EXPECT_EQ(pages(), stored);
}
