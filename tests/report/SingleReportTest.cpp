/*
 * Checks the figures and sentences of one subject's report at two levels. The SingleReport tests
 * fill a view model and read its ready-made texts: the score is set first, then
 * setUpDataBaseContent adds the history or setUpNetworkContent adds the statistics. The
 * SingleReportJudges tests call the sentence functions directly with scores from maths() and
 * history(). Most of these expectations match only the part of a sentence that shows which band or
 * case was chosen.
 */
#include "Sentences.h"

#include "report/model/KWQASingleReportViewModel.h"
#include "report/model/SingleReportJudges.h"

using namespace SingleReportJudges;
using namespace testing;

namespace {

using ViewModel = KWQASingleReportViewModel;

// Gives a view model with 80 of 100 points and a grade share of 0.5. That share lies between the
// weak and excellent bands, so the advice opens with the kind of question that lost most. The
// score has to be in place before setUpNetworkContent, which writes the advice from it.
ViewModel withStatistics(const QByteArray& details, const QByteArray& questions)
{
    ViewModel viewModel = ViewModel::viewModelWithPaperId("p", "数学");
    viewModel.subjectScoreModel = maths(80, 0.5);
    viewModel.setUpNetworkContent(KWQASingleReportDetailModel::listFromJson(json(details)),
                                  KWQASingleReportStatusModel::listFromJson(json(questions)));
    return viewModel;
}

} // namespace

// 85.25 becomes "85.3", so a half is rounded up, and 78.04 becomes "78" because a zero decimal is
// dropped. An infinite or NaN share prints as 0%, and the class maximum, which is not set here, as
// 0分.
TEST(SingleReport, WritesTheStoredFiguresToOneDecimal)
{
    ViewModel viewModel = ViewModel::viewModelWithPaperId("1", "数学");
    viewModel.examModel.name = "期中考试";
    viewModel.subjectScoreModel = maths(85.25, 0.8571, 100, 78.04);
    viewModel.subjectScoreModel.classDefeatPercent = qInf();
    viewModel.subjectScoreModel.gradeMaxScore = 99.5;
    viewModel.setUpDataBaseContent(history({0.85, qQNaN()}));

    EXPECT_EQ(viewModel.name, "期中考试数学成绩分析");
    EXPECT_THAT((QStringList{viewModel.realScore, viewModel.classAvg, viewModel.gradeMaxScore, viewModel.classMaxScore,
                             viewModel.defeatGradeRankPersent, viewModel.defeatClassRankPersent}),
                ElementsAre("85.3", "78分", "99.5分", "0分", "85.7%", "0%"));
    EXPECT_THAT(viewModel.subjectHistoryCompetence, ElementsAre("0.85%", "0%"));
    EXPECT_THAT(viewModel.subjectHistoryTime, ElementsAre("2026-11-10", "2026-11-10"));
}

// 选择题 comes twice. Its row keeps the place of the first item but the figures of the last, 10 and
// 9.7. The totals still add each item: 40 + 80 + 10 = 130 points, 30 + 72.1 + 9.7 = 111.8 reached,
// 18.2 lost.
TEST(SingleReport, KeepsOneRowForEachQuestionTypeButSumsAllItems)
{
    const ViewModel viewModel = withStatistics(R"([{"questionType": "选择题", "score": 40, "realScore": 30},
                                                   {"questionType": "作文", "score": 80, "realScore": 72.1},
                                                   {"questionType": "选择题", "score": 10, "realScore": 9.7}])",
                                               "[]");

    EXPECT_THAT(viewModel.questionGetAndLostPointDic, ElementsAre(Pair("选择题", FieldsAre("10分", "9.7分", "0.3分")),
                                                                  Pair("作文", FieldsAre("80分", "72.1分", "7.9分"))));
    EXPECT_THAT(viewModel.allQuestionQuestionAndLostPointDic, FieldsAre("130分", "111.8分", "18.2分"));
    // Without any questions no advice is written, not even the closing sentence. The joined text
    // is empty only if both parts are.
    EXPECT_EQ(viewModel.model.hardLostPoint + viewModel.model.lostPointAnalyticJudge, "");
}

// The grade's rate is gradeScore / (score × gradeNum). "hard" has 13497 / 30000 = 0.4499 and
// counts as hard, "at45" and "at75" lie on the edges and are both middle, and "missed" has 30004 /
// 40000 = 0.7501 and is simple. "nobody" has no pupils in the grade and is counted as simple too.
TEST(SingleReport, SortsLostPointsByTheGradesRate)
{
    const ViewModel viewModel = withStatistics("[]", R"([
        {"name": "hard", "score": 3, "realScore": 0.8, "gradeNum": 10000, "gradeScore": 13497},
        {"name": "solved", "score": 4, "realScore": 3, "gradeNum": 10, "gradeScore": 4},
        {"name": "at45", "score": 10, "realScore": 9, "gradeNum": 10, "gradeScore": 45},
        {"name": "at75", "score": 10, "realScore": 0, "gradeNum": 10, "gradeScore": 75},
        {"name": "missed", "score": 4, "realScore": 1, "gradeNum": 10000, "gradeScore": 30004},
        {"name": "nobody", "score": 2, "realScore": 0, "gradeNum": 0, "gradeScore": 5, "classNum": 2, "classScore": 1},
        {"name": "unmarked", "score": 0, "realScore": 0, "gradeNum": 10, "gradeScore": 0}])");

    const KWQASingleReportModel& losses = viewModel.model;
    // Simple: 3 from "missed" + 2 from "nobody" = 5. Middle: 1 + 10 = 11. Hard: 2.2 + 1 = 3.2.
    EXPECT_THAT((QStringList{losses.simpleLostPoint, losses.middleLostPoint, losses.hardLostPoint}),
                ElementsAre("5", "11", "3.2"));
    EXPECT_EQ(losses.simpleLostNames, "missed、nobody");
    // "solved" is named with 3 of 4 points, "hard" with 0.8 of 3 is not.
    EXPECT_EQ(losses.hardGetNames, "solved");
    // The charts list the questions in the reverse of the order received. The three shares below
    // therefore belong to "unmarked", "nobody" and "missed", and a question without full marks or
    // without pupils is drawn as 0.
    EXPECT_THAT(viewModel.questionNames, ElementsAre("unmarked", "nobody", "missed", "at75", "at45", "solved", "hard"));
    EXPECT_THAT(viewModel.mineScorePercent.first(3), ElementsAre(0, 0, 0.25));
    EXPECT_THAT(viewModel.classScorePercent.first(3), ElementsAre(0, 0.25, 0));
    EXPECT_THAT(viewModel.gradeScorePercent.first(3), ElementsAre(0, 0, DoubleEq(0.7501)));
    EXPECT_THAT(losses.lostPointAnalyticJudge,
                AllOf(BeginsWith("你的孩子中等题失分最多"), Says("融汇贯通。missed、nobody属于简单题"),
                      Says("可以提升多少名。\nsolved属于难题"), ClosesWith("快去试试吧！")));
}

// Two rates choose the sentences: the score over the full marks, and the share of the grade that
// was beaten. The class sentence depends on the average and is left out when score and average are
// equal, as with 60 and 60.
TEST(SingleReportJudges, SetTheScoreAgainstTheGradeAndTheClass)
{
    const QString middle = "这个分数段有很多和他水平差不多的同学，稍微加点油能超过不少人呢。";
    const QString low = "不过不要气馁，在低谷的时候，只要努力，无论什么方向都是向上。";
    // The band is taken from the share before rounding: 0.2499 prints as 25% but gets the low
    // sentence, while 0.25 gets the middle one.
    const std::pair<KWSubjectScoreModel, QString> cases[] = {
        {maths(85, 0.85), "85分，击败了年级85%的小伙伴。学酥看了会沉默，学渣看了会流泪。这是非常优秀的成绩，"
                          "看来你对辅导孩子学习一定有特殊的心得。很显然，你孩子的成绩拉高了的班级平均分，"
                          "他的数学科目老师一定为此骄傲。"},
        {maths(60, 0.25, 100, 60), "60分，击败了年级25%的小伙伴。" + middle},
        {maths(72.1, 0.5, 0, 70),
         "72.1分，击败了年级50%的小伙伴。" + middle + "孩子的成绩拉高了的班级平均分，为班级整体做出了贡献。"},
        {maths(70, 0.5), "70分，击败了年级50%的小伙伴。" + middle +
                             "孩子的成绩低于班级平均分，稍微拖了班级的后腿，要加油哦，下一次要让孩子为自己自豪。"},
        {maths(59, 0.2499, 100, 59), "59分，击败了年级25%的小伙伴。没有及格，真是无颜面对江东父老啊。" + low},
        {maths(80, qInf()), "80分，击败了年级0%的小伙伴。" + low},
    };
    for (const auto& [score, text] : cases)
        EXPECT_EQ(getScoreAnalysisContrastJudge(score), "你的孩子数学科目考了" + text);
}

// Measured from 0.5, a step of 0.04 is still level, 0.05 is some change, 0.12 a bigger one and
// 0.20 an especially big one, alike in both directions. With two papers the text never calls the
// later one the best or the worst, and it closes by asking for more exams.
TEST(SingleReportJudges, NameTheSizeOfAChange)
{
    const std::pair<double, const char*> cases[] = {
        {0.70, "有特别大进步"}, {0.62, "有较大进步"}, {0.55, "有一定进步"}, {0.54, "基本持平"},
        {0.46, "基本持平"},     {0.45, "有一定退步"}, {0.38, "有较大退步"}, {0.30, "有特别大退步"},
    };
    for (const auto& [share, words] : cases) {
        EXPECT_THAT(competenceJudge(history({0.5, share}), "1"),
                    AllOf(BeginsWith("本次考试"), Says(words),
                          ClosesWith("。\n有更多考试后，能在这儿看到你孩子该科目的一个成长状态哦。")))
            << share;
    }
}

// Paper "2" is the third one. It is the best or worst only against the whole history, so a later
// 0.95 takes the title from 0.90. Where all shares are equal it is both, and 0.6 is then called
// the best but 0.5 the worst. A history of two has no paper "2" and gives an empty text.
TEST(SingleReportJudges, PlaceAPaperInTheWholeHistory)
{
    const auto best = BeginsWith("这是你的孩子历次最高的成绩");
    const auto worst = BeginsWith("这是你的孩子历次考试最低的成绩");
    // The sentences on rank and change end with a line break and those on the trend do not, so a
    // text that ends with one has no trend.
    const auto noTrend = ClosesWith("\n");
    // Matcher<QString> gives the differently typed matchers one type, so that they fit into one
    // array.
    const std::pair<QList<double>, Matcher<QString>> cases[] = {
        {{0.80, 0.85, 0.90}, AllOf(best, Says("基本持平"), Says("保持了连续进步"))},
        {{0.80, 0.85, 0.90, 0.95}, BeginsWith("本次考试")},
        {{0.6, 0.5, 0.4}, AllOf(worst, Says("连续下滑"))},
        {{0.4, 0.6, 0.5}, AllOf(BeginsWith("本次考试"), Says("比较波动"))},
        {{0.6, 0.6, 0.6}, AllOf(best, noTrend)},
        {{0.5, 0.5, 0.5}, AllOf(worst, noTrend)},
        {{0.5, 0.5}, Eq(QString())},
    };
    for (const auto& [shares, matches] : cases)
        EXPECT_THAT(competenceJudge(history(shares), "2"), matches) << PrintToString(shares);
    // The oldest paper gets the first-time sentence even when a later one is stored.
    EXPECT_EQ(competenceJudge(history({0.5, 0.9}), "0"),
              "这是你的孩子第一次使用Quillmark考数学科目，第二次考该科后就能在这儿看到他的成绩趋势图了哦~");
}

// A share of 0.85 or 0.24 decides the opening alone, although simple questions lost 9 points in
// both cases. Between the bands the largest loss decides. "10" against "9" shows that the losses
// are compared as numbers, since as text "9" would be larger. A tie for the most has no opening,
// and the text starts with its closing sentence.
TEST(SingleReportJudges, OpenWithWhereMostPointsWereLost)
{
    const std::tuple<double, QStringList, const char*> cases[] = {
        {0.85, {"9", "1", "1"}, "你的孩子单科成绩非常优秀"}, {0.24, {"9", "1", "1"}, "你的孩子本科成绩比较弱"},
        {0.25, {"10", "9", "1"}, "你的孩子简单题失分最多"},  {0.5, {"1", "2", "2.5"}, "你的孩子难题失分最多"},
        {0.5, {"4", "4", "1"}, "你可以让孩子使用"},
    };
    for (const auto& [share, lost, opening] : cases) {
        KWQASingleReportModel losses;
        std::tie(losses.simpleLostPoint, losses.middleLostPoint, losses.hardLostPoint) =
            std::tie(lost[0], lost[1], lost[2]);
        EXPECT_THAT(getLostPointAnalyticJudge(maths(80, share), losses), BeginsWith(opening));
    }
}

// Values of the wrong type are read as 0 or as an empty name. List entries that are not objects
// add no question, so one name is left of three entries. That one question is enough for the
// advice to be written.
TEST(SingleReport, ReadsMistypedStatisticsAsMissingFigures)
{
    const ViewModel viewModel =
        withStatistics(R"([{"questionType": 7, "score": "ten", "realScore": null}, 3])",
                       R"([{"name": ["第1题"], "score": "4", "realScore": {}}, "第2题", null])");

    EXPECT_THAT(viewModel.allQuestionQuestionAndLostPointDic, FieldsAre("0分", "0分", "0分"));
    EXPECT_THAT(viewModel.questionNames, ElementsAre(""));
    EXPECT_THAT(viewModel.mineScorePercent, Each(0));
    EXPECT_THAT(viewModel.model.lostPointAnalyticJudge, ClosesWith("快去试试吧！"));
}
