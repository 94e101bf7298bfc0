/*
 * Made-up runs are fed straight into the preview, report and analysis screens, whose texts, stars,
 * pies and icons are then compared with values worked out by hand. One mixed run of four problems
 * serves most tests: the preview shows it before the work, the report sums it up, and the analysis
 * steps through all problems or the wrong ones. Small helpers turn icons and buttons into short
 * strings, so that a whole state can be compared at once. Screens pile up on one stack, so a test
 * goes back before it taps the report below.
 */
#include "platform/NotificationCenter.h"
#include "practice/RunBuilder.h"
#include "practice/view/KWDifficultDegreeView.h"
#include "practice/view/KWKnowledgePointInfoView.h"
#include "practice/view/KWKnowledgePointReportView.h"
#include "practice/view/KWLevelView.h"
#include "practice/view/KWPracticeAnalysisViewController.h"
#include "practice/view/KWPracticeInfoViewController.h"
#include "practice/view/KWPracticeReportViewController.h"
#include "practice/view/KWPracticeResultView.h"
#include "practice/view/KWProblemCollectionView.h"
#include "support/gui/AppTest.h"
#include "ui/RichLabel.h"
#include "ui/ScrollView.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Analysis = KWPracticeAnalysisViewController;
using Report = KWPracticeReportViewController;

QString textOf(const QString& name, QWidget* scope = nullptr)
{
    return gui::textOf(gui::find(name, scope));
}

/// Each rating as "★★☆··", where "☆" is half a star.
QStringList ratings(QWidget* scope)
{
    QStringList all;
    for (KWLevelView* level : gui::findAll<KWLevelView>({}, scope)) {
        // The reference is good until the next emplaceBack, which may move the list's storage, so
        // it is filled within this round.
        QString& stars = all.emplaceBack();
        for (const QString& star : gui::pictures(level))
            stars += star.endsWith("yellow") ? "★" : star.endsWith("gray") ? "·" : "☆";
    }
    return all;
}

/// The last word of each option's mark: "right", "wrong" or "uncheck".
QStringList optionMarks()
{
    QStringList marks;
    // An option's mark is the image in its first text run, and the last part of the image's name
    // tells its state. An option without any run would break the helper.
    for (RichLabel* option : gui::findAll<RichLabel>({}, gui::find("selectionView")))
        marks.append(option->richText().runs().first().image.name().section('_', -1));
    return marks;
}

class RunScreensTest : public AppTest {
protected:
    RunScreensTest() { launchSignedIn(); }

    /// The step bar, with the buttons that work: "<2/3>".
    QString stepBar()
    {
        QWidget* bar = gui::find("bottomNavView", top<Analysis>());
        return (gui::find("leftButton", bar)->isEnabled() ? "<" : "") + textOf("indexLabel", bar) +
               (gui::find("rightButton", bar)->isEnabled() ? ">" : "");
    }

    // In order: right, half right in writing, wrong, and a last one given by position instead of
    // by field name. Its choice goes beyond the right answer, but it has a score of 1 and the
    // report counts it as correct. Problems 1 and 3 share 集合, so four problems make three
    // knowledge points. The run is const; a test that changes it takes a copy.
    const KWPracticeViewModel mixedRun = runOf({
        {.right = {"A"}, .chosen = {"A"}, .difficulty = 1, .knowledge = "集合", .levelBefore = 4, .levelAfter = 9.8f},
        {.types = {"解答题"}, .score = 0.5, .written = "x=2", .difficulty = 3, .knowledge = "数列", .levelAfter = 0.4f},
        {.right = {"B"}, .chosen = {"C"}, .difficulty = 1, .knowledge = "集合"},
        {{"单选题", "多选题"}, {"A"}, {"A", "B"}, 1, {}, 5, "向量", 6, 6},
    });
};

} // namespace

TEST_F(RunScreensTest, PreviewShowsTheRunBeforeItIsDone)
{
    auto* preview = open(new KWPracticeInfoViewController(mixedRun));

    EXPECT_EQ(preview->title(), "自主练习预览-数学");
    EXPECT_FALSE(gui::isShown("teacherInfoView"));
    EXPECT_EQ(gui::find("outlineView")->y(), 9);
    EXPECT_EQ(textOf("summeryLabel"), "本次你的个性化练习一共4题");
    // Three problems offer choices and one is written, so the left part takes three quarters of
    // the bar: 347 * 3 / 4 is 260 in whole numbers, with one pixel of tolerance.
    EXPECT_THAT(gui::texts(gui::find("singleBar")), ElementsAre("3", "1"));
    EXPECT_NEAR(gui::find("leftNumLabel")->width(), 347 * 3 / 4, 1);
    // Stars are half the level before the run: 4 gives two and 6 gives three. 数列 sets no level
    // before and shows two as well.
    EXPECT_THAT(ratings(gui::find<KWKnowledgePointInfoView>()), ElementsAre("★★···", "★★···", "★★★··"));

    const KWInfoPieView* pie = gui::find<KWDifficultDegreeView>()->pieView;
    EXPECT_THAT(gui::texts(pie->lengend), ElementsAre("容易", "中等", "困难"));
    // Difficulties 1, 3, 1 and 5 fall into easy, medium and hard as 2, 1 and 1.
    EXPECT_THAT(pie->pieView->slices(),
                ElementsAre(testing::FieldsAre(2, QColor(105, 193, 112)), testing::FieldsAre(1, QColor(88, 189, 229)),
                            testing::FieldsAre(1, QColor(238, 107, 82))));
}

TEST_F(RunScreensTest, TutoringPreviewNamesTheTeacherEvenWithoutProblems)
{
    KWPracticeViewModel run = runOf({}, PracticeType::Tutoring);
    // No avatar gives the subject's icon, while an address that cannot be loaded gives the default
    // picture.
    for (const auto& [avatar, picture] :
         {std::pair<QString, QString>{"", "analytic_wuli_icon"}, {service.url("/missing.png"), "default_avatar"}}) {
        run.setTutorModel({.subject = "物理", .teacherAvatar = avatar, .teacherName = "王静"});
        auto* preview = open(new KWPracticeInfoViewController(run));

        EXPECT_EQ(preview->title(), "老师辅导-练习预览");
        EXPECT_THAT(gui::texts(gui::find("teacherInfoView")), ElementsAre("王静", "物理"));
        EXPECT_THAT(gui::pictures(gui::find("teacherInfoView")), ElementsAre(picture));
        // With no problems there is nothing to divide the bar by, and the right part takes the
        // full 347.
        EXPECT_EQ(gui::find("rightNumLabel")->width(), 347);
        EXPECT_THAT(gui::texts(gui::find("knowledgeControllView")), ElementsAre("知识点", "掌握情况"));
    }
}

TEST_F(RunScreensTest, ReportSumsUpTheRun)
{
    open(new Report(mixedRun));

    EXPECT_EQ(textOf("scoreLabel"), "自主练习－数学 15.0 分");
    // Four in all, of which two are right, one is wrong and one is half right; the half-right one
    // is counted apart.
    EXPECT_EQ(textOf("numberLabel"), "共4题1题2题1题");
    // The written problem 2 is missing here and has its icon in the other view. The rest keep
    // their numbers from the run and are not counted anew.
    EXPECT_THAT(gui::texts(gui::find("selectNavView")), ElementsAre("客观题:自动评改", "1", "3", "4"));
    EXPECT_THAT(gui::pictures(gui::find("selectNavView")),
                ElementsAre("nav_icon_correct", "nav_icon_worry", "nav_icon_correct"));
    EXPECT_THAT(gui::pictures(gui::find("subjectiveNavView")), ElementsAre("nav_icon_maybe"));
    // Half of 9.8 is 4.9 and shows as four and a half stars, half of 0.4 is 0.2 and still shows
    // half a star, and 6 gives three.
    EXPECT_THAT(ratings(gui::find<KWKnowledgePointReportView>()), ElementsAre("★★★★☆", "☆····", "★★★··"));

    const ChartData& bars = gui::find<KWPracticeResultView>()->barView->data();
    EXPECT_THAT(bars.labels, ElementsAre("困难", "较难", "中等", "较易", "容易"));
    // The bars run from hard to easy. The second series counts all problems, the first the right
    // ones: one of two easy ones, and none of the medium, where the only problem is half right.
    EXPECT_THAT(bars.series[0].values, ElementsAre(1, 0, 0, 0, 1));
    EXPECT_THAT(bars.series[1].values, ElementsAre(1, 0, 1, 0, 2));
}

TEST_F(RunScreensTest, LegendStopsAtSevenPointsWhileThePieShowsAll)
{
    QList<Case> cases;
    for (int point = 0; point < 11; ++point)
        cases.append({.knowledge = "知识" + QString::number(point)});
    open(new Report(runOf(cases)));

    auto* card = gui::find<KWKnowledgePointReportView>();
    EXPECT_EQ(ratings(card).size(), 7);
    EXPECT_EQ(card->pieView->pieView->slices().size(), 11);
    EXPECT_EQ(gui::find("selectNavView")->height() - gui::find("subjectiveNavView")->height(), 3 * 58);
}

TEST_F(RunScreensTest, ReportOpensTheAnalysisInThreeWays)
{
    const LogRecorder log;
    open(new Report(mixedRun));

    gui::clickText("错题解析");
    EXPECT_EQ(top<Analysis>()->title(), "错题解析");
    // The wrong ones are problems 2 and 3, since half right is not right. They are numbered within
    // their own list, hence 1/2.
    EXPECT_EQ(stepBar(), "1/2>");
    EXPECT_THAT(gui::texts(gui::find("topTitleView")), Contains("数列"));
    gui::clickText("下一题");
    EXPECT_EQ(stepBar(), "<2/2");
    EXPECT_EQ(textOf("myAnswerCardView"), "正确答案是B，你选择了C，回答错误");
    goBack();

    gui::clickText("全部解析");
    EXPECT_EQ(top<Analysis>()->title(), "全部解析");
    EXPECT_EQ(stepBar(), "1/4>");
    goBack();

    // The search is limited to the number buttons, as a "3" may stand elsewhere on the report. The
    // tap opens the full list at that problem.
    gui::clickText("3", gui::find("selectNavView"));
    EXPECT_EQ(stepBar(), "<3/4>");
    gui::clickText("上一题");
    EXPECT_EQ(stepBar(), "<2/4>");
    EXPECT_THAT(ratings(top<Analysis>()), ElementsAre("★★★··"));

    // Sends the notification of a tapped number while the analysis covers the report. The stack
    // must stay at home, report and analysis, without a second analysis on top.
    NotificationCenter::post(KWProblemCollectionCellSelectKey, QJsonValue(0));
    EXPECT_EQ(stack()->viewControllers().size(), 3) << "a covered report ignores taps";
    // Opening the analysis by its number logs nothing.
    EXPECT_THAT(log.events(), ElementsAre("click_PP_exercises_report_wrong", "click_PP_exercises_report_all"));
}

TEST_F(RunScreensTest, SampleReportsNeedNoNetwork)
{
    const LogRecorder log;
    // The tutoring sample is opened last and lies on top of the other, which is why the taps below
    // log "tt".
    for (const auto& [type, heading] : {std::pair{1, "自主练习－数学 76.0 分"}, {0, "老师辅导－数学 76.0 分"}}) {
        routes().openExampleReport(topScreen(), type);
        EXPECT_EQ(top<Report>()->title(), "练习样例报告");
        EXPECT_EQ(textOf("scoreLabel"), heading);
    }
    gui::clickText("错题解析");
    EXPECT_EQ(stepBar(), "1/4>");
    goBack();
    gui::clickText("全部解析");
    EXPECT_THAT(log.events(), ElementsAre("click_tt_exercises_report_wrong", "click_tt_exercises_report_all"));
    EXPECT_THAT(requestedPaths(), IsEmpty());
}

TEST_F(RunScreensTest, AnEmptyListShowsAnEmptyPage)
{
    // A run without a wrong answer has an empty list of wrong ones, and a run without problems has
    // two empty lists.
    for (const auto& [cases, button] :
         {std::pair<QList<Case>, QString>{{rightChoice}, "错题解析"}, {{}, "错题解析"}, {{}, "全部解析"}}) {
        open(new Report(runOf(cases)));
        gui::clickText(button);
        EXPECT_EQ(stepBar(), "0/0");
        EXPECT_THAT(gui::texts(top<Analysis>()), testing::UnorderedElementsAre(button, "上一题", "0/0", "下一题"));
        // QRect::bottom() is top + height - 1, so the bar ends exactly at the lower edge of the
        // page.
        EXPECT_EQ(gui::find("bottomNavView")->geometry().bottom(), topScreen()->contentView->height() - 1);
    }
}

TEST_F(RunScreensTest, OnlyCapitalLettersOfExistingOptionsAreMarked)
{
    const QStringList multiple{"多选题"};
    // Each case has the marks expected for options A to D and the end of the answer line. "AC" in
    // one string means two letters. Right options are marked even if not chosen. In the last case
    // 𝑥 takes two UTF-16 units and must not be cut, E lies past the fourth option, and "@" comes
    // just before "A", so none of them may mark an option.
    const std::tuple<Case, QStringList, QString> cases[] = {
        {{multiple, {"AC"}, {"C", "A"}}, {"right", "uncheck", "right", "uncheck"}, "A、C，你选择了C、A，回答正确"},
        {{multiple, {"A", "C"}, {"A", "B"}}, {"right", "wrong", "right", "uncheck"}, "A、C，你选择了A、B，回答错误"},
        {{.right = {"D"}}, {"uncheck", "uncheck", "uncheck", "right"}, "D，你选择了，回答错误"},
        {{multiple, {"允𝑥E"}, {"b", "", "@"}}, QStringList(4, "uncheck"), "允、𝑥、E，你选择了b、、@，回答错误"},
    };
    for (const auto& [given, marks, line] : cases) {
        open(new Analysis(runOf({given})));
        // Taps an option before the marks are read: in an analysis the tap must not change the
        // answer.
        gui::clickAt(gui::findText("B: 乙"), {10, 10});
        EXPECT_EQ(optionMarks(), marks);
        EXPECT_EQ(textOf("myAnswerCardView"), "正确答案是" + line);
        EXPECT_EQ(stepBar(), "1/1");
    }
}

TEST_F(RunScreensTest, EachTypeOfProblemHasItsOwnPage)
{
    KWPracticeViewModel run = mixedRun;
    AnalysisList analyses = run.analysisArr();
    KWPracticeProblemObjModel& content = analyses[1].problemAnalysisObj;
    content.knowledges = {{.name = "通项"}, {.name = "求和"}};
    content.reference = {{.name = "卷一"}, {.name = "卷二"}};
    content.blocks.explanations = {words("先这样"), words("再那样")};
    // Long enough to make the page taller than its view; otherwise the wheel below would have
    // nothing to scroll.
    content.comment = words(QString(900, u'好'));
    // The problem now has two answers, "x=2" from the run and this one, and the page is expected
    // to show the later.
    analyses[1].answers.append(KWPracticeProblemAnswerItem{.type = "text", .value = "x=3"});
    run.setAnalysisArr(analyses);
    auto* analysis = open(new Analysis(run));

    // Counts among the written problems, so 0 is the second problem of the run.
    analysis->setSubjectiveIndex(0);
    gui::settle();
    EXPECT_FALSE(gui::isShown("selectionView") || gui::isShown("myAnswerCardView"));
    EXPECT_THAT(gui::texts(gui::find("subjectiveItemView")),
                testing::UnorderedElementsAre("我的答案", "自评结果：半对", "x=3"));
    EXPECT_THAT(gui::texts(gui::find("examPointCardView")), ElementsAre("【考点】", "通项  求和  "));
    EXPECT_THAT(gui::texts(gui::find("analyseCardView")), ElementsAre("【解析】", "先这样\n再那样\n"));
    EXPECT_THAT(gui::texts(gui::find("referenceCardView")), ElementsAre("【试题来源】", "卷一\n卷二"));

    auto* page = gui::find<ScrollView>("contentScrollView");
    gui::wheel(page, 2);
    ASSERT_GT(page->contentOffset(), 0);
    // Counts among all problems, so 1 is the one already shown. Setting it again still takes the
    // page back to the top.
    analysis->setItemIndex(1);
    EXPECT_EQ(page->contentOffset(), 0);

    gui::clickText("下一题");
    gui::clickText("下一题");
    // The fourth problem has none of the contents set above. Its headings stay, but no text of the
    // second problem may be left under them.
    EXPECT_THAT(gui::texts(page),
                ElementsAre("向量", "难度", "题干", "【考点】", "【解析】", "【解答】", "【点评】", "【试题来源】"));
}
