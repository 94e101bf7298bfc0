/*
 * The screen with simulated scores and class comparison is driven here as a user would drive it,
 * by clicks, typed keys and drags. A score typed into the dialog goes to the service, and the
 * reply is shown beside the real figures of exam A. The tests also check which inputs and which
 * states of the history must send no request at all.
 */
#include "ScoreFixtures.h"
#include "score/view/KWRankOtherViewController.h"
#include "ui/KWEditableAlertView.h"
#include "ui/Pager.h"
#include "ui/SegmentedControl.h"

using testing::ElementsAre;

namespace {

constexpr auto simulation = "/v1/score/simulation";
constexpr auto classRanks = "/v1/score/rank";

class XArchive : public ThreeExamsTest {
protected:
    // Marks the first visit as done, so that the introduction does not cover the screen in the
    // other tests.
    XArchive() { center().accountPerferenceSetting()->userKeyValue["X-First-In"] = true; }

    void enter(const QString& score)
    {
        gui::click("simulateButton");
        gui::typeKeys(score);
        gui::clickText("确定");
        settle();
    }

    static QStringList simulationTexts() { return gui::texts(gui::find("simulationTableView")); }
    // The first eight texts belong to the real result above and are skipped.
    static QStringList simulatedRows() { return simulationTexts().mid(8); }
    static QStringList arrows() { return gui::pictures(gui::find("simulationTableView")).filter("ranking"); }
};

} // namespace

TEST_F(XArchive, ExplainsItselfOnTheAccountsFirstVisitOnly)
{
    // Without the flag the account counts as new, and closing the alert must be enough to keep it
    // from coming back on the next visit.
    center().accountPerferenceSetting()->userKeyValue.clear();
    open(new KWRankOtherViewController(stored("A")));
    EXPECT_TRUE(confirmAlert().startsWith("X档案有模拟成绩和班级穿越两个功能"));

    launch(json(R"({"mode": 3})"));
    top<KWRankOtherViewController>();
    EXPECT_FALSE(gui::isShown<KWAlertView>());
    EXPECT_THAT(simulationTexts(), testing::Contains("532.5"));
}

TEST_F(XArchive, ShowsHowFarASimulatedScoreLiesFromTheRealOne)
{
    open(new KWRankOtherViewController(stored("A")));
    EXPECT_THAT(simulatedRows(), ElementsAre("模拟分数", "请输入分数", "班级排名", "--", "年级排名", "--"));

    // The reply holds the score, the class rank and the grade rank, in that order.
    service.once(simulation).answerData(QJsonArray{540, 20, 51});
    enter("00540");
    // The leading zeros of "00540" are dropped before sending.
    EXPECT_EQ(service.lastRequest(simulation).parameters,
              (QMap<QString, QString>{
                  {"examId", "A"}, {"paperId", ""}, {"value", "540"}, {"type", "1"}, {"className", "高一(12)班"}}));
    // The gap of 540 - 532.5 = 7.5 is shown as 8. The class rank falls from 12 to 20, and the
    // equal grade rank shows 0 without an arrow, which leaves two arrows for three rows.
    EXPECT_THAT(simulatedRows(), ElementsAre("模拟分数  540", "8", "班级排名  20", "8", "年级排名  51", "0"));
    EXPECT_THAT(arrows(), ElementsAre("ranking_icon_up", "ranking_icon_down"));

    service.once(simulation).answerData(QJsonArray{532, QJsonValue(), 40});
    enter("532");
    // A gap of -0.5 reads "0" but still gets its down arrow. The null class rank shows "--", and
    // 51 - 40 gives 11 places up.
    const auto lastShown = ElementsAre("模拟分数  532", "0", "班级排名", "--", "年级排名  40", "11");
    EXPECT_THAT(simulatedRows(), lastShown);
    EXPECT_THAT(arrows(), ElementsAre("ranking_icon_down", "ranking_icon_up"));

    // A reply with too few figures, or none, ends the loading and leaves the previous result
    // standing, without a message.
    for (const QJsonValue& incomplete : {QJsonValue(QJsonArray{600, 1}), QJsonValue()}) {
        service.once(simulation).answerData(incomplete);
        enter("600");
        EXPECT_FALSE(gui::isLoading());
        EXPECT_THAT(simulatedRows(), lastShown);
    }
    EXPECT_THAT(toasts.texts(), testing::IsEmpty());
}

TEST_F(XArchive, SendsOnlyAPositiveScoreBelowTenThousand)
{
    open(new KWRankOtherViewController(stored("A")));
    // Each of these leaves the dialog open, so it has to be closed before the next one can be
    // typed.
    for (const char* text : {"", "0", "000", "12a", "-5", "1.5"}) {
        enter(text);
        ASSERT_TRUE(gui::isShown<KWEditableAlertView>()) << text;
        gui::clickText("关闭");
    }
    // The second number does not fit into 64 bits and must be reported as too large like the
    // first.
    for (const char* text : {"10000", "99999999999999999999999"}) {
        enter(text);
        EXPECT_EQ(toasts.take(), "输入的分数太大了");
    }
    EXPECT_TRUE(service.requests(simulation).isEmpty());
    enter("9999");
    EXPECT_EQ(service.lastRequest(simulation)["value"], "9999");
}

TEST_F(XArchive, PutsTheChildsOwnClassFirstAndFollowsSwipesWithoutTouchingTheHelpButton)
{
    service.once(classRanks)
        .answerData(json(R"([{"className": "1", "rank": 9}, {"className": "2", "rank": 15},
                                                 {"className": "12", "rank": 12}])")
                        .value());
    auto* screen = open(new KWRankOtherViewController(stored("A")));
    gui::clickText("班级穿越");
    // Class 12 ends the name 高一(12)班 and moves from last place to the top; the others keep the
    // order of the reply.
    EXPECT_THAT(gui::texts(gui::find("classRankTableView")),
                ElementsAre("班级", "排名", "12班（孩子班级）", "12", "1班", "9", "2班", "15"));

    gui::clickText("模拟成绩", screen->navigationBar);
    EXPECT_FALSE(gui::isShown("rightBarButton"));
    // The swipe must move the selected segment along with the page, yet leave the button as the
    // tap left it.
    gui::drag(gui::find<Pager>(), {-250, 0});
    EXPECT_EQ(gui::find<SegmentedControl>()->selectedIndex(), 1);
    EXPECT_FALSE(gui::isShown("rightBarButton"));
}

TEST_F(XArchive, OpenedByAJumpWithoutStoredExamsAsksForRanksOnlyOfADownloadedTotal)
{
    for (const QJsonArray& exams : {QJsonArray(), QJsonArray{QJsonObject{{"examId", "D"}}}, threeExams()}) {
        // Checked at the start of each pass, this covers the passes before it: neither an empty
        // history nor an exam without a total may lead to a request for ranks.
        EXPECT_TRUE(service.requests(classRanks).isEmpty());
        // Emptying the tables each time forces the screen to rely on the reply prepared for this
        // pass.
        KWScoreRankService::removeStoredExams();
        service.once(fullScore).answerData(exams);
        open(new KWRankOtherViewController(ForJump()));
        EXPECT_FALSE(gui::isLoading());
    }
    EXPECT_EQ(service.lastRequest(classRanks)["examId"], "A");
    EXPECT_THAT(simulationTexts().first(7),
                ElementsAre("最近一次考试成绩", "孩子分数", "532.5", "班级排名", "12", "年级排名", "51"));
}
