/*
 * Drives the improve tab and its key points screen by clicks and notifications, with the demo
 * service answering, and reads back what the labels show. The main fixture signs in, sets a fixed
 * reply for the weak points, stores three exams and then selects the tab, so the expected texts
 * can be worked out by hand. Tests replace the next reply, make it fail or hold it back, and
 * compare the summary labels before and after. A second fixture uses the service's own data to
 * check that two screens show one sum.
 */
#include "app/KWNotifications.h"
#include "improve/view/KWImproveImportantViewController.h"
#include "improve/view/KWImproveViewController.h"
#include "platform/NotificationCenter.h"
#include "practice/view/KWPracticeListViewController.h"
#include "practice/view/KWTutorListViewController.h"
#include "report/model/KWKnowledgePointModel.h"
#include "report/view/KWAnalyticReportListViewController.h"
#include "report/view/KWWeakKnowledgeViewController.h"
#include "score/model/KWScoreRankService.h"
#include "support/gui/AppTest.h"
#include "ui/KWGuideView.h"
#include "ui/charts/BarChartView.h"

#include <QJsonArray>

using testing::ElementsAre;

namespace {

constexpr auto weakKnowledges = "/v1/practices/weak-knowledges";

QStringList textsOf(const QString& name)
{
    QStringList texts;
    for (const QWidget* view : gui::findAll(name))
        texts.append(gui::textOf(view));
    return texts;
}

QStringList summary()
{
    // Waits for pending work first, so labels are not read halfway through an update. Replies that
    // a test holds back stay held.
    gui::settle();
    // The order is fixed: the titles, then the left contents, then the right contents. On the tab
    // that is the number of weak points, their marks and the change of rank.
    return textsOf("leftTitleLabel") + textsOf("leftContentLabel") + textsOf("rightContentLabel");
}

// The latest exam comes first. From rank 33 in "b" to 40 in "c" is seven places, the "7名" that the
// tests expect; "a" must not enter into it.
const QList<KWExamModel> threeExams{{.examId = "c",
                                     .gradeRank = 40,
                                     .gradeDefeatPercent = 0.5,
                                     .advantageSubject = "语文",
                                     .disAdvantageSubject = "物理"},
                                    {.examId = "b", .gradeRank = 33, .gradeDefeatPercent = 0.75},
                                    {.examId = "a", .gradeRank = 90, .gradeDefeatPercent = 0.25}};

class ImproveTab : public AppTest {
protected:
    ImproveTab()
    {
        launchSignedIn();
        // The reply and the exams are put in place before the tab is selected, because a tab is
        // built, and loads, when it is first shown.
        service.always(weakKnowledges)
            .answerData(json(R"([
            {"subject": "物理", "knowledges": [{"id": 1, "name": "浮力", "score": 2.6}, {"id": 2, "score": 1.6},
                                             {"id": 3, "name": "压强", "score": 3.6}]},
            {"subject": "化学", "knowledges": []}])")
                            .value());
        QList<KWExamModel> exams = threeExams;
        EXPECT_TRUE(KWExamModel::replaceAll(exams));
        selectTab(Routes::Tab::Improve);
    }
};

} // namespace

TEST_F(ImproveTab, SumsUpTheWeakPointsAndLeadsToEachSubjects)
{
    // Physics has three points and chemistry none. Their scores are 2.6 + 1.6 + 3.6 = 7.8, shown
    // as 7 since the fraction is dropped.
    EXPECT_THAT(summary(), ElementsAre("薄弱知识点3个", "中/高考占7分", "7名"));
    EXPECT_EQ(gui::find<Label>("rightContentLabel")->textColor(), QColor(105, 193, 112));

    gui::clickText("详情");
    top<KWImproveImportantViewController>();
    EXPECT_THAT(summary(), ElementsAre("劣势学科", "物理", "语文"));
    EXPECT_THAT(textsOf("subjectLabel"), ElementsAre("物理：3个", "化学：0个"));
    // The same sum of 7.8 points as the tab's, not 2 + 1 + 3.
    EXPECT_THAT(textsOf("scoreLabel"), ElementsAre("中/高考占：7分", "中/高考占：0分"));
    // The second point has no name, so the line joins the names of the first and the third.
    gui::clickText("浮力；压强；");
    EXPECT_EQ(top<KWWeakKnowledgeViewController>()->title(), "物理薄弱知识点");
    goBack();

    gui::clickText("帮助");
    EXPECT_EQ(confirmAlert(), "薄弱知识点是根据最近3年对考生概率和题目分数考试进行统计的结果。");
    // The first series holds the previous exam's share, 0.75 as 75, and the second the latest
    // one's, 0.5 as 50.
    const ChartData bars = gui::find<BarChartView>()->data();
    EXPECT_THAT(bars.series[0].values, ElementsAre(75));
    EXPECT_THAT(bars.series[1].values, ElementsAre(50));
    gui::clickText("查看分析报告");
    top<KWAnalyticReportListViewController>();
}

TEST_F(ImproveTab, AChildWithoutExamsHasNoKeyPoints)
{
    // Set before the switch, so that the load for the second child meets the failure.
    service.always(weakKnowledges).failWith(1);
    switchToChild(1);
    EXPECT_THAT(summary(), ElementsAre("薄弱知识点暂无", "暂无", "暂无"));
    gui::clickText("详情");
    // The click brings a message and no screen: the tab is still on top afterwards.
    EXPECT_EQ(toasts.take(), "您还没有考试哦!");
    top<KWImproveViewController>();

    // Opened directly, past the check on the tab, the screen must still cope without exams and
    // keep its button disabled.
    open(new KWImproveImportantViewController);
    EXPECT_FALSE(gui::find("redButton")->isEnabled());
}

TEST_F(ImproveTab, AfterASwitchTheKeyPointsListThatChildsStoredSubjects)
{
    switchToChild(1);
    // The point without a subject gets no line. The others are counted by subject in the order in
    // which each first appears, so English comes first with two and mathematics second with one.
    QList<KWKnowledgePointModel> points{{.subject = "英语"}, {}, {.subject = "数学"}, {.subject = "英语"}};
    ASSERT_TRUE(KWKnowledgePointModel::replaceAll(points));
    open(new KWImproveImportantViewController);
    EXPECT_THAT(textsOf("subjectLabel"), ElementsAre("英语：2个", "数学：1个"));
}

TEST_F(ImproveTab, RefreshesOnSixOccasionsAndKeepsItsFiguresOnAFailure)
{
    using namespace KWNotification;
    // Forgets the requests of the launch and the first load, so the count below is that of the six
    // notifications.
    service.clearRequests();
    for (const char* name : {loginFinished, registrationFinished, willEnterForeground, childSwitched,
                             studentBoundAfterSkipping, phoneBound}) {
        NotificationCenter::post(name);
        // Each load ends before the next notification, so that every occasion must bring a request
        // of its own.
        settle();
    }
    EXPECT_EQ(service.requests(weakKnowledges).size(), 6);

    for (const int code : {1, 777}) {
        service.once(weakKnowledges).failWith(code);
        NotificationCenter::post(willEnterForeground);
        // Read straight after the post, before the event loop turns: the indicator must be up by
        // then.
        EXPECT_TRUE(gui::isLoading());
        settle();
        EXPECT_FALSE(gui::isLoading());
        EXPECT_EQ(summary().first(), "薄弱知识点3个");
    }
    // The two failures together leave a single toast, so one of the codes is passed over in
    // silence.
    EXPECT_THAT(toasts.texts(), ElementsAre("服务器吓cry了！呆会儿试试吧"));
}

TEST_F(ImproveTab, AReplyThatCannotSayWhichWeakPointsHoldLeavesTheStoredOnesShowing)
{
    // What the practice list shows before any faulty reply, to compare with after each one.
    const QStringList practices = gui::texts(open(new KWPracticeListViewController));
    goBack();
    // A group without fields, a group whose list is null, and a list with a number among its
    // points. Each reply is refused as a whole: the readable point beside the number must not
    // replace what is stored.
    for (const char* reply : {R"([{}])", R"([{"subject": "物理", "knowledges": null}])",
                              R"([{"subject": "物理", "knowledges": [{"id": 1}, 7]}])"}) {
        SCOPED_TRACE(reply);
        service.once(weakKnowledges).answerData(json(reply).value());
        NotificationCenter::post(KWNotification::willEnterForeground);
        settle();
        EXPECT_THAT(summary().mid(0, 2), ElementsAre("薄弱知识点3个", "中/高考占7分"));
        EXPECT_EQ(gui::texts(open(new KWPracticeListViewController)), practices);
        goBack();
    }
}

TEST_F(ImproveTab, WhileItsFirstLoadRunsOnlyWhatIsStoredShowsAndNothingSaysThatItIsMissing)
{
    struct Case {
        bool hasExams;
        // Zero stands for a reply with an empty list; another number is the code to fail with.
        int failure;
        QStringList whileHeld;
        QStringList afterwards;
    };
    // The change of rank comes from the stored exams and shows at once. The weak points stay blank
    // until the reply is in, and then say that there are none.
    const Case cases[] = {
        {true, 0, {"", "", "7名"}, {"薄弱知识点暂无", "暂无", "7名"}},
        {false, 1, {"", "", ""}, {"薄弱知识点暂无", "暂无", "暂无"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.failure);
        // A new launch for each case, as the tab's first load happens once per launch.
        launchSignedIn();
        QList<KWExamModel> exams = test.hasExams ? threeExams : QList<KWExamModel>();
        QList<KWKnowledgePointModel> points;
        ASSERT_TRUE(KWExamModel::replaceAll(exams) && KWKnowledgePointModel::replaceAll(points));
        // The reply is set to hang first and gets its content afterwards, so the content is
        // delivered on release.
        demo::Fault& reply = service.once(weakKnowledges).hang();
        if (test.failure)
            reply.failWith(test.failure);
        else
            reply.answerData(QJsonArray());
        selectTab(Routes::Tab::Improve);
        waitUntilHeld(weakKnowledges);
        EXPECT_TRUE(gui::isLoading());
        EXPECT_EQ(summary(), test.whileHeld);

        deliverHeld(weakKnowledges);
        EXPECT_FALSE(gui::isLoading());
        EXPECT_EQ(summary(), test.afterwards);
    }
}

TEST_F(ImproveTab, WhileARefreshRunsTheStoredFiguresShowAsTheyAre)
{
    // Unlike the first load, a refresh has stored points to show, so no label turns blank while
    // the reply is held.
    service.once(weakKnowledges).hang();
    NotificationCenter::post(KWNotification::phoneBound);
    waitUntilHeld(weakKnowledges);
    EXPECT_TRUE(gui::isLoading());
    EXPECT_THAT(summary(), ElementsAre("薄弱知识点3个", "中/高考占7分", "7名"));
}

TEST_F(ImproveTab, PracticeNeedsTheNetworkAndTheKeyPointsDoNot)
{
    const LogRecorder log;
    gui::clickText("老师辅导");
    top<KWTutorListViewController>();
    goBack();
    gui::clickText("自主练习");
    top<KWPracticeListViewController>();
    goBack();

    // The network goes away after both practice lists have opened once, so the refusal that
    // follows is due to the network alone.
    center().networkState = NetworkState::NotReachable;
    gui::clickText("自主练习");
    EXPECT_EQ(toasts.take(), "请检查网络");
    gui::clickText("详情");
    top<KWImproveImportantViewController>();
    // Three entries for four clicks: the practice click refused for want of a network is not
    // recorded.
    EXPECT_THAT(log.events(), ElementsAre("click_teacher_tutor", "click_personalized_practice", "click_improve_key"));
}

TEST_F(ImproveTab, ItsGuideLiesOverTheSelfPracticeRowAndStaysUp)
{
    const QWidget* rowText = gui::findText("针对薄弱知识点的提分练习");
    // The row's centre is taken in global coordinates before the guide covers it, to be mapped
    // into the picture later.
    const QPoint rowPoint = rowText->mapToGlobal(rowText->rect().center());
    top<KWImproveViewController>()->showGuideAction();
    gui::settle();
    QWidget* picture = gui::find("guidePicture");
    EXPECT_TRUE(picture->rect().contains(picture->mapFromGlobal(rowPoint)));
    // The click on the picture opens the screen of the row beneath. The guide stays shown, and the
    // setting for it is not written.
    gui::click(picture);
    top<KWPracticeListViewController>();
    EXPECT_TRUE(routes().guideView()->isShown());
    EXPECT_FALSE(center().accountPerferenceSetting()->userKeyValue.contains("new_version_1.1_guide"));
}

/// The tab and each subject's line sum the points' "score" and drop the fraction once; the weak points' own screen
/// shows another figure, the points of each when it is asked.
class WeakPointSums : public AppTest {};

TEST_F(WeakPointSums, TheTabAndTheKeyPointsShowOneSumOfTheStoredPoints)
{
    launchSignedIn();
    selectTab(Routes::Tab::Improve);
    // The cast cuts the fraction instead of rounding, so 7.8 becomes "7".
    const auto whole = [](double points) { return QString::number(qint64(points)); };
    const QList<KWKnowledgePointModel> stored = KWKnowledgePointModel::listAllObjects();
    // A demand on the demo data: with a handful of points, cutting each score or cutting the sum
    // could come to the same.
    ASSERT_GT(stored.size(), 5);
    double total = 0;
    QMap<QString, double> bySubject;
    for (const KWKnowledgePointModel& point : stored) {
        // A point without a score adds nothing but still belongs to its subject.
        total += point.score.value_or(0);
        bySubject[point.subject] += point.score.value_or(0);
    }
    EXPECT_THAT(textsOf("leftContentLabel"), ElementsAre("中/高考占" + whole(total) + "分"));

    gui::clickText("详情");
    top<KWImproveImportantViewController>();
    for (const auto& [subject, points] : bySubject.asKeyValueRange()) {
        const auto ofSubject = [subject](QWidget* view) {
            // The colon after the name keeps a subject from matching another whose name begins
            // with the same characters.
            return view->objectName() == "subjectLabel" && gui::textOf(view).startsWith(subject + "：");
        };
        // Labels of all rows share their names, so the score is looked for within the row that
        // holds this subject.
        const QWidget* row = gui::locate(ofSubject, subject)->parentWidget();
        EXPECT_EQ(gui::textOf(row->findChild<QWidget*>("scoreLabel")), "中/高考占：" + whole(points) + "分")
            << subject.toStdString();
    }
}
