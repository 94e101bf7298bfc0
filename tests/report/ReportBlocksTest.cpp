/*
 * Draws the blocks of the report pages from view models built by hand, without the app or its
 * service, and reads back what the window shows: texts, pictures, heights and chart data. The page
 * of one subject is drawn in two steps, first render and then update, and the same page is drawn
 * again with other data to catch anything left over from before. The remaining tests give a block
 * a few small numbers whose results can be worked out by hand.
 */
#include "Sentences.h"
#include "support/gui/WindowTest.h"

#include "report/model/KWQAAllReportViewModel.h"
#include "report/model/KWQASingleReportViewModel.h"
#include "report/view/KWQAAllReportView.h"
#include "report/view/KWQAReportCompetenceView.h"
#include "report/view/KWQAReportProgressView.h"
#include "report/view/KWQASingleReportView.h"
#include "report/view/KWWeakKnowledgeViewController.h"

#include <QSignalSpy>

using namespace testing;

namespace {

using ReportBlocks = WindowTest;

// One question is enough to fill each block. 7 of 10 marks leave 3 lost and a rate of 0.7; the
// grade's 10 marks over 2 pupils make 5 of 10, a rate of 0.5. The view model takes the question
// types and the single questions as two separate lists.
KWQASingleReportViewModel fullSubject()
{
    KWQASingleReportViewModel subject{
        .scoreMedal = 1,
        .progressMedal = 2,
        .subjectHistoryCompetence = {"0.75%"},
        .subjectHistoryTime = {"2026-11-10"},
        .competenceJudge = "第一次",
    };
    subject.setUpNetworkContent(
        KWQASingleReportDetailModel::listFromJson(
            json(R"([{"questionType": "现代文阅读理解", "score": 10, "realScore": 7}])")),
        KWQASingleReportStatusModel::listFromJson(
            json(R"([{"name": "第1题", "score": 10, "realScore": 7, "gradeNum": 2, "gradeScore": 10}])")));
    return subject;
}

// Runs both steps for each subject, in the order render and then update, and lets the window
// settle so that texts and heights can be read.
void draw(KWQASingleReportView* page, const KWQASingleReportViewModel& subject)
{
    page->renderWithViewModel(subject);
    page->updateWithViewModel(subject);
    gui::settle();
}

} // namespace

TEST_F(ReportBlocks, ForgetOneSubjectWhenTheNextHasNoData)
{
    auto* page = present(new KWQASingleReportView);
    // These widgets are looked up once and read after each of the four drawings, so the page has
    // to refill its blocks and not replace them.
    QWidget* table = gui::find("getAndLostPointView");
    QWidget* losses = gui::find("lostPointView");
    auto* bars = gui::find<ChartView>("horizontalChartView");

    draw(page, fullSubject());
    // The name of the question type is cut to six characters, and the totals row repeats the
    // figures of the single type.
    EXPECT_THAT(gui::texts(table), ElementsAre("题型", "总分", "失分", "得分", "现代文阅读理", "10分", "3分", "7分",
                                               "合计", "10分", "3分", "7分"));
    // A single exam would give a line with one point, so it is drawn twice, the first time under a
    // blank label. The stored "0.75%" is a fraction in spite of its sign and is charted as 75.
    EXPECT_THAT(page->competenceView->lineChartView->data().labels, ElementsAre(" ", "2026-11-10"));
    EXPECT_THAT(page->competenceView->lineChartView->data().series[0].values, ElementsAre(75, 75));
    EXPECT_THAT(bars->data().series, ElementsAre(FieldsAre(ElementsAre(0.5), theme::purple, true),
                                                 FieldsAre(ElementsAre(0.7), theme::primary, true)));
    EXPECT_EQ(bars->height(), 80);
    EXPECT_EQ(gui::textOf(gui::find("centerScoreLabel")), "3");

    auto unjudged = fullSubject();
    // Empty judgements must take their texts off the page, although the rest of the subject still
    // has data.
    unjudged.competenceJudge = unjudged.model.lostPointAnalyticJudge = "";
    draw(page, unjudged);
    EXPECT_FALSE(gui::showsText("第一次") || gui::showsText("快去试试吧"));

    // Drawn in full once more, so that the empty subject after it has something to erase in each
    // block.
    draw(page, fullSubject());
    draw(page, {});
    EXPECT_THAT(gui::texts(table), ElementsAre("题型", "总分", "失分", "得分", "合计", " - -", " - -", " - -"));
    EXPECT_EQ(table->height(), 32 + 88 + 17);
    // The order of these labels is left open; what counts is that the three losses show dashes and
    // that the figures from before are gone.
    EXPECT_THAT(gui::texts(losses), UnorderedElementsAre("简单题失分", "中等题丢分", "困难题丢分", "- -", "- -", "- -",
                                                         "年级得分率", "我的得分率"));
    // The chart without data shows a sentence in place of its bars and is higher, 150 against 80
    // for one question.
    EXPECT_THAT(bars->texts(), ElementsAre(Field(&ChartText::text, "还暂没有数据哦！")));
    EXPECT_EQ(bars->height(), 150);
    EXPECT_FALSE(gui::isShown<ChartView>({}, page->competenceView) || gui::isShown<Button>({}, page->competenceView));
    EXPECT_FALSE(gui::showsText("第一次"));
}

TEST_F(ReportBlocks, ReportTapsOnlyOnMedalsThatShow)
{
    auto* page = present(new KWQASingleReportView);
    // Both spies count over the whole test, so one tap each out of three clicks means that one
    // click on the left had no effect.
    const QSignalSpy scoreTaps(page, &KWQASingleReportView::titleMedalImageViewDidPress);
    const QSignalSpy progressTaps(page, &KWQASingleReportView::badgeMedalImageViewDidPress);

    draw(page, fullSubject());
    // The two medals use different scales: 1 for the score is the "shen" picture, while 1 for
    // progress, drawn below, is gold and 2 is silver.
    EXPECT_THAT(gui::pictures(gui::find("constrastView")), ElementsAre("shen_big_icon", "silver_big_icon"));
    gui::click("leftMedalImageView");
    // A score medal of 5 has no picture. The click on its empty place must not be reported, while
    // the medal on the right still answers.
    draw(page, {.scoreMedal = 5, .progressMedal = 1});
    gui::click("leftMedalImageView");
    gui::click("rightMedalImageView");

    EXPECT_THAT(gui::pictures(gui::find("constrastView")), ElementsAre("gold_big_icon"));
    EXPECT_EQ(scoreTaps.size(), 1);
    EXPECT_EQ(progressTaps.size(), 1);
}

TEST_F(ReportBlocks, ChartTheBandsAndLeaveOutTheRadarOfTwoSubjects)
{
    KWQAAllReportViewModel report;
    report.subjects = QStringList{"语文", "数学"};
    report.subjectsScore = {30, 25.5};
    report.examTotalScore = 55.5;
    // The reply leaves out 语文 in "sameLevel" and the best mark of the class, and both are shown as
    // 0.
    report.setUpNetworkContent(json(R"({"grade": [3, 10, 25], "sameLevel": {"数学": 20}, "gradeMaxScore": 59})"));
    auto* page = present(new KWQAAllReportView);
    page->renderViewWithViewModel(report);
    gui::settle();
    // Measured after the first step, before the network figures are drawn by the update.
    EXPECT_EQ(page->findChild<QWidget*>("conclusionView")->height(), 45 + 30);
    page->updateWithViewModel(report);

    QWidget* level = gui::find("levelView");
    EXPECT_THAT(gui::texts(level), IsSupersetOf({"孩子的成绩:55.5", "年级最高分:59", "班级最高分:0"}));
    // Each label is the lower edge of a band 20 marks wide, with the counts in the order of the
    // reply.
    EXPECT_THAT(gui::find<ChartView>({}, level)->data(),
                FieldsAre(ElementsAre("0分", "20分", "40分"),
                          ElementsAre(Field(&ChartSeries::values, ElementsAre(3, 10, 25)))));
    QWidget* contribution = gui::find("contributionView");
    // With two subjects the radar chart goes, and the hint on how to read it goes with it. The
    // bars below still compare the band's marks, 0 and 20, with the child's own, 30 and 25.5.
    EXPECT_FALSE(gui::isShown("radarChartView") || gui::showsText("读图提示"));
    EXPECT_THAT(gui::find<ChartView>({}, contribution)->data().series,
                ElementsAre(Field(&ChartSeries::values, ElementsAre(0, 20)),
                            Field(&ChartSeries::values, ElementsAre(30, 25.5))));
}

TEST_F(ReportBlocks, ChartTheSameProgressInBothStyles)
{
    // The earlier total is not set and is charted as 0. Shares become percentages and the total is
    // put in front of the subjects, so 0.75 and 0.5 end up as 75 and 50.
    const ExamProgress progress{.subjects = {"语文"},
                                .previousGradeDefeatPercent = {0.25},
                                .subjectsGradeDefeatPercent = {0.5},
                                .totalGradeDefeatPercent = 0.75,
                                .progressJudge = "有进步"};
    auto* view = new KWQAReportProgressView;
    show(view);
    view->renderViewWithViewModel(progress);
    gui::settle();
    // Kept before the second style is drawn, because both styles use the same view and the height
    // changes with it.
    const int cardHeight = view->height();
    view->renderViewWithImproveViewModel(progress);
    gui::settle();

    EXPECT_EQ(cardHeight - view->height(), 25 + 10);
    EXPECT_THAT(
        gui::find<ChartView>()->data(),
        FieldsAre(ElementsAre("总分", "语文"), ElementsAre(FieldsAre(ElementsAre(0, 25), theme::purple, false),
                                                           FieldsAre(ElementsAre(75, 50), theme::primary, false))));
}

TEST_F(ReportBlocks, ListWeakKnowledgePointsWithTheirWorth)
{
    // The last column is the score divided by the chance, rounded: 3 / 0.5 is 6, and 1 / 0.355 is
    // about 2.8 and shows as 3. The third point has no chance, so the division is avoided and both
    // of its figures are 0.
    auto* screen = open(new KWWeakKnowledgeViewController(KWKnowledgePointModel::listFromJson(json(R"([
        {"subject": "数学", "name": "向量", "chance": 0.5, "score": 3},
        {"subject": "数学", "name": "数列", "chance": 0.355, "score": 1},
        {"subject": "物理", "name": "静电场", "score": 4}])"))));
    // The title takes its subject from the last point of the list, as the first two are 数学.
    EXPECT_EQ(screen->title(), "物理薄弱知识点");
    EXPECT_THAT(gui::texts(screen->contentView),
                ElementsAre("薄弱知识点(3)个", "考试概率", "中/高考占比", "向量", "50%", "6分", "数列", "35.5%", "3分",
                            "静电场", "0%", "0分"));

    // An empty list still shows the headings and a count of 0, with no rows.
    EXPECT_THAT(gui::texts(open(new KWWeakKnowledgeViewController({}))),
                ElementsAre("薄弱知识点(0)个", "考试概率", "中/高考占比"));
}
