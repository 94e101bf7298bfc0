/*
 * The score views are built directly, put on the application's window and read back as the texts
 * and pictures they show. The rank and medal tables draw on the three stored exams, while the
 * share card is handed a model made for each case. The cases fix how rank fractions and gained
 * places turn into wording, icons and enabled buttons.
 */
#include "ScoreFixtures.h"
#include "score/view/KWMedalTableView.h"
#include "score/view/KWProgressMedalView.h"
#include "score/view/KWRankTableView.h"
#include "score/view/KWScoreShareTableView.h"

using testing::ElementsAre;

namespace {

class ScoreViews : public ThreeExamsTest {
protected:
    template<class T>
    T* show(T* view)
    {
        // Pending events run before the view is returned, so a test can read its texts and
        // pictures at once.
        app->window.present(view, PhoneWindow::Layer::Guide);
        settle();
        return view;
    }
};

} // namespace

TEST_F(ScoreViews, TheRankTableStepsThroughTheStoredExams)
{
    auto* table = show(new KWRankTableView(stored("A")));
    // Changes are shown without a sign: the gain of 10 and the loss of 3 read "10" and "3", and
    // only the up and down pictures tell them apart.
    EXPECT_THAT(gui::texts(table).first(11), ElementsAre("期中考试2026-11-10", "532.5", "总分排名", "班级排名", "12",
                                                         "名次变动", "10", "年级排名", "51", "名次变动", "3"));
    EXPECT_THAT(gui::pictures(table).filter("ranking"), ElementsAre("ranking_icon_up", "ranking_icon_down"));
    EXPECT_FALSE(gui::find("rightShiftButton")->isEnabled());

    // Two steps lead from A over B to C, the oldest, where the left button is disabled just as the
    // right one was at A.
    gui::click("leftShiftButton");
    gui::click("leftShiftButton");
    // C's type gives no title, so only the date is shown. Its unknown grade rank appears as 0.
    EXPECT_THAT(gui::texts(table).first(11), ElementsAre("2026-09", "300", "总分排名", "班级排名", "25", "名次变动",
                                                         "0", "年级排名", "0", "名次变动", "0"));
    EXPECT_FALSE(gui::find("leftShiftButton")->isEnabled());

    // The exams vanish while the table is open. The next step finds nothing to show and leaves the
    // table without sections.
    KWScoreRankService::removeStoredExams();
    gui::click("rightShiftButton");
    EXPECT_EQ(table->numberOfSections(), 0);
}

TEST_F(ScoreViews, TheMedalViewsShowWhatWasWon)
{
    auto* table = show(new KWMedalTableView);
    EXPECT_THAT((QList{table->numberOfRows(0), table->numberOfRows(1), table->numberOfRows(2)}), ElementsAre(5, 4, 3));
    EXPECT_THAT(gui::pictures(table->cellForRow(0, 2)), ElementsAre("silver_icon"));
    EXPECT_THAT(gui::texts(table->cellForRow(0, 3)), ElementsAre("语文", "88"));
    EXPECT_THAT(gui::pictures(table->cellForRow(0, 3)), ElementsAre("shen_icon", "gold_icon"));

    // The list of pictures gives only their order, so each one is also looked up by name to tie it
    // to the right button within the cell.
    const auto picture = [](const QString& name, QWidget* scope) {
        return gui::find<ImageView>(name, scope)->image().name();
    };
    EXPECT_EQ(picture("scoreMedalButton", table->cellForRow(0, 3)), "shen_icon");
    EXPECT_EQ(picture("progressMedalButton", table->cellForRow(0, 3)), "gold_icon");

    // Only two counts are given; the missing third must read "x 0".
    auto* medals = show(new KWProgressMedalView({"2", "5"}));
    EXPECT_THAT(gui::texts(medals), ElementsAre("x 2", "x 5", "x 0"));
    EXPECT_EQ(gui::textOf(gui::find("rightButton", medals)), "x 0");
    EXPECT_EQ(picture("medalCenterImageView", medals), "silver_big_icon");
}

TEST_F(ScoreViews, TheShareCardJudgesTheTotalAndEachSubjectByTheSameBands)
{
    struct Case {
        std::optional<float> fraction;
        int placesGained;
        QString total;
        QString subject;
        QStringList totalPictures;
        QStringList subjectPictures;
    };
    const QString achieved = "achieve_icon_default", missed = "miss_icon_default";
    // The bounds at 5, 15 and 30% belong to the worse band, so 0.05 already reads 15%, but exactly
    // 0.5 still counts as within 50%. Gains of 15, 10 and 9 earn gold, silver and copper, and 4
    // earns nothing. Without a fraction the text says 0%, yet the subject is marked as missed.
    const Case cases[]{
        {{}, -3, "年级前0%", "年级前0%", {}, {missed}},
        {0.03f,
         15,
         "年级前5%，传说中的学神！",
         "年级前5%，学神！",
         {"shen_big_icon", "gold_big_icon"},
         {achieved, "shen_icon", "gold_icon"}},
        {0.05f,
         10,
         "年级前15%，学霸之气尽显！",
         "年级前15%，学霸！",
         {"ba_big_icon", "silver_big_icon"},
         {achieved, "ba_icon", "silver_icon"}},
        {0.2f,
         9,
         "年级前30%，优秀的成绩！",
         "年级前30%，优秀！",
         {"you_big_icon", "copper_big_icon"},
         {achieved, "you_icon", "copper_icon"}},
        {0.5f, 4, "年级前50%，超过了多数人！", "年级前50%，不错！", {"liang_big_icon"}, {achieved, "liang_icon"}},
        {0.51f, 0, "未进年级前50%，加油啊，少年！", "未进年级前50%，加油！", {}, {missed}},
    };
    // One card serves all cases in turn, so a picture left over from the case before would fail
    // the next one.
    auto* card = show(new KWScoreShareTableView);
    for (const Case& test : cases) {
        KWExamModel exam;
        KWSubjectScoreModel& subject = exam.subjectScoreModels.emplaceBack();
        subject.subject = "数学";
        // The total and the subject get the same figures, so any difference between them comes
        // from the card alone.
        exam.gradeRankPersent = subject.gradeRankPersent = test.fraction;
        exam.classRankChange = subject.classRankChange = test.placesGained;
        card->configScoreShareWithModel(exam);
        settle();
        EXPECT_THAT(gui::texts(card), ElementsAre("总成绩\n" + test.total, "单科成绩", "数学：" + test.subject));
        EXPECT_EQ(gui::pictures(card->tableHeaderView()), test.totalPictures);
        EXPECT_EQ(gui::pictures(card->cellForRow(0, 0)), test.subjectPictures);
    }
}
