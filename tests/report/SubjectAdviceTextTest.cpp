// Every sentence of a subject's advice, word for word, at the bands' edges in single precision.

#include "Sentences.h"

#include "report/model/SingleReportJudges.h"

using namespace SingleReportJudges;
using namespace testing;

namespace {

// Takes the sentence by value, so the shared constants keep their %@ for the next case.
QString named(QString sentence, const QString& name)
{
    return sentence.replace("%@", name);
}

namespace contrast {

// Chosen by the score over the full marks, not by the grade, so it can stand beside any band and
// stays when the grade's rank is hidden.
const QString high = "学酥看了会沉默，学渣看了会流泪。";
// Needs a rate below 0.6: 59 of 100 gets it, 60 does not.
const QString failed = "没有及格，真是无颜面对江东父老啊。";
// The three bands go by the beaten share: top from 0.85, middle from 0.25, low below that. Each
// has its own pair of sentences for a score above or below the class average.
const QString topBand = "这是非常优秀的成绩，看来你对辅导孩子学习一定有特殊的心得。";
const QString topAbove = named("很显然，你孩子的成绩拉高了的班级平均分，他的%@科目老师一定为此骄傲。", "数学");
const QString topBelow = "孩子的班级一定是学霸班，他的分数居然还落后于班级平均分，看来他还需要更加努力才能成为顶尖。";
const QString middleBand = "这个分数段有很多和他水平差不多的同学，稍微加点油能超过不少人呢。";
const QString middleAbove = "孩子的成绩拉高了的班级平均分，为班级整体做出了贡献。";
const QString middleBelow = "孩子的成绩低于班级平均分，稍微拖了班级的后腿，要加油哦，下一次要让孩子为自己自豪。";
const QString lowBand = "不过不要气馁，在低谷的时候，只要努力，无论什么方向都是向上。";
const QString lowAbove = "孩子的成绩拉高了的班级平均分，为班级整体做出了贡献，要更加努力超越更多人。";
const QString lowBelow =
    "孩子的成绩低于的班级平均分，拖了班级的后腿。不过Quillmark相信在你的悉心指导下，孩子会知耻而后勇，"
    "没有人希望被人看不起，汗水会给予回报，加油。";

// Expects the share as a finished percentage, "85" and not 0.85.
QString opening(const QString& score, const QString& beaten)
{
    return "你的孩子数学科目考了" + score + "分，击败了年级" + beaten + "%的小伙伴。";
}

} // namespace contrast

namespace competence {

// The sentences on rank and change end with a line break, and what follows them, on the trend or
// on a second paper, does not. The expected texts can therefore be joined without separators.
const QString best = "这是你的孩子历次最高的成绩，但Quillmark期待他更优秀的表现！\n";
const QString worst =
    "这是你的孩子历次考试最低的成绩，/(ㄒoㄒ)/~~。希望孩子能化悲愤为动力，Quillmark期待他触底反弹的大进步！\n";
const QString level = "本次考试与上次考试成绩相比基本持平，希望下次考试看到你孩子的进步。\n";
const QString someRise = "本次考试相比上次考试有一定进步，希望你的孩子继续保持这种劲头。\n";
const QString biggerRise = "本次考试相比上次考试有较大进步，希望你的孩子继续保持这种劲头。\n";
const QString hugeRise = "本次考试相比上次考试有特别大进步，希望你的孩子继续保持这种劲头。\n";
const QString someFall = "本次考试相比上次考试有一定退步，要汲取经验教训，不要再错不该错的题，争取下次有所进步。\n";
const QString biggerFall = "本次考试相比上次考试有较大退步，要汲取经验教训，不要再错不该错的题，争取下次有所进步。\n";
const QString hugeFall = "本次考试相比上次考试有特别大退步，要汲取经验教训，不要再错不该错的题，争取下次有所进步。\n";
// Stands in place of a trend when the paper is the second of two.
const QString second = "有更多考试后，能在这儿看到你孩子该科目的一个成长状态哦。";
const QString rising = "而且他的成绩已经保持了连续进步，看来已经找对了学习方法，继续保持。";
const QString falling = "而且他的成绩连续下滑，一定要引起重视，不要有畏难情绪，提高先从简单的错题着手吧。";
const QString wavering = "你的孩子近期成绩比较波动，要引导孩子反思进步的时候是否骄傲自满，退步的时候又犯了什么错。";
const QString first =
    named("这是你的孩子第一次使用Quillmark考%@科目，第二次考该科后就能在这儿看到他的成绩趋势图了哦~", "数学");

} // namespace competence

namespace losses {

// This opening and the next are chosen by the beaten share and displace the three on simple,
// middle and hard questions, whatever was lost.
const QString excellent =
    "你的孩子单科成绩非常优秀，错的基础题通常是因为不重视或者不细心造成的，他都不会的难题能对的人也不多。";
const QString weak = "你的孩子本科成绩比较弱，你需要提醒他上课认真听讲，理解概念，从基础知识开始多花时间练习，"
                     "一步一步扎实学习，他的提升空间很大";
const QString simple = "你的孩子简单题失分最多，不要说马虎，很可能是他基础知识理解不到位。这部分其实提分最容易，"
                       "需要提醒孩子重视起来，上课时认真听讲，多做一些基础练习。";
const QString middle = "你的孩子中等题失分最多，需要你在掌握了基础知识后多做练习，把各项题目融汇贯通。";
const QString hard = "你的孩子难题失分最多，难题的提分比较困难，建议他在掌握好基础知识的情况下多练习，多思考，"
                     "可以尝试使用错题本之类的提分神器，举一反三。";
// Ends with a line break because the sentence on hard questions or the closing one may follow.
const QString simpleNames = "%@属于简单题，大多数人都做对了，再认真些可以提升不少名次。"
                            "你可以在x档案-模拟成绩排名中输入这些丢分，看看多了这些分，可以提升多少名。\n";
const QString hardNames = "%@属于难题，大部分人都不会做，只有少数人能够得到大部分分数，你的孩子就是其中之一，"
                          "非常厉害，保持这种精神。";
// Ends the advice in every case, and is all of it when nothing else applies.
const QString closing = "你可以让孩子使用Quillmark试题解析或错题本看到每道题的难度和同学们的得分率哦，快去试试吧！";

} // namespace losses

} // namespace

// The parts come in a fixed order: opening, high or failed, band, class. The printed share is
// rounded but the band is not: 0.8499 prints as 85 and stays in the middle band, 0.2499 prints as
// 25 and is low.
TEST(SubjectAdviceText, SetsTheScoreAgainstTheGradeAndTheClassWordForWord)
{
    using namespace contrast;
    struct Case {
        KWSubjectScoreModel score;
        QString text;
    };
    const Case cases[] = {
        // 85 of 100 is just above 0.85 in single precision.
        {maths(85, 0.9, 100, 80), opening("85", "90") + high + topBand + topAbove},
        // A share of exactly 0.85 reaches the top band.
        {maths(90, 0.85, 100, 95), opening("90", "85") + high + topBand + topBelow},
        {maths(70, 0.25, 100, 60), opening("70", "25") + middleBand + middleAbove},
        {maths(70, 0.8499, 100, 75), opening("70", "85") + middleBand + middleBelow},
        {maths(59, 0.2499, 100, 50), opening("59", "25") + failed + lowBand + lowAbove},
        {maths(30.5, 0.1, 100, 50), opening("30.5", "10") + failed + lowBand + lowBelow},
        // 60 of 100 is not failed, and a score equal to the class average says nothing of the class.
        {maths(60, 0.5, 100, 60), opening("60", "50") + middleBand},
        // Without full marks there is no rate to speak of.
        {maths(72.1, 0.5, 0, 70), opening("72.1", "50") + middleBand + middleAbove},
        {maths(72.1, 0.5, {}, 80), opening("72.1", "50") + middleBand + middleBelow},
        // A grade of one pupil beats no share of it.
        {maths(80, qQNaN(), 100, 80), opening("80", "0") + lowBand},
    };
    // The message reads both optional values when a case fails, so each case needs a score and a
    // share.
    for (const auto& [score, text] : cases)
        EXPECT_EQ(getScoreAnalysisContrastJudge(score), text) << *score.realScore << " " << *score.gradeDefeatPercent;
}

// The order is rank, change, trend. Rank and trend need at least three papers: 0.9 after 0.5 is
// the highest share of two, yet only the change is named.
TEST(SubjectAdviceText, PlacesThePaperInTheHistoryWordForWord)
{
    using namespace competence;
    struct Case {
        QList<double> shares;
        // history() numbers the papers from "0", so this is also the place in shares. An id that
        // is not there, such as "7" among two papers, gives an empty text.
        const char* paperId;
        QString text;
    };
    const Case cases[] = {
        {{0.5}, "0", first},
        {{0.5, 0.9}, "0", first},
        {{0.5, 0.57}, "1", someRise + second},
        {{0.5, 0.62}, "1", biggerRise + second},
        {{0.5, 0.9}, "1", hugeRise + second},
        {{0.5, 0.46}, "1", level + second},
        {{0.5, 0.43}, "1", someFall + second},
        {{0.5, 0.38}, "1", biggerFall + second},
        {{0.5, 0.3}, "1", hugeFall + second},
        // 0.90 − 0.85 falls below 0.05 in single precision.
        {{0.80, 0.85, 0.90}, "2", best + level + rising},
        {{0.7, 0.6, 0.4}, "2", worst + hugeFall + falling},
        {{0.4, 0.7, 0.5}, "2", hugeFall + wavering},
        {{0.6, 0.3, 0.5}, "2", hugeRise + wavering},
        {{0.6, 0.6, 0.6}, "2", best + level},
        {{0.5, 0.5, 0.5}, "2", worst + level},
        // The best share is taken over the whole history, later exams included.
        {{0.5, 0.6, 0.8, 0.9}, "2", hugeRise + rising},
        {{0.5, 0.6}, "7", QString()},
        {{}, "0", QString()},
    };
    for (const auto& [shares, paperId, text] : cases)
        EXPECT_EQ(competenceJudge(history(shares), paperId), text) << PrintToString(shares) << " " << paperId;
}

// The order is opening, simple questions lost, hard questions solved, closing, and a list of names
// that is empty drops its sentence. At a share of 0.25 the losses begin to choose the opening,
// here 4.5 against 1 and 1. A NaN share counts as weak.
TEST(SubjectAdviceText, SaysWherePointsWereLostWordForWord)
{
    using namespace losses;
    struct Case {
        double beaten;
        QStringList lost;
        QString simpleLostNames;
        QString hardGetNames;
        QString text;
    };
    const Case cases[] = {
        {0.85, {"9", "1", "1"}, "", "", excellent + closing},
        {0.2499, {"9", "1", "1"}, "", "", weak + closing},
        {qQNaN(), {}, "", "", weak + closing},
        {0.25, {"4.5", "1", "1"}, "第1题、第3题", "", simple + named(simpleNames, "第1题、第3题") + closing},
        {0.5, {"1", "2.2", "2"}, "", "第9题", middle + named(hardNames, "第9题") + closing},
        {0.8,
         {"1", "2", "3.0001"},
         "第2题",
         "第7题、第8题",
         hard + named(simpleNames, "第2题") + named(hardNames, "第7题、第8题") + closing},
        // A tie for the most, and no points lost at all, open with nothing.
        {0.5, {"4", "4", "1"}, "第1题", "", named(simpleNames, "第1题") + closing},
        {0.5, {"0", "0", "0"}, "", "", closing},
    };
    for (const auto& [beaten, lost, simpleLostNames, hardGetNames, text] : cases) {
        KWQASingleReportModel summary;
        // value() returns an empty string beyond the end of the list, so the case with {} tests a
        // summary without any figures.
        summary.simpleLostPoint = lost.value(0);
        summary.middleLostPoint = lost.value(1);
        summary.hardLostPoint = lost.value(2);
        summary.simpleLostNames = simpleLostNames;
        summary.hardGetNames = hardGetNames;
        EXPECT_EQ(getLostPointAnalyticJudge(maths(80, beaten), summary), text) << beaten << " " << PrintToString(lost);
    }
}

// A sentence must not give away a figure that the school hides. What goes is each sentence whose
// choice depends on that figure, not just those that print it.
TEST(SubjectAdviceText, LeavesOutEverySentenceThatAHiddenFigureChooses)
{
    // Each model switches off a single figure. The expected texts rely on the others being shown
    // by default.
    KWSchoolConfigModel hidesGradeRank;
    hidesGradeRank.isShowGradeRank = false;
    KWSchoolConfigModel hidesClassAverage;
    hidesClassAverage.isShowClassAvg = false;
    {
        using namespace contrast;
        EXPECT_EQ(getScoreAnalysisContrastJudge(maths(85, 0.9, 100, 80), hidesClassAverage),
                  opening("85", "90") + high + topBand);
        EXPECT_EQ(getScoreAnalysisContrastJudge(maths(30.5, 0.1, 100, 50), hidesClassAverage),
                  opening("30.5", "10") + failed + lowBand);
        // The class average is still shown here, but its sentence goes too, because its wording
        // depends on the grade band. The sentence on the high score stays, since 85 of 100 decides
        // it.
        EXPECT_EQ(getScoreAnalysisContrastJudge(maths(85, 0.9, 100, 80), hidesGradeRank),
                  "你的孩子数学科目考了85分。" + high);
    }

    using namespace losses;
    KWQASingleReportModel summary;
    summary.simpleLostPoint = "9";
    summary.middleLostPoint = "1";
    summary.hardLostPoint = "1";
    // With the rank shown, these shares would open with excellent, simple and weak. The same
    // closing text for all three means that the band cannot be told from it.
    for (const double beaten : {0.9, 0.5, 0.1})
        EXPECT_EQ(getLostPointAnalyticJudge(maths(80, beaten), summary, hidesGradeRank), closing) << beaten;
    // Set after the loop, which needs a summary without names to be left with the closing sentence
    // alone.
    summary.simpleLostNames = "第2题";
    summary.hardGetNames = "第7题";
    EXPECT_EQ(getLostPointAnalyticJudge(maths(80, 0.5), summary, hidesGradeRank),
              named(simpleNames, "第2题") + named(hardNames, "第7题") + closing);
    // The advice on losses uses no class average, so hiding it changes nothing.
    EXPECT_EQ(getLostPointAnalyticJudge(maths(80, 0.5), summary, hidesClassAverage),
              simple + named(simpleNames, "第2题") + named(hardNames, "第7题") + closing);

    // The simple questions' places are counted in the X archive by either rank; with both hidden they are not
    // promised.
    KWSchoolConfigModel hidesClassRank;
    hidesClassRank.isShowClassRank = false;
    // Copied from the model that already hides the grade's rank, so both ranks are off after the
    // next line.
    KWSchoolConfigModel hidesBothRanks = hidesGradeRank;
    hidesBothRanks.isShowClassRank = false;
    EXPECT_EQ(getLostPointAnalyticJudge(maths(80, 0.5), summary, hidesClassRank),
              simple + named(simpleNames, "第2题") + named(hardNames, "第7题") + closing);
    // The opening goes with the grade's rank, and the simple questions' sentence because neither
    // rank is left. The one on hard questions promises no places and stays.
    EXPECT_EQ(getLostPointAnalyticJudge(maths(80, 0.5), summary, hidesBothRanks), named(hardNames, "第7题") + closing);
}
