/*
 * Checks what the home page shows of the newest exam as replies fail, arrive empty, malformed or
 * late, and where its buttons, banner and guide lead. Most tests script the reply for the exams
 * and then make the page ask again, by a new launch or by posting a notification such as
 * `willEnterForeground`. `settle` has to follow before the labels are read. What survives a bad
 * reply is checked twice, on the page and in the number of stored exams.
 */
#include "ScoreFixtures.h"
#include "account/view/KWChildsViewController.h"
#include "app/KWNotifications.h"
#include "platform/ImageCache.h"
#include "platform/NotificationCenter.h"
#include "score/view/KWStudentStatusViewController.h"
#include "support/HostilePictures.h"
#include "ui/KWGuideView.h"
#include "ui/RemoteImageView.h"
#include "ui/web/KWBannerViewController.h"

#include <QJsonDocument>

using testing::ElementsAre;

namespace {

using HomePage = ThreeExamsTest;
using HomePageOfTwoChildren = AppTest;

// Gives the total, `waitingText` when there are no exams to show, or an empty string while nothing
// is known yet.
QString shownScore()
{
    return gui::textOf(gui::find("scoreLabel"));
}

// Computed from the sample school's first exam, so the expected total follows the sample data.
QString newestTotal(const demo::Pupil& child)
{
    return QString::number(child.school->exams().front().results().of(child));
}

constexpr auto waitingText = "请耐心等待学校发布成绩";

} // namespace

TEST_F(HomePage, ShowsTheNewestExamAlsoWithoutTheService)
{
    // Kept as one matcher because the page must read the same on both launches.
    const auto glance = ElementsAre("期中考试2026-11-10", "532.5", "优势学科", "劣势学科", "超过年级人数", "语文",
                                    "数学", "50%", "更多考试动态");
    EXPECT_THAT(gui::texts(gui::find("headerView")), glance);

    // The first launch has stored the exams. With every request dropped, whatever the second
    // launch shows comes from that store.
    service.always("/*path").drop();
    launch();
    EXPECT_THAT(gui::texts(gui::find("headerView")), glance);
    EXPECT_EQ(gui::textOf(gui::find("studentNameLabel")), "林晓宇");
    gui::clickText("更多考试动态");
    gui::clickText("查看成绩单");
    gui::waitForText("林晓宇专属成绩单");
}

TEST_F(HomePage, EmptiesForTheCodesThatMeanNoExamsAndComesBackWithTheNextReply)
{
    // Each case gives the code, whether the exam stays on show and how many exams stay stored. A
    // 500 changes nothing; the two missing bindings empty the page but keep the three exams;
    // `noData` removes them as well.
    const std::tuple<int, bool, int> cases[]{{500, true, 3},
                                             {KWReplyCode::noPhoneBound, false, 3},
                                             {KWReplyCode::noChildBound, false, 3},
                                             {KWReplyCode::noData, false, 0}};
    for (const auto& [code, showsExam, storedCount] : cases) {
        SCOPED_TRACE(code);
        service.once(fullScore).failWith(code);
        NotificationCenter::post(KWNotification::willEnterForeground);
        settle();
        EXPECT_EQ(shownScore(), showsExam ? "532.5" : waitingText);
        EXPECT_EQ(gui::find("examButton")->isEnabled(), showsExam);
        EXPECT_EQ(KWExamModel::count(), storedCount);

        // The scripted failure is used up, so this second request gets the usual three exams. That
        // also restores the starting point for the next case.
        NotificationCenter::post(KWNotification::phoneBound);
        settle();
        EXPECT_EQ(shownScore(), "532.5");
    }
    EXPECT_THAT(toasts.texts(), testing::IsEmpty());
}

TEST_F(HomePage, KeepsShowingTheStoredExamsWhenAReplyReplacesNone)
{
    const qint64 stored = KWExamModel::count();
    // None of these holds a usable exam: values that are no list, a list without objects, and an
    // object whose id is itself an object.
    const QJsonValue replies[]{QJsonObject(),
                               "x",
                               12,
                               QJsonValue(),
                               QJsonArray{1, "x", QJsonValue()},
                               QJsonArray{QJsonObject{{"examId", QJsonObject{{"id", "D"}}}, {"realScore", 600}}}};
    for (const QJsonValue& data : replies) {
        // Wrapped in an array because a QJsonDocument takes an object or an array, not a bare
        // string or number.
        SCOPED_TRACE(QJsonDocument(QJsonArray{data}).toJson().toStdString());
        service.always(fullScore).answerData(data);
        launch();
        EXPECT_EQ(shownScore(), "532.5");
        NotificationCenter::post(KWNotification::willEnterForeground);
        settle();
        EXPECT_EQ(shownScore(), "532.5");
        EXPECT_TRUE(gui::find("examButton")->isEnabled());
        EXPECT_EQ(KWExamModel::count(), stored);
    }
}

TEST_F(HomePage, ShowsAnExamThatAnotherScreenStoredFirst)
{
    service.always(fullScore).answerData(QJsonArray{QJsonObject{{"examId", "D"}, {"realScore", 600}}});
    // Stores exam D without the home page taking part. When the page then asks for itself, the
    // reply equals what is already stored, and the label must change all the same.
    KWScoreRankService::getExamInfosSyncWithSuccess({}, {});
    settle();
    NotificationCenter::post(KWNotification::willEnterForeground);
    settle();
    EXPECT_EQ(shownScore(), "600");
}

TEST_F(HomePage, LeadsToTheReportsTheStudyGuideAndTheBannersPage)
{
    QStringList opened;
    routes().openAnalyticReportList.connect([&](KWViewController*) { opened << "reports"; });
    routes().openStudyGuide.connect([&](KWViewController*) { opened << "guide"; });
    // Has to exist before the clicks whose events it is to record.
    const LogRecorder log;
    gui::clickText("学习指导");
    gui::clickText("分析报告");
    EXPECT_THAT(opened, ElementsAre("guide", "reports"));
    EXPECT_THAT(log.events(), ElementsAre("click_study_direction", "click_analysis_report"));

    auto* banner = gui::find<RemoteImageView>("footerImageView");
    EXPECT_EQ(banner->address(), service.url("/pictures/banner.png"));
    gui::click(banner);
    EXPECT_EQ(top<KWBannerViewController>()->urlStr, service.url("/banner.html"));
}

TEST_F(HomePage, ABannerIsScaledAsFarAsItsViewShowsItWhateverItsShapeAndAHostileOneShowsNothing)
{
    // The middle colour is compared for these names alone; the other pictures are judged by their
    // size and the memory used.
    const std::map<QString, QColor> middles = {
        {"1 x 8000", QColor(0, 200, 0)}, {"8000 x 1", QColor(0, 200, 0)}, {"a small one", QColor(30, 120, 200)}};
    // Created before the loop, so the limit of 300 megabytes covers all the pictures together.
    const PeakGrowth growth;
    for (const auto& [name, bytes, size] : hostilePictures()) {
        SCOPED_TRACE(name);
        // Every picture gets its own address, so the image cache cannot answer with the one
        // before.
        const QString address = "/pictures/banners/" + QString(name);
        service.always(address).answerBytes(bytes, 200, "image/png");
        service.always("/v1/config/parent/banner").setMember("banner", service.url(address));
        launch();
        auto* banner = gui::find<RemoteImageView>("footerImageView");
        ASSERT_TRUE(waitUntil([] { return ImageCache::shared().isIdle(); }));
        gui::settle();
        // A picture that is not shown counts as `QSize()`, which is invalid and differs from the 0
        // x 0 that a null image would report.
        EXPECT_EQ(banner->image().isNull() ? QSize() : banner->image().size(), size);
        const QImage painted = banner->grab().toImage();
        if (middles.contains(name)) {
            EXPECT_EQ(painted.pixelColor(painted.rect().center()), middles.at(name));
        }
        EXPECT_LT(growth.megabytes(), 300);
    }
}

TEST_F(HomePage, ItsGuideSelectsTheImprovementTabUnlessItWasMarkedAsSeen)
{
    auto* home = top<KWStudentStatusViewController>();
    // A reference, so the changes below reach the account's own markers.
    auto& markers = center().accountPerferenceSetting()->userKeyValue;
    markers["new_version_2.3_guide"] = true;
    home->showGuideAction();
    EXPECT_FALSE(routes().guideView()->isShown());

    markers.clear();
    // Empty until the route is called, which tells "no tab selected" from every real tab.
    std::optional<Routes::Tab> selected;
    routes().selectTab.connect([&](Routes::Tab tab) { selected = tab; });
    home->showGuideAction();
    gui::click("guidePicture");
    EXPECT_EQ(selected, Routes::Tab::Improve);
}

TEST_F(HomePageOfTwoChildren, NeverShowsOneChildsExamUnderTheOthersName)
{
    launchSignedIn();
    EXPECT_EQ(shownScore(), newestTotal(service.sampleChild(0)));

    open(new KWChildsViewController);
    // Holds back the second child's exams, so the page can be read after the name has changed and
    // before the total is known.
    service.once(fullScore).hang();
    gui::clickText("林晓晴");
    waitUntilHeld(fullScore);
    stack()->popToRootViewController();
    EXPECT_EQ(gui::textOf(gui::find("studentNameLabel")), "林晓晴");
    // While the child's exams are on their way, nothing is known of them.
    EXPECT_EQ(shownScore(), "");

    service.release();
    settle();
    EXPECT_EQ(shownScore(), newestTotal(service.sampleChild(1)));
    gui::clickText("更多考试动态");
    gui::waitForText("林晓晴的考试动态");
    gui::waitForText("月考 2026-12-08");
    // Searches the list screen alone for the date of the first child's newest exam.
    EXPECT_FALSE(gui::showsText("2026-11-10", topScreen()));
}
