/*
 * Drives the report screens of the whole app, signed in, against a test service whose replies can
 * be changed, dropped or held back. Most tests open the screen for the newest exam, switch
 * segments and read the texts on it; holding a reply lets them act while a request is still out
 * and then deliver it late. They check that a late reply reaches neither another subject nor
 * another child, that stored data is used again, and that paging, sharing and the subject strip
 * keep their state.
 */
#include "Sentences.h"
#include "support/gui/AppTest.h"

#include "question/view/KWQuestionListViewController.h"
#include "report/view/KWAnalyticReportListViewController.h"
#include "report/view/KWAnalyticReportViewController.h"
#include "score/model/KWScoreRankService.h"
#include "score/view/KWRankOtherViewController.h"
#include "ui/ImageView.h"
#include "ui/SegmentedControl.h"
#include "ui/charts/LineChartView.h"

using namespace testing;

namespace {

// Asked for once per subject when its segment is first shown. The tests count these requests and
// hold them back to see the screen while it waits.
constexpr auto statistics = "/v1/analysis/question-stat";

class ReportScreen : public AppTest {
protected:
    // The exams are read after signing in, as they belong to the signed-in child. The tests index
    // into the list, so a wrong count ends the test here, before its body runs.
    void SetUp() override
    {
        launchSignedIn();
        exams = KWScoreRankService::fetchAllExamInfo();
        ASSERT_EQ(exams.size(), 8);
    }

    // Index 0 is the report on all subjects and index 1 the first subject, so a subject's segment
    // is one higher than its place in subjectScoreModels.
    void openSegment(int index) { open(new KWAnalyticReportViewController(exams.first(), index)); }

    // The lookup is limited to the strip, because the title of a subject can also appear elsewhere
    // on the page.
    void select(const QString& segment)
    {
        gui::clickSegment(segment, gui::find("segmentedControl"));
        settle();
    }

    static QString selected()
    {
        const auto* segments = gui::find<SegmentedControl>("segmentedControl");
        return segments->titles().at(segments->selectedIndex());
    }

    // The rows of this table name the types of question, which differ between subjects: 作文 appears
    // for 语文 and 解答题 for 数学. That tells whose statistics are on the screen.
    static QStringList questionTypes() { return gui::texts(gui::find("getAndLostPointView")); }

    ExamList exams;
};

} // namespace

TEST_F(ReportScreen, LeadsFromTheListToTheQuestionsAndTheArchive)
{
    // Set up before the first click, so that it hears each event in the order checked at the end.
    const LogRecorder log;
    gui::clickText("分析报告");
    EXPECT_EQ(top<KWAnalyticReportListViewController>()->title(), "林晓宇的分析报告");
    EXPECT_EQ(gui::textOf(gui::find("allReportLabel")), "8");
    EXPECT_EQ(gui::textOf(gui::find("singleReportLabel")), "63");
    // A drag to the right on the list must not leave it; the next line fails if another screen is
    // on top.
    gui::drag(topScreen(), {300, 0});
    top<KWAnalyticReportListViewController>();

    // The second exam's third button opens segment 2, which is 数学. Its paper is therefore
    // subjectScoreModels[1] of exams[1], as checked further down.
    gui::click(gui::findAll("stackView").at(1)->findChildren<Button*>().at(2));
    top<KWAnalyticReportViewController>();
    EXPECT_EQ(selected(), "数学");
    EXPECT_THAT(gui::texts(), IsSupersetOf({"林晓宇专属报告", "高二10月月考数学成绩分析", "解答题"}));

    select("全科目");
    EXPECT_THAT(gui::texts(), AllOf(Contains("高二10月月考成绩分析"), Not(Contains(Says("已隐藏")))));
    select("数学");
    // 数学 has been shown twice by now, but its statistics were requested once; the second time they
    // came from what was already loaded.
    EXPECT_EQ(service.requests(statistics).size(), 1);

    gui::clickText("查看试题解析");
    EXPECT_EQ(top<KWQuestionListViewController>()->title(), "数学试题解析");
    EXPECT_EQ(top<KWQuestionListViewController>()->paperId, exams[1].subjectScoreModels[1].paperId);
    goBack();
    gui::clickText("X档案");
    top<KWRankOtherViewController>();
    // Opening the screen and each change of segment log one event, so the return to 数学 adds a
    // second "single" before the two links.
    EXPECT_THAT(log.events().filter("click_analysis_report_"),
                ElementsAre("click_analysis_report_single", "click_analysis_report_general",
                            "click_analysis_report_single", "click_analysis_report_single_aquestion",
                            "click_analysis_report_xarchives"));
}

TEST_F(ReportScreen, HidesOnlyWhatTheSchoolHides)
{
    // Changed before the screen opens, so that the screen meets a school which hides the class
    // rank alone. The grade rank has to stay visible beside it.
    service.once("/v1/config/school").setMember("classRank", false);
    openSegment(0);
    const QStringList table = gui::texts(gui::find("subjectInfoView"));
    EXPECT_EQ(table.filter("已隐藏"), QStringList(10, "班级排名 已隐藏"));
    EXPECT_THAT(table, Contains(QString("年级排名%1").arg(*exams[0].gradeRank)));
}

TEST_F(ReportScreen, NeverShowsOneSubjectsFiguresUnderAnother)
{
    openSegment(1);
    ASSERT_THAT(questionTypes(), Contains("作文"));

    // The reply is held so that the request for 数学 is still out while the segments are changed
    // several times.
    service.once(statistics).hang();
    select("数学");
    waitUntilHeld(statistics);
    EXPECT_TRUE(gui::isLoading());
    EXPECT_THAT(questionTypes(), Not(Contains("作文")));
    select("语文");
    // The waiting sign belongs to the subject and not to the screen: it goes for 语文, which has its
    // data, and comes back for 数学.
    EXPECT_FALSE(gui::isLoading());
    select("数学");
    EXPECT_TRUE(gui::isLoading());

    select("语文");
    // Pages the history of 语文 before the late reply arrives. If that reply redrew the visible
    // page, the types of 数学 would appear and the chart would fall back from index 3.
    gui::click("rightButton");
    deliverHeld(statistics);
    EXPECT_THAT(questionTypes(), AllOf(Contains("作文"), Not(Contains("解答题"))));
    EXPECT_EQ(gui::find<LineChartView>()->firstVisibleIndex(), 3);

    select("数学");
    // The late reply was kept for its own subject, so 数学 now shows at once. Two requests in all,
    // one per subject, also show that returning to a waiting subject did not ask again.
    EXPECT_FALSE(gui::isLoading());
    EXPECT_THAT(questionTypes(), Contains("解答题"));
    EXPECT_EQ(service.requests(statistics).size(), 2);
}

TEST_F(ReportScreen, PagesTheHistoryWhileTheStatisticsAreStillOut)
{
    // Four more rows for the oldest exam's first subject lengthen its history, so that it takes
    // two steps to reach the end. The last start moves by the same four, from 3 in the test before
    // to 7.
    for (int older = 0; older < 4; ++older)
        KWSubjectScoreModel(exams.last().subjectScoreModels.first()).insertOrReplace();
    service.once(statistics).hang();
    openSegment(1);
    waitUntilHeld(statistics);
    auto* left = gui::find<Button>("leftButton");
    auto* right = gui::find<Button>("rightButton");
    // The chart is looked up anew on each call, while the two buttons found above stay valid
    // through the change of subject.
    const auto window = [&] {
        return std::tuple(left->isEnabled(), gui::find<LineChartView>()->firstVisibleIndex(), right->isEnabled());
    };
    EXPECT_THAT(window(), FieldsAre(false, 0, true));

    // The signal is emitted directly, without a mouse click, while the page is still waiting. The
    // delivery that follows must leave the chart at index 5.
    emit right->clicked();
    deliverHeld(statistics);
    EXPECT_THAT(window(), FieldsAre(true, 5, true));
    gui::click(right);
    // A step is five, cut short at the end: 5 + 5 would be 10, but the last start is 7. The way
    // back leads from 7 to 5, the start of a page, and not to 2.
    EXPECT_THAT(window(), FieldsAre(true, 7, false));
    gui::click(left);
    EXPECT_THAT(window(), FieldsAre(true, 5, true));

    select("地理");
    // Another subject begins at 0 again, whatever position the last one had reached.
    EXPECT_THAT(window(), FieldsAre(false, 0, true));
    gui::click(right);
    EXPECT_THAT(window(), FieldsAre(true, 1, false));
}

TEST_F(ReportScreen, ShowsTheSameReportsWithoutTheService)
{
    // Opens and closes the screen on each reading, so the texts come from a new screen and not
    // from one that is still filled.
    const auto read = [this] {
        openSegment(0);
        QStringList texts = gui::texts();
        select("英语");
        texts += gui::texts();
        goBack();
        return texts;
    };
    // The first reading loads and stores the data, and its texts are not used. The second is then
    // taken under the same conditions as the third, which has no service.
    read();
    const QStringList online = read();
    service.always("/*path").drop();
    EXPECT_EQ(read(), online);
    // With the data already stored, the failed requests must not be announced to the user.
    EXPECT_THAT(toasts.texts(), IsEmpty());
}

TEST_F(ReportScreen, WhileItsReplyIsHeldTheReportKeepsItsShapeAndSaysNothingIsMissing)
{
    // Charts paint their own sentences, so these are collected from the charts in addition to the
    // texts of the widgets.
    const auto noDataTexts = [] {
        QStringList shown = gui::texts(gui::find("allReportView"));
        for (const ChartView* chart : gui::findAll<ChartView>({}, gui::find("allReportView"))) {
            for (const ChartText& text : chart->texts())
                shown << text.text;
        }
        return shown.filter(QRegularExpression("没有数据|暂无"));
    };
    // The reply is going to fail, but is held back first. The test can then tell waiting, when
    // nothing may be called missing, from the failure after release.
    service.once("/v1/analysis/deep-report").drop().hang();
    openSegment(0);
    ASSERT_TRUE(gui::isLoading());
    EXPECT_THAT(noDataTexts(), IsEmpty());

    // Each title picture lies across the top edge of its own card, clear of the others.
    QWidget* page = gui::find("allReportView");
    // Cards and pictures have different parents, so both are converted to the page's coordinates
    // before they are compared.
    const auto placeOf = [page](const QWidget* view) { return QRect(view->mapTo(page, QPoint()), view->size()); };
    QList<QRect> titles;
    for (const ImageView* picture : gui::findAll<ImageView>({}, page)) {
        if (picture->image().name().startsWith("analyze_title_"))
            titles << placeOf(picture);
    }
    const QStringList cards{"conclusionView", "subjectInfoView", "levelView", "progressView", "contributionView"};
    // The loop pairs pictures and cards by index, from top to bottom, so a missing or extra
    // picture has to stop the test here.
    ASSERT_EQ(titles.size(), cards.size());
    for (int index = 0; index < cards.size(); ++index) {
        SCOPED_TRACE(cards[index].toStdString());
        const QRect card = placeOf(gui::find(cards[index], page));
        EXPECT_LT(card.top(), titles[index].bottom());
        EXPECT_LT(titles[index].bottom(), card.bottom());
        EXPECT_FALSE(index > 0 && titles[index].intersects(titles[index - 1]));
    }

    service.release();
    settle();
    EXPECT_FALSE(gui::isLoading());
    // Once the request has failed, the sentence must appear. Its exclamation mark is the narrow
    // one, and the comparison is exact.
    EXPECT_THAT(noDataTexts(), Contains("还暂没有数据哦!"));
}

TEST_F(ReportScreen, OpensTheNewestExamForAJumpAndNothingWithoutOne)
{
    const auto jump = [] { return routes().screenForJump(Routes::JumpSource::Advertisement, 2, {}); };
    // Each screen is made once no exam is stored.
    const std::function<KWViewController*()> screens[] = {
        jump, [this] { return new KWAnalyticReportViewController(exams[0], 1); }};
    open(jump());
    EXPECT_THAT(gui::texts(), Contains("高二上学期期中考试成绩分析"));
    // There is no segment 10, so the screen falls back to the first one.
    openSegment(10);
    EXPECT_EQ(selected(), "全科目");

    // Without a stored exam the screen asks for the exams, and opens its own once they have come.
    for (const auto& screen : screens) {
        // Emptied again for each screen, because the one before has fetched and stored the exams.
        // The exam handed to the second screen comes from the fixture's own copy.
        KWScoreRankService::removeStoredExams();
        const QStringList shown = gui::texts(open(screen()));
        EXPECT_FALSE(shown.filter("高二上学期期中考试").isEmpty()) << "the report of the newest exam";
        EXPECT_THAT(shown, Not(Contains("暂无数据")));
    }

    // A service that has no exam is the one that makes it say there is no report.
    service.always("/mapi/v1/score/full-score").failWith(KWReplyCode::noData);
    for (const auto& screen : screens) {
        KWScoreRankService::removeStoredExams();
        // The list is exact: the title, the one segment left and the sentence, with no parts of a
        // report around them.
        EXPECT_THAT(gui::texts(open(screen())), ElementsAre("分析报告", "全科目", "暂无数据"));
        EXPECT_FALSE(gui::isLoading());
    }
}

TEST_F(ReportScreen, SharesTheWholePageWithoutItsButtons)
{
    QString text;
    QSizeF size;
    routes().beginShare.connect([&](KWViewController*, const QString& shareText, const QImage& picture) {
        text = shareText;
        // Measured in device-independent units, so the height can be compared with the length of
        // the scroll view at any pixel ratio.
        size = picture.deviceIndependentSize();
    });
    // The click must come first, since it fills in the size. The result is what the picture adds
    // to the length of the page.
    const auto addedHeight = [&] {
        gui::click(topScreen()->rightBarButton());
        return size.height() - gui::find<ScrollView>("scrollView")->contentLength();
    };

    openSegment(0);
    const double frame = addedHeight();
    EXPECT_GT(frame, 0);
    EXPECT_THAT(text, ClosesWith("Quillmark全科分析报告。"));
    select("语文");
    // The picture of a single subject leaves out the page's buttons, so it adds 54 less than that
    // of all subjects.
    EXPECT_EQ(addedHeight(), frame - 54);
    EXPECT_THAT(text, ClosesWith("Quillmark单科分析报告。"));
}

TEST_F(ReportScreen, DropsStatisticsThatOutliveTheChild)
{
    service.once(statistics).hang();
    openSegment(1);
    waitUntilHeld(statistics);
    ASSERT_TRUE(gui::isLoading());

    // The child is changed while the request is out. The reply that follows belongs to the child
    // before, so it may neither be drawn nor stored; the two counts of 0 check the storing.
    switchToChild(1);
    deliverHeld(statistics);
    EXPECT_FALSE(gui::isLoading());
    EXPECT_THAT(questionTypes(), Not(Contains("作文")));
    EXPECT_EQ(KWQASingleReportStatusModel::count(), 0);
    EXPECT_EQ(KWQASingleReportDetailModel::count(), 0);
}

TEST_F(ReportScreen, TheSubjectStripsHintsScrollItBySubjectsAndSelectNone)
{
    openSegment(0);
    auto* strip = gui::find<SegmentedControl>("segmentedControl");
    const QWidget* afterHint = gui::find("moreAfterHint", strip);
    // Lists the segments that a hint lies over, from left to right, in the strip's own
    // coordinates.
    const auto underHint = [strip](const QWidget* hint) {
        QStringList covered;
        for (const QString& title : strip->titles()) {
            const QWidget* segment = gui::findText(title, strip);
            if (QRect(segment->mapTo(strip, QPoint()), segment->size()).intersects(hint->geometry()))
                covered << title;
        }
        return covered;
    };
    const auto wholeInSight = [strip](const QString& title) {
        const QWidget* segment = gui::findText(title, strip);
        const QRect shown(segment->mapTo(strip, QPoint()), segment->size());
        // A hint may be absent at either end. value(0) then gives a null pointer, which the checks
        // below take as nothing being in the way.
        const QWidget* before = gui::findAll("moreBeforeHint", strip).value(0);
        const QWidget* after = gui::findAll("moreAfterHint", strip).value(0);
        return strip->rect().contains(shown) && !(before && before->geometry().intersects(shown)) &&
               !(after && after->geometry().intersects(shown));
    };

    QStringList revealed;
    for (int click = 0; gui::isShown("moreAfterHint", strip); ++click) {
        // Stops a strip that never reaches its end, which would otherwise keep the loop running
        // forever.
        ASSERT_LT(click, strip->titles().size());
        // Read before the click, because the click moves the segments. The first one covered is
        // the next to be revealed, and the hint must not select it although it lies beneath.
        const QStringList covered = underHint(afterHint);
        ASSERT_FALSE(covered.isEmpty());
        const int offset = strip->contentOffset();
        gui::click("moreAfterHint", strip);
        settle();
        EXPECT_EQ(selected(), "全科目") << covered.join(' ').toStdString();
        EXPECT_GT(strip->contentOffset(), offset);
        EXPECT_TRUE(wholeInSight(covered.first())) << covered.first().toStdString();
        revealed << covered.first();
    }
    EXPECT_EQ(revealed.last(), strip->titles().last());
    EXPECT_TRUE(wholeInSight(strip->titles().last()));

    const QWidget* beforeHint = gui::find("moreBeforeHint", strip);
    // The way back mirrors the way forward: here the last covered segment is the nearest, and it
    // must be whole after the click. The hint may also lie over no segment at all, which is
    // allowed in this direction.
    for (int click = 0; gui::isShown("moreBeforeHint", strip); ++click) {
        ASSERT_LT(click, strip->titles().size());
        const QStringList covered = underHint(beforeHint);
        const int offset = strip->contentOffset();
        gui::click("moreBeforeHint", strip);
        settle();
        EXPECT_EQ(selected(), "全科目");
        EXPECT_LT(strip->contentOffset(), offset);
        EXPECT_TRUE(covered.isEmpty() || wholeInSight(covered.last())) << covered.join(' ').toStdString();
    }
    EXPECT_EQ(strip->contentOffset(), 0);
}
