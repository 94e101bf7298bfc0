/*
 * These tests drive the self-practice and tutoring run lists, from the view models that group and
 * word the rows to the screens that open from them. View-model tests pass runs in directly. Screen
 * tests script a fake service, open a controller, tap by visible text, then check screens, toasts,
 * logged events and requested paths. What both lists share runs twice through a parameterised
 * fixture, once for each kind. Faults must be armed before the tap or reload that meets them, and
 * a one-time fault is spent by the first request that matches it.
 */
#include "View/Base/KWStackView.h"
#include "practice/RunBuilder.h"
#include "practice/view/KWCorrectResultView.h"
#include "practice/view/KWPracticeAnalysisViewController.h"
#include "practice/view/KWPracticeHistoryNavViewController.h"
#include "practice/view/KWPracticeInfoViewController.h"
#include "practice/view/KWPracticeListViewController.h"
#include "practice/view/KWPracticeReportViewController.h"
#include "practice/view/KWRunCell.h"
#include "practice/view/KWTutorListViewController.h"
#include "report/model/KWKnowledgePointModel.h"
#include "report/view/KWWeakKnowledgeViewController.h"
#include "score/model/KWScoreRankService.h"
#include "support/gui/AppTest.h"
#include "ui/ImageView.h"
#include "ui/KWGuideView.h"

#include <QJsonArray>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

constexpr auto practiceList = "/v1/practices/specifics/list";
constexpr auto tutorList = "/v1/practices/mentorings/list";
constexpr auto questionStat = "/v1/analysis/question-stat";
constexpr auto fullScore = "/mapi/v1/score/full-score";
constexpr auto serverTrouble = "服务器吓cry了！呆会儿试试吧";

// Gives local midnight in milliseconds. The grouping test depends on this edge: one millisecond
// less already belongs to the day before.
qint64 startOf(int dayInMay)
{
    return QDate(2026, 5, dayInMay).startOfDay().toMSecsSinceEpoch();
}

// Flattens the day groups into one list in display order. The field is passed as a pointer to
// member, so the same walk serves any QString column of a row.
QStringList ofEachRow(const RunListViewModel& list, QString KWTableItem::*field)
{
    QStringList texts;
    for (const auto& group : list.tableviewItemArr) {
        for (const KWTableItem& item : group)
            texts.append(item.*field);
    }
    return texts;
}

class RunListsTest : public AppTest {
protected:
    RunListsTest() { launchSignedIn(); }

    // The answer stands for every later request to the endpoint, so a list that reloads when it
    // reappears gets the same rows again.
    void answer(const QString& endpoint, const QByteArray& data)
    {
        service.always(endpoint).answerData(json(data).value());
    }

    // Covers the current screen with a blank one and uncovers it again. The list below then loads
    // anew while keeping what it already holds, which a newly built controller could not show.
    void reappear()
    {
        open(new KWViewController);
        goBack();
    }
};

// What differs between the two lists. The path is a prefix to which tests add "/list",
// "/:id/questions" or "/:id/analyses", and events is the middle part of the logged names, as in
// "click_tt_read_report".
struct ListKind {
    int jumpMode;
    QString title;
    QString path;
    QString events;
    QString previewTitle;
};

// PrintToStringParamName builds the test names from this text, so it must be unique among the
// kinds and hold just letters, digits or underscores. A Chinese title would not do.
void PrintTo(const ListKind& kind, std::ostream* stream)
{
    *stream << kind.events.toStdString();
}

class EitherListTest : public RunListsTest, public testing::WithParamInterface<ListKind> {
protected:
    const ListKind& kind = GetParam();

    // Goes through the app's own routes instead of building a controller, then settles so that the
    // list's first load is over before a test arms its faults.
    KWViewController* openList()
    {
        (kind.jumpMode == 5 ? routes().openTutorList : routes().openPracticeList)(topScreen());
        settle();
        return topScreen();
    }
};

} // namespace

INSTANTIATE_TEST_SUITE_P(, EitherListTest,
                         testing::Values(ListKind{5, "老师辅导", "/v1/practices/mentorings", "tt", "老师辅导-练习预览"},
                                         ListKind{6, "自主练习", "/v1/practices/specifics", "pp", "自主练习预览-英语"}),
                         testing::PrintToStringParamName());

TEST(RunListViewModel, GroupsNeighboursOfOneDayAndNamesUnknownSubjects)
{
    // Run a lies five seconds after midnight, b at midnight, c one millisecond before it, and d at
    // midnight again.
    const KWPracticeListViewModel list({{.practiceId = "a", .time = startOf(2) + 5000, .phase = 1},
                                        {.practiceId = "b", .time = startOf(2), .phase = 2},
                                        {.practiceId = "c", .time = startOf(2) - 1, .phase = 3},
                                        {.practiceId = "d", .time = startOf(2), .phase = 7}},
                                       {json(R"({"subject": 2})"), json("{}"), json(R"({"subject": 40})")});
    // Only neighbours are merged: a and b share a group, c falls on the day before, and d opens a
    // third group although its date has been seen already. The runs are not sorted here.
    EXPECT_THAT(list.dateArr, ElementsAre("2026-05-02", "2026-05-01", "2026-05-02"));
    EXPECT_EQ(list.practiceArr[0][1].practiceId, "b");
    EXPECT_EQ(list.practiceArr[2][0].practiceId, "d");
    // Phases 1 and 2 both read as unfinished and 3 as finished. The unknown phase 7 leaves both
    // texts empty instead of borrowing those of another phase.
    EXPECT_THAT(ofEachRow(list, &KWTableItem::additionTextOne), ElementsAre("未完成", "未完成", "已完成", ""));
    EXPECT_THAT(ofEachRow(list, &KWTableItem::additionTextTwo), ElementsAre("等待报告", "等待报告", "查看报告", ""));
    EXPECT_FALSE(list.isShowBanner);
    // Code 2 has a name, a missing subject becomes "全部", and the unknown code 40 becomes "其他".
    EXPECT_THAT(list.subjectArr, ElementsAre("数学", "全部", "其他"));
}

TEST_F(RunListsTest, TutoringTextsTakeTurnsAcrossDays)
{
    QList<KWTutorModel> runs;
    // Three runs on one day and one on each of two others. Were the turn to restart with each day,
    // the fourth and fifth rows would both show the first text.
    for (const int day : {9, 9, 9, 8, 7})
        runs.append({.time = startOf(day), .subject = "物理", .phase = 1});
    const QString first = account().bindingStudentName + "家长，老师为针对你的孩子最近学习掌握情况精心布置了练习哦。";
    // There are four texts, so the fifth row comes round to the first one again. The second text
    // also carries the run's own subject.
    EXPECT_THAT(ofEachRow(KWTutorListViewModel(runs), &KWTableItem::detailText),
                ElementsAre(first, "老师给孩子布置物理练习啦，是专门针对他的知识点掌握情况量身定制的哦。",
                            "根据你的孩子考试知识点掌握状况，老师专门给你的孩子布置了针对你薄弱知识点的提分练习。",
                            "老师分析孩子的薄弱知识点，并对薄弱知识点布置练习，这些是他提分的重点突破口。", first));
}

TEST_F(RunListsTest, ATutoringRowShowsItsPhaseAndOpensItsOwnRun)
{
    // Run a is corrected, b is neither submitted nor corrected, and c is submitted but not
    // corrected. Since b and c share one time, they fall into the same day group.
    answer(tutorList, R"([{"practiceId": "a", "subject": 4, "teacherName": "王静", "correctStatus": 1},
                          {"practiceId": "b", "subject": 2, "teacherAvatar": "file:///x.png", "time": 900000000},
                          {"practiceId": "c", "subject": 2, "submitStatus": 1, "time": 900000000}])");
    open(new KWTutorListViewController);
    const auto cells = gui::findAll<KWRunCell>();
    ASSERT_EQ(cells.size(), 3);
    EXPECT_THAT(gui::texts(cells[0]), UnorderedElementsAre("王静  物理", testing::_, "已完成", "查看报告"));
    EXPECT_THAT(gui::texts(cells[1]), testing::IsSupersetOf({"预览", "正在练习", "等待报告"}));
    EXPECT_THAT(gui::texts(cells[2]), testing::IsSupersetOf({"预览", "等待批改", "等待报告"}));
    // Without an avatar the row shows the picture of its subject. Run b names an avatar that
    // yields no picture, and the default one stands in.
    EXPECT_THAT(gui::pictures(cells[0]), ElementsAre("raise_icon_physics"));
    EXPECT_THAT(gui::pictures(cells[1]), Contains("default_avatar"));
    // One check for two buttons: it fails as soon as either of them can be pressed before its
    // report exists.
    EXPECT_FALSE(cells[1]->redButton->isEnabled() || cells[2]->redButton->isEnabled());
    // The two rows of one day differ here: b, which opens the group, hides this strip, and c,
    // which follows it, shows it.
    EXPECT_FALSE(gui::isShown("topGray", cells[1]));
    EXPECT_TRUE(gui::isShown("topGray", cells[2]));

    // Run c is the second row of the second group, so a lookup that mixed up group and row would
    // ask for the questions of another id.
    gui::click(cells[2]->watchButton);
    settle();
    EXPECT_EQ(requestedPaths().last(), "/v1/practices/mentorings/c/questions");
}

TEST_F(RunListsTest, TilesComeFromScoresWeakPointsAndRuns)
{
    // Signing in may have stored exams already. They are cleared first so that the tiles rest on
    // the rows below alone.
    ASSERT_TRUE(KWScoreRankService::removeStoredExams());
    // The two exams disagree about 地理, and 数学 is the strong subject of the older one only. The
    // marks on the tiles therefore tell which exam was read.
    QList<KWExamModel> exams{{.examId = "new", .advantageSubject = "地理", .disAdvantageSubject = "语文"},
                             {.examId = "old", .advantageSubject = "数学", .disAdvantageSubject = "地理"}};
    QList<KWSubjectScoreModel> scores{{.subject = "地理"}, {.subject = "理综"}};
    QList<KWKnowledgePointModel> points{{.subject = "数学", .name = "数列"}, {.subject = "数学", .name = "向量"}};
    ASSERT_TRUE(KWExamModel::replaceAll(exams) && KWSubjectScoreModel::replaceAll(scores) &&
                KWKnowledgePointModel::replaceAll(points));
    // Subject 1 adds a tile of its own, while the unknown 77 adds none.
    answer(practiceList, R"([{"practiceId": 1, "subject": 1, "submitStatus": 1}, {"practiceId": 2, "subject": 77}])");

    const LogRecorder log;
    open(new KWPracticeListViewController);
    const auto tiles = gui::find<KWStackView>("groupStackView")->containViews();
    // One tile comes from each source: 语文 from the runs, 数学 from the weak points and 地理 from the
    // scores. The combined subject 理综 gets no tile.
    ASSERT_EQ(tiles.size(), 3);
    EXPECT_THAT(gui::texts(tiles[0]), ElementsAre("语文", "暂无薄弱知识点", "暂无考试"));
    EXPECT_THAT(gui::texts(tiles[1]), ElementsAre("数学", "共2个薄弱知识点", "点击查看"));
    EXPECT_THAT(gui::pictures(tiles[0]), ElementsAre("against_title_disadvantage"));
    // 数学 would carry the advantage mark if the older exam counted.
    EXPECT_THAT(gui::pictures(tiles[1]), IsEmpty());
    EXPECT_THAT(gui::pictures(tiles[2]), ElementsAre("against_title_advantage"));
    EXPECT_EQ(gui::find("headerView")->height(), 254);

    gui::clickText("点击查看");
    EXPECT_THAT(gui::texts(top<KWWeakKnowledgeViewController>()),
                testing::IsSupersetOf({"数学薄弱知识点", "数列", "向量"}));
    EXPECT_THAT(log.events(), ElementsAre("click_pp_single_weak_knowledge"));
}

TEST_F(RunListsTest, CodeOneShowsTheStoredRunsNewestFirstWithoutAMessage)
{
    // The older run is stored first, so finding "全部" in the first cell proves an order by time and
    // not by insertion.
    QList<KWPracticeModel> practices{{.time = 1000, .subject = "其他"}, {.time = 2000, .subject = "全部"}};
    ASSERT_TRUE(KWScoreRankService::removeStoredExams() && KWPracticeModel::replaceAll(practices));
    service.always(practiceList).failWith(1);
    open(new KWPracticeListViewController);
    const auto cells = gui::findAll<KWRunCell>();
    ASSERT_EQ(cells.size(), 2);
    EXPECT_THAT(gui::texts(cells[0]), Contains("全部"));

    // Keeps the texts of a successful load. The failing reload after it must leave exactly these,
    // because the store has no tutoring run to replace them with.
    const QStringList loaded = gui::texts(open(new KWTutorListViewController));
    service.always(tutorList).failWith(1);
    reappear();
    EXPECT_EQ(gui::texts(topScreen()), loaded) << "no tutoring run is stored";
    // The extra parentheses keep the comma inside the braces from splitting the macro's argument
    // in two.
    ASSERT_TRUE((KWTutorModel{.subject = "化学", .teacherName = "赵"}.insertOrReplace()));
    // Same failure as before, but now a run is stored, and the reload shows it in place of the
    // earlier rows.
    reappear();
    EXPECT_TRUE(gui::showsText("赵  化学"));
    EXPECT_THAT(toasts.texts(), IsEmpty());
    EXPECT_FALSE(gui::isLoading());
}

TEST_F(RunListsTest, ATutoringListThatFailsToComeSaysWhyAndNotThatItIsEmpty)
{
    constexpr auto emptyText = "有考试或练习记录才能查看题分知识点";
    // Two ways to fail: a well-formed answer with an error code, and a body with status 500 that
    // is not JSON. Each lambda has its own type, so std::function is what lets them share an
    // array.
    const std::function<void()> failures[] = {
        [this] { service.once(tutorList).failWith(777); },
        [this] { service.once(tutorList).answerBytes("oops", 500, "text/plain"); }};
    for (const auto& fail : failures) {
        fail();
        KWViewController* list = open(new KWTutorListViewController);
        // Takes the toast out and then looks for the same words in the list itself, so the wording
        // may differ between the two failures.
        const QString failure = toasts.take();
        ASSERT_FALSE(failure.isEmpty());
        gui::waitForText(failure, list);
        // A load that failed does not know whether there are runs, so it must not claim that there
        // are none.
        EXPECT_FALSE(gui::showsText(emptyText));
        EXPECT_FALSE(gui::isLoading());
        goBack();
    }

    // Once a list has come, it is the one that stays.
    service.once(tutorList).answerData(QJsonArray());
    KWViewController* list = open(new KWTutorListViewController);
    gui::waitForText(emptyText, list);
    // The list has now loaded once, with no rows. A later failure is toasted, but the page keeps
    // the text for an empty list.
    service.once(tutorList).failWith(777);
    reappear();
    EXPECT_EQ(toasts.take(), serverTrouble);
    gui::waitForText(emptyText, list);
}

TEST_P(EitherListTest, AnEmptyListOffersTheSampleReportUntilARunHasOne)
{
    const QString emptyText = kind.jumpMode == 5 ? "有考试或练习记录才能查看题分知识点" : "您还没有任何练习记录";
    service.once(kind.path + "/list").answerData(QJsonArray());
    const LogRecorder log;
    EXPECT_EQ(openList()->title(), kind.title);
    gui::findText(emptyText);
    // Forgets the requests made while the list loaded, so the empty check further down speaks for
    // the sample report alone.
    service.clearRequests();
    gui::click("bannerPicture");
    EXPECT_EQ(top<KWPracticeReportViewController>()->title(), "练习报告");
    EXPECT_TRUE(gui::showsText(kind.title + "－数学"));
    EXPECT_THAT(requestedPaths(), IsEmpty());
    EXPECT_THAT(log.events(), ElementsAre("click_" + kind.events + "_report_sample"));

    // The empty answer was good for one request. Coming back loads again, now with the service's
    // usual runs, one of which has a report, and the banner gives way.
    goBack();
    EXPECT_FALSE(gui::isShown("bannerView"));
    gui::findText("查看报告");
    EXPECT_FALSE(gui::showsText(emptyText));
}

TEST_P(EitherListTest, AFailedStepIsToastedAndOpensNothing)
{
    KWViewController* list = openList();
    // Both buttons work in two requests: the questions first, then the statistics for a preview or
    // the analyses for a report. Failing them one at a time shows that a first success followed by
    // a failure opens nothing either.
    const std::pair<QString, QString> steps[] = {{"预览", kind.path + "/:id/questions"},
                                                 {"预览", questionStat},
                                                 {"查看报告", kind.path + "/:id/questions"},
                                                 {"查看报告", kind.path + "/:id/analyses"}};
    for (const auto& [button, endpoint] : steps) {
        service.once(endpoint).failWith(777);
        gui::clickText(button);
        EXPECT_EQ(toasts.take(), serverTrouble);
        settle();
        EXPECT_EQ(topScreen(), list);
        EXPECT_FALSE(gui::isLoading());
    }

    // A reload that fails is toasted too, but the rows loaded before stay in place.
    service.once(kind.path + "/list").failWith(777);
    reappear();
    EXPECT_EQ(toasts.take(), serverTrouble);
    EXPECT_FALSE(gui::isLoading());
    gui::findText("查看报告");
}

TEST_P(EitherListTest, ThePreviewsAdviceFollowsTheLostPointsAndDoesWithoutThem)
{
    const LogRecorder log;
    openList();
    // The best pupils get the same advice wherever they lost points.
    ASSERT_TRUE(KWSubjectScoreModel::excuteUpdateWithSql("update KWSubjectScoreModel set gradeDefeatPercent = 0.5"));
    QStringList advice;
    // One question each, which the grade found hard and easy.
    for (const QByteArray gradeScore : {"10", "90"}) {
        service.once(questionStat)
            .answerData(json(R"({"questionStats": [{"gradeNum": 10, "score": 10, "realScore": 2, "gradeScore": )" +
                             gradeScore + "}]}")
                            .value());
        gui::clickText("预览");
        advice.append(gui::texts(top<KWPracticeInfoViewController>()).join(' '));
        goBack();
    }
    EXPECT_NE(advice[0], advice[1]);

    ASSERT_TRUE(KWScoreRankService::removeStoredExams());
    gui::clickText("预览");
    EXPECT_EQ(top<KWPracticeInfoViewController>()->title(), kind.previewTitle);
    // Three previews were opened but two requests were made: with no exam stored, the third goes
    // ahead without asking for statistics and without a message.
    EXPECT_EQ(service.requests(questionStat).size(), 2);
    EXPECT_THAT(toasts.texts(), IsEmpty());
    EXPECT_THAT(log.events(),
                testing::AllOf(testing::SizeIs(3), testing::Each("click_" + kind.events + "_exercises_preview")));
}

TEST_P(EitherListTest, AReportThatArrivesAfterLeavingOpensNothing)
{
    // Taken before the list opens, because this is the screen that must still be on top at the
    // end.
    const KWViewController* home = topScreen();
    const QString analyses = kind.path + "/:id/analyses";
    const LogRecorder log;
    openList();
    service.once(analyses).hang();
    gui::clickText("查看报告");
    // Waits until the request has reached the service. Leaving earlier could cancel the step
    // before there is a late answer to test.
    waitUntilHeld(analyses);
    EXPECT_EQ(gui::isLoading(), kind.jumpMode == 6) << "only self practice covers the wait for the analyses";
    EXPECT_THAT(log.events(), ElementsAre("click_" + kind.events + "_read_report"));
    goBack();
    deliverHeld(analyses);
    EXPECT_EQ(topScreen(), home);
}

TEST_P(EitherListTest, OnlyAJumpRefreshesTheExams)
{
    openList();
    // Opening the list from within the app leaves the exams alone; the jumps below load them.
    EXPECT_THAT(service.requests(fullScore), IsEmpty());

    // The order counts. A failed sign-in exam request leaves the stored exams untouched, whereas a
    // failed full-score request ends with none stored, so it has to come last.
    for (const auto& [failing, keepsExams] : {std::pair{"GET /v1/sign/exam", true}, {fullScore, false}}) {
        service.once(failing).failWith(1);
        EXPECT_EQ(open(routes().screenForJump(Routes::JumpSource::Notification, kind.jumpMode, {}))->title(),
                  kind.title);
        EXPECT_EQ(KWExamModel::count() > 0, keepsExams);
    }
    EXPECT_THAT(toasts.texts(), IsEmpty());
}

TEST_F(RunListsTest, TheGuideIsShownUntilItHasBeenTapped)
{
    auto* list = open(new KWPracticeListViewController);
    // Opening the list does not bring up the guide by itself; it takes the call below.
    EXPECT_FALSE(routes().guideView()->isShown());
    list->showGuideAction();
    gui::click("guidePicture");
    EXPECT_TRUE(center().accountPerferenceSetting()->userKeyValue.value("new_version_1.1_guide"));
    // The tap has set the key in the account's settings, so the same call now shows nothing.
    list->showGuideAction();
    EXPECT_FALSE(routes().guideView()->isShown());
}

TEST_F(RunListsTest, TheGuideLightsUpTheFirstTileWithWhatItReads)
{
    QList<KWKnowledgePointModel> points{{.subject = "语文", .name = "文言实词"},
                                        {.subject = "语文", .name = "病句辨析"}};
    ASSERT_TRUE(KWKnowledgePointModel::replaceAll(points));
    auto* list = open(new KWPracticeListViewController);
    gui::waitForText("共2个薄弱知识点", list);
    QWidget* count = gui::findAll("contentLabel", list).value(0);
    ASSERT_EQ(gui::textOf(count), "共2个薄弱知识点");
    list->showGuideAction();
    auto* lit = gui::find<ImageView>("litTile");
    // Finds where the count label lies within the lit copy by going through global coordinates,
    // since the two widgets have no common parent to rely on.
    const QRect place(lit->mapFromGlobal(count->mapToGlobal(QPoint())), count->size());
    ASSERT_TRUE(lit->rect().contains(place)) << "the count is in the light";
    const QImage shown = lit->grab().toImage();
    const QImage read = list->grab(QRect(list->mapFromGlobal(count->mapToGlobal(QPoint())), count->size())).toImage();
    // Rectangles are in logical pixels and images in device pixels. At a ratio of 2, a label at x
    // 10 starts at pixel 20, so place and size are both scaled before the crop.
    const qreal scale = shown.devicePixelRatio();
    EXPECT_EQ(shown.copy(QRect(place.topLeft() * scale, place.size() * scale)), read);
}

TEST_F(RunListsTest, TheRecordOfARunOpensItsAnalysis)
{
    KWPracticeViewModel run = runOf({rightChoice, wrongChoice, rightChoice}, PracticeType::Tutoring);
    // The subject in the title and the date in the heading come from this model, not from the
    // problems of the run.
    run.setTutorModel({.time = startOf(2), .subject = "物理"});
    EXPECT_EQ(open(new KWPracticeHistoryNavViewController(run))->title(), "练习记录－物理");
    EXPECT_EQ(gui::find<KWCorrectResultView>()->titleLabel->text(), "老师辅导:2026-05-02");
    // One of three answers is wrong, so the wrong ones count 1/1 and all of them 1/3, while
    // tapping number 3 enters the full list at 3/3. The first pair spells out its type so that the
    // braces after it can follow.
    for (const auto& [button, position] : {std::pair{"错题解析", "1/1"}, {"全部解析", "1/3"}, {"3", "3/3"}}) {
        gui::clickText(button);
        EXPECT_THAT(gui::texts(top<KWPracticeAnalysisViewController>()), Contains(position));
        goBack();
    }
}
