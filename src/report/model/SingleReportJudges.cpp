/*
 * Builds each paragraph by joining fixed sentences that thresholds pick. The grade beat share,
 * read through shareOf, steers all three: it chooses the standing, the change since the previous
 * exam and the opening on lost points. Nothing is kept between calls. Two of the functions take
 * the school's choice of figures and leave sentences out by it; competenceJudge takes none, so
 * withholding its text is up to the caller.
 */
#include "report/model/SingleReportJudges.h"

#include "platform/Format.h"
#include "report/model/ReportWording.h"
#include "score/model/ScoreFigures.h"

using namespace wording;
using figures::floatValue;

namespace SingleReportJudges {
namespace {

struct Standing {
    double from;
    const char* inGrade;
    /// May name the subject.
    const char* aboveClassAverage;
    // Appended as it stands, without format::fill, so a placeholder here would reach the parent
    // unfilled.
    const char* belowClassAverage;
};

// Runs from the highest limit down and ends with anyLower, because bandOf takes the first limit
// reached and falls back on the last entry.
constexpr Standing standings[] = {
    {0.85, "这是非常优秀的成绩，看来你对辅导孩子学习一定有特殊的心得。",
     "很显然，你孩子的成绩拉高了的班级平均分，他的%@科目老师一定为此骄傲。",
     "孩子的班级一定是学霸班，他的分数居然还落后于班级平均分，看来他还需要更加努力才能成为顶尖。"},
    {0.25, "这个分数段有很多和他水平差不多的同学，稍微加点油能超过不少人呢。",
     "孩子的成绩拉高了的班级平均分，为班级整体做出了贡献。",
     "孩子的成绩低于班级平均分，稍微拖了班级的后腿，要加油哦，下一次要让孩子为自己自豪。"},
    {anyLower, "不过不要气馁，在低谷的时候，只要努力，无论什么方向都是向上。",
     "孩子的成绩拉高了的班级平均分，为班级整体做出了贡献，要更加努力超越更多人。",
     "孩子的成绩低于的班级平均分，拖了班级的后腿。不过Quillmark相信在你的悉心指导下，"
     "孩子会知耻而后勇，没有人希望被人看不起，汗水会给予回报，加油。"},
};

// The limits are differences between two beat shares. A rise from 0.62 to 0.70 is 0.08, which
// misses 0.10 but reaches 0.05: some progress. The same fall, -0.08, misses -0.05 and reaches
// -0.10: some decline.
constexpr Band changes[] = {
    {0.15, "本次考试相比上次考试有特别大进步，希望你的孩子继续保持这种劲头。\n"},
    {0.10, "本次考试相比上次考试有较大进步，希望你的孩子继续保持这种劲头。\n"},
    {0.05, "本次考试相比上次考试有一定进步，希望你的孩子继续保持这种劲头。\n"},
    {-0.05, "本次考试与上次考试成绩相比基本持平，希望下次考试看到你孩子的进步。\n"},
    {-0.10, "本次考试相比上次考试有一定退步，要汲取经验教训，不要再错不该错的题，争取下次有所进步。\n"},
    {-0.15, "本次考试相比上次考试有较大退步，要汲取经验教训，不要再错不该错的题，争取下次有所进步。\n"},
    {anyLower, "本次考试相比上次考试有特别大退步，要汲取经验教训，不要再错不该错的题，争取下次有所进步。\n"},
};

float shareOf(const KWSubjectScoreModel& score)
{
    // An exam without a share still takes its place in the history, as a 0, and can therefore
    // count as the lowest.
    return float(beatShare(score.gradeDefeatPercent));
}

// Judges the score against the full marks and not against other children, so it is used even where
// the grade rank is hidden.
QString rateLine(const KWSubjectScoreModel& score)
{
    switch (markOf(score.realScore, score.score)) {
    case Mark::High:
        return "学酥看了会沉默，学渣看了会流泪。";
    case Mark::Failed:
        return "没有及格，真是无颜面对江东父老啊。";
    case Mark::Ordinary:
        break;
    }
    return {};
}

QString recordLine(const QList<float>& shares, float share)
{
    // Needs at least one share. The extremes cover the whole history, including exams later than
    // the paper's.
    const auto [worst, best] = std::ranges::minmax(shares);
    // When all shares are equal the paper is both best and worst, and the middle decides: three
    // exams at 0.7 give the highest-score line, three at 0.4 the lowest-score line.
    if (share == best && (best != worst || share > 0.5f))
        return "这是你的孩子历次最高的成绩，但Quillmark期待他更优秀的表现！\n";
    if (share == worst)
        return "这是你的孩子历次考试最低的成绩，/(ㄒoㄒ)/~~。希望孩子能化悲愤为动力，"
               "Quillmark期待他触底反弹的大进步！\n";
    return {};
}

QString trendLine(float first, float second, float third)
{
    // With equal neighbours out of the way, what passes the two checks below has changed
    // direction, as 0.5, 0.7, 0.6 does.
    if (first == second || second == third)
        return {};
    if (first < second && second < third)
        return "而且他的成绩已经保持了连续进步，看来已经找对了学习方法，继续保持。";
    if (first > second && second > third)
        return "而且他的成绩连续下滑，一定要引起重视，不要有畏难情绪，提高先从简单的错题着手吧。";
    return "你的孩子近期成绩比较波动，要引导孩子反思进步的时候是否骄傲自满，退步的时候又犯了什么错。";
}

QString lostPointOpening(float share, const KWQASingleReportModel& losses)
{
    if (share >= 0.85)
        return "你的孩子单科成绩非常优秀，错的基础题通常是因为不重视或者不细心造成的，他都不会的难题能对的人也不多。";
    if (share < 0.25f)
        return "你的孩子本科成绩比较弱，你需要提醒他上课认真听讲，理解概念，从基础知识开始多花时间练习，"
               "一步一步扎实学习，他的提升空间很大";

    // The losses are kept as texts; toFloat makes 0 of one that is empty or not a number.
    const float simple = losses.simpleLostPoint.toFloat();
    const float middle = losses.middleLostPoint.toFloat();
    const float hard = losses.hardLostPoint.toFloat();
    // The comparisons are strict, so a tie for the largest loss names no difficulty: losses of 6,
    // 6 and 2 give no opening.
    if (simple > std::max(middle, hard))
        return "你的孩子简单题失分最多，不要说马虎，很可能是他基础知识理解不到位。这部分其实提分最容易，"
               "需要提醒孩子重视起来，上课时认真听讲，多做一些基础练习。";
    if (middle > std::max(simple, hard))
        return "你的孩子中等题失分最多，需要你在掌握了基础知识后多做练习，把各项题目融汇贯通。";
    if (hard > std::max(simple, middle))
        return "你的孩子难题失分最多，难题的提分比较困难，建议他在掌握好基础知识的情况下多练习，多思考，"
               "可以尝试使用错题本之类的提分神器，举一反三。";
    return {};
}

} // namespace

QString getScoreAnalysisContrastJudge(const KWSubjectScoreModel& score, const KWSchoolConfigModel& school)
{
    const Standing& standing = bandOf(standings, shareOf(score));
    // The class average's sentence goes as well, even where that average may be shown, since its
    // wording depends on the grade band.
    if (!school.isShowGradeRank)
        return format::fill("你的孩子%@科目考了%@分。", score.subject, points(score.realScore)) + rateLine(score);
    QString text = format::fill("你的孩子%@科目考了%@分，击败了年级%@%%的小伙伴。", score.subject,
                                points(score.realScore), oneDecimal(shareOf(score) * 100));
    text += rateLine(score) + standing.inGrade;
    if (!school.isShowClassAvg)
        return text;
    // A score equal to the class average gets no sentence on it.
    if (floatValue(score.realScore) > floatValue(score.classAvg))
        text += format::fill(standing.aboveClassAverage, score.subject);
    else if (floatValue(score.realScore) < floatValue(score.classAvg))
        text += standing.belowClassAverage;
    return text;
}

QString competenceJudge(const QList<KWSubjectScoreModel>& history, const QString& paperId)
{
    QList<float> shares;
    qsizetype place = -1;
    for (const KWSubjectScoreModel& score : history) {
        // The size before the append is this exam's own index. If a paper occurs twice, the later
        // one counts.
        if (score.paperId == paperId)
            place = shares.size();
        shares << shareOf(score);
    }
    if (place < 0)
        return {};
    if (place == 0) {
        return format::fill("这是你的孩子第一次使用Quillmark考%@科目，第二次考该科后就能在这儿看到他的成绩趋势图了哦~",
                            history.first().subject);
    }

    // From here place is at least 1, so there is a previous exam to compare with.
    const QString change = bandOf(changes, shares[place] - shares[place - 1]).text;
    if (place == 1)
        return change + "有更多考试后，能在这儿看到你孩子该科目的一个成长状态哦。";
    // For shares of 0.40, 0.55 and 0.72 with the last as the paper, 0.72 is the best, the change
    // of 0.17 reaches 0.15, and the trend is a steady rise.
    return recordLine(shares, shares[place]) + change + trendLine(shares[place - 2], shares[place - 1], shares[place]);
}

QString getLostPointAnalyticJudge(const KWSubjectScoreModel& score, const KWQASingleReportModel& losses,
                                  const KWSchoolConfigModel& school)
{
    // Which opening, if any, follows from the grade's beat share.
    QString text = school.isShowGradeRank ? lostPointOpening(shareOf(score), losses) : QString();
    // It promises places, which the X archive's simulation counts in either rank.
    if (!losses.simpleLostNames.isEmpty() && (school.isShowClassRank || school.isShowGradeRank)) {
        text += format::fill("%@属于简单题，大多数人都做对了，再认真些可以提升不少名次。"
                             "你可以在x档案-模拟成绩排名中输入这些丢分，看看多了这些分，可以提升多少名。\n",
                             losses.simpleLostNames);
    }
    if (!losses.hardGetNames.isEmpty()) {
        text +=
            format::fill("%@属于难题，大部分人都不会做，只有少数人能够得到大部分分数，你的孩子就是其中之一，非常厉害，"
                         "保持这种精神。",
                         losses.hardGetNames);
    }
    // This closing is added in every case, so the paragraph is never empty.
    return text + "你可以让孩子使用Quillmark试题解析或错题本看到每道题的难度和同学们的得分率哦，快去试试吧！";
}

} // namespace SingleReportJudges
