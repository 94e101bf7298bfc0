/*
 * Turns exam figures into the sentences that a parent reads. Beat shares are fractions, where 0.85
 * means ahead of 85% of the pupils, and they pick texts from the tables of bands. `examJudge`,
 * `subjectScoreInfoJudge` and `progressJudge` return their text, while `placeInBand` and
 * `subjectsCompareMeAndGroup` write into the view model. These two both append to the conclusion
 * in `model.examJudge`, so it must hold its opening first, and `placeInBand` has to run before
 * `subjectsCompareMeAndGroup`. The school's settings decide which figures may be told.
 */
#include "report/model/AllReportJudges.h"

#include "platform/Format.h"
#include "report/model/ReportWording.h"
#include "score/model/ScoreFigures.h"

using namespace wording;
using figures::floatValue;

namespace AllReportJudges {
namespace {

// Chosen by the change in the grade's beat share, from the highest band down. A rise from 0.60 to
// 0.70 takes the first text, no change the second, and a fall from 0.70 to 0.60 the last.
constexpr Band totalChanges[] = {
    {0.05, "和上次考试相比，有了明显进步，鼓励他继续保持哦！\n"},
    {-0.05, "和上次考试相比，基本持平，多多关心他，争取下次考试有进步啊！\n"},
    {anyLower, "和上次考试相比，有了一些退步，要督促孩子引起重视，防微杜渐。\n"},
};

// Chosen by the beat share itself: 0.90 lies between 0.85 and 0.95 and takes the second text.
constexpr Band gradeStandings[] = {
    {0.95, "成绩顶尖！会当凌绝顶，一览众山小，其他学生只能看到他的背影，恭喜你有个学神一般的孩子！"},
    {0.85, "成绩突出！你的孩子是年级中人人羡慕的学霸。"},
    {0.70, "成绩优秀！你的孩子有成为学霸的潜力，加油吧！"},
    {0.5, "成绩良好！你孩子的成绩超过了多数人，努力一把争取更上一层楼。"},
    {0.25, "你的孩子处在中游位置，努力一把就能获得更好的成绩，加油。"},
    {anyLower, "你孩子的成绩亟待提高，不过不要气馁，稍微督促他努力一把就能看到明显的进步，加油。"},
};

/// For a child none of whose subjects stands out from its total.
constexpr Band balancedSubjects[] = {
    {0.85, "你的孩子所有科目都处于拔尖的水平，没有任何一科明显拉后腿的，鼓励他继续保持这种学习状态吧。"},
    {0.25, "你孩子所有科目都处于比较均衡的水平，没有特别拔尖或者拖后腿的科目，"
           "建议先从单科里面简单题失分较多的科目着手提高成绩吧。"},
    {anyLower, "要督促你的孩子好好学习啊！但不要气馁，先多花时间把基础打牢，他的提升空间其实很大。"},
};

/// What is said of the subjects in which the child is ahead of, or behind, the pupils with a like total.
struct GroupSentences {
    // The lower bound of the total's beat share for this row. The rows run from the highest bound
    // to the lowest.
    double from;
    const char* opener;
    // The `%@` here and in `behind` takes the names of the subjects.
    const char* ahead;
    const char* behind;
    /// When there are none of either.
    const char* even;
};

constexpr GroupSentences groupComparisons[] = {
    {.from = 0.85,
     .opener = "你的孩子成绩非常优秀，同分数段的学生都是学霸，在这群学霸之中，",
     .ahead = "他的%@科目竟然还比大部分人更加突出，能在年级中名列前茅，一定是你平时教导有方吧。 ",
     .behind = "他的%@科目在学霸之中稍微落后，需要找出提分重点，有的放矢，用聪明和汗水，"
               "通过有效学习提升该科目的分数，稳定整体学科结构。",
     .even = "你的孩子整体成绩非常优秀，并且各学科表现也相当均衡，虽然对于他这样高分段的学生来说，"
             "提分已经非常困难，但是Quillmark相信能通过利用分析报告找出他的提分重点，有的放矢，"
             "通过有效的学习提高成绩。"},
    {.from = 0.25,
     .opener = "你的孩子处于学生密集的分数段，这个分数段里面，提高成绩可以进步不少名次呢，",
     .ahead = "他的%@科目和同分数段的同学相比具有优势，一定是平时的学习方法更有效率并且更努力，继续保持，"
              "争取更大进步。 ",
     .behind = "他的劣势科目%@，需要通过看分析报告配合题目得分详情找出问题原因，有的放矢，"
               "劣势学科只要找对了学习方法，往往提分更快。相信他能通过努力练习提升该科目的分数，提升整体成绩。",
     .even = "你的孩子各科成绩比较平均，没有特别突出或者落后的科目。对他来说，"
             "需在找出各科目的问题原因和提分突破点，各个击破提升整体成绩，"
             "希望Quillmark单科分析报告能帮到你和孩子。"},
    {.from = anyLower,
     .opener = "你的孩子基础不太好，成绩亟待提高。",
     .ahead = "他的%@科目和同分数段的同学相比具有优势。最拿手的科目还是有些心得吧，从这些科目入手，"
              "先让别人刮目相看吧。  ",
     .behind = "他的劣势科目%@，需要你帮助夯实基础，建议从简单的知识点着手，只要努力一定有收获，"
               "希望Quillmark单科分析报告能帮到你和孩子。",
     .even = "你的孩子成绩提升空间较大，需要你帮助他夯实基础，建议先从简单的知识点着手，"
             "希望Quillmark单科分析报告能帮到你和孩子。"},
};

// These go into the conclusion, the ones above into the comparison with the group. The last row
// can start at 0, since `advice` returns before the lookup when the share is negative.
constexpr GroupSentences groupAdvice[] = {
    {.from = 0.85,
     .opener = "你的孩子整体成绩非常优秀，",
     .ahead = "相对同分数段的学生来说，他的%@更突出，建议继续保持目前的学习方法，保持日常的知识积累与练习。",
     .behind = "你孩子的相对劣势科目%@，需要他找出提分重点，有的放矢，用你的聪明和汗水，"
               "通过有效学习提升该科目的分数，稳定整体学科结构。",
     .even = "你的孩子整体成绩非常优秀，并且各学科表现也相当均衡，虽然对于他这样高分段的学生来说，"
             "提分已经非常困难，但是Quillmark相信你能通过利用分析报告帮助孩子找出他的提分重点，有的放矢，"
             "通过有效的学习提高成绩。希望Quillmark单科分析报告能帮到你和孩子。"},
    {.from = 0.25,
     .opener = "",
     .ahead = "对于优势科目%@，建议继续保持目前的学习方法，保持日常的知识积累与练习。",
     .behind = "对于劣势科目%@，需要你帮他找出问题原因，有的放矢，相信他能通过努力练习提升该科目的分数，"
               "提升整体成绩。",
     .even = "你的孩子各科成绩比较平均，没有特别突出或者落后的科目。对你来说，"
             "需要帮他找出各科目的问题原因和提分突破点，各个击破提升他的整体成绩。"
             "希望Quillmark单科分析报告能帮到你和孩子。"},
    {.from = 0,
     .opener = "你的孩子成绩提升空间较大，",
     .ahead = "%@相对表现较好，保持日常的知识积累与练习，继续进步。",
     .behind = "对于劣势科目%@，需要他夯实基础，建议从简单的知识点着手。",
     .even = "你的孩子成绩提升空间较大，需要你帮助他夯实基础，建议从简单的知识点着手。"
             "希望Quillmark单科分析报告能帮到你和孩子。"},
};

/// The conclusion's last line, by whether the grade's beat share rose.
constexpr struct {
    const char* rising;
    const char* steady;
} closingHopes{"期待你通过分析报告的指导，与孩子一起认真安排学习计划，期待他下次考试取得更大进步！",
               "期待你通过分析报告的指导，与孩子一起认真安排学习计划，期待他下次考试取得进步！"};

/// The subjects that stand out from some measure.
struct Outliers {
    QStringList above;
    QStringList below;

    bool isEmpty() const { return above.isEmpty() && below.isEmpty(); }
};

// Compares beat shares, not points. With a total of 0.70, a subject at 0.80 leads by 0.10 and goes
// to `above`, one at 0.60 goes to `below`, and one at 0.72 is left out.
Outliers againstOwnTotal(const KWQAAllReportViewModel& viewModel)
{
    Outliers outliers;
    for (qsizetype index = 0; index < viewModel.subjects.size(); ++index) {
        const float lead =
            float(viewModel.subjectsGradeDefeatPercent.value(index)) - float(viewModel.totalGradeDefeatPercent);
        if (std::abs(lead) > 0.05)
            (lead > 0 ? outliers.above : outliers.below) << viewModel.subjects[index];
    }
    return outliers;
}

// Compares points with the average of pupils in the same score group, matching averages to
// subjects by index. A score of 86 against 80 goes to `above`, 83 against 80 is left out, and a
// lead or lag of exactly 5 counts.
Outliers againstGroup(const KWQAAllReportViewModel& viewModel)
{
    const QStringList averages = viewModel.model.sameGroupScore();
    Outliers outliers;
    for (qsizetype index = 0; index < viewModel.subjects.size(); ++index) {
        const float average = averages.value(index).toFloat();
        const float lead = float(viewModel.subjectsScore.value(index)) - average;
        // A missing or unreadable average becomes 0 and is skipped. Otherwise the subject's whole
        // score would pass for its lead.
        if (average > 0 && std::abs(lead) >= 5)
            (lead > 0 ? outliers.above : outliers.below) << viewModel.subjects[index];
    }
    return outliers;
}

QString contribution(const Outliers& subjects, float totalShare)
{
    if (subjects.isEmpty())
        return bandOf(balancedSubjects, totalShare).text;
    QStringList lines{
        naming("%@科目与孩子的总成绩相比，属于拉高分数的科目，继续保持。", subjects.above),
        naming("%@科目与孩子的总成绩相比，属于拖后腿的科目，建议先从简单的着手，夯实基础。", subjects.below)};
    // Empty lines are dropped before joining, so that subjects on one side only leave no blank
    // line.
    lines.removeAll(QString());
    return lines.join('\n');
}

QString namingOutliers(const GroupSentences& sentences, const Outliers& subjects)
{
    return sentences.opener + naming(sentences.ahead, subjects.above) + naming(sentences.behind, subjects.below);
}

QString advice(const Outliers& subjects, float totalShare)
{
    // A negative share belongs to no band, so the conclusion gets no advice.
    if (totalShare < 0)
        return {};
    const GroupSentences& sentences = bandOf(groupAdvice, totalShare);
    return subjects.isEmpty() ? sentences.even
                              : namingOutliers(sentences, subjects) + "希望Quillmark单科分析报告能帮到你和孩子。";
}

// Positive when the child beats a larger part of the grade than last time: 0.70 after 0.60 gives
// 0.10.
float totalChange(const KWQAAllReportViewModel& viewModel)
{
    return float(viewModel.totalGradeDefeatPercent) - floatValue(viewModel.previousTotalGradeDefeatPercent);
}

} // namespace

QString examJudge(const KWQAAllReportViewModel& viewModel)
{
    // Read from the two exams themselves, which are all that a caller must have set.
    const KWExamModel& exam = viewModel.examModel;
    const auto beaten = float(beatShare(exam.gradeDefeatPercent));
    // Each share, and the change of the grade's, speaks of a rank, and is left out where the school hides that rank.
    const KWSchoolConfigModel school = viewModel.model.school();
    // The sentence ends in a comma so that whatever the settings allow can follow it.
    QString text = format::fill("你的孩子成绩为%@，", points(exam.realScore));
    // The greeting for a first exam tells no rank, so it appears whatever the settings are.
    if (!viewModel.previousExamModel)
        text += "这是你孩子的学校第一次使用Quillmark平台进行考试，来看看本次考试的详细分析吧。\n";
    else if (school.isShowGradeRank)
        text += bandOf(totalChanges, beaten - float(beatShare(viewModel.previousExamModel->gradeDefeatPercent))).text;
    // A class share of 0.873 is printed as 87.3%.
    if (school.isShowClassRank)
        text +=
            format::fill("本次考试你的孩子击败了班级中%.1f%%的小伙伴，不过要知道更客观的水平，来看看年级中的情况吧：",
                         float(beatShare(exam.classDefeatPercent)) * 100);
    if (school.isShowGradeRank)
        text += bandOf(gradeStandings, beaten).text;
    // With every rank hidden nothing follows the score, and its sentence ends there.
    if (text.endsWith(u'，'))
        text.back() = u'。';
    return text;
}

QString subjectScoreInfoJudge(const KWExamModel& exam, const KWSchoolConfigModel& school)
{
    std::map<Mark, QStringList> subjects;
    for (const KWSubjectScoreModel& score : exam.subjectScoreModels)
        subjects[markOf(score.realScore, score.score)] << score.subject;

    // A mark that no subject has gives an empty list. Each sentence begins with a line break
    // because it normally follows the verdict on the average; where that verdict is left out,
    // `mid(1)` takes the first break away.
    const QString marks = naming("\n%@科目分数太高了，你的孩子正被万众仰慕！", subjects[Mark::High]) +
                          naming("\n%@科目没有及格，一！定！要！引起重视。", subjects[Mark::Failed]);
    // Above or below the class average tells where that average lies.
    if (!school.isShowClassAvg)
        return marks.mid(1);
    const bool isAboveAverage = floatValue(exam.realScore) > floatValue(exam.classAvg);
    return (isAboveAverage ? "你的孩子考试成绩超过了班级平均水平，拉高了班级平均分，值得鼓励！"
                           : "你的孩子总分落后于班级平均分，要加把劲儿，不要拖后腿呀。") +
           marks;
}

QString progressJudge(const KWExamModel& exam, const std::optional<KWExamModel>& previousExam)
{
    return previousExam
               ? judgeProgress(exam, *previousExam)
               : "欢迎使用Quillmark！初次见面，我们还没有你孩子之前的考试成绩记录，期待下次考试后在这里看到他的进步！";
}

// Sets `totalScoreLevel` afresh but appends to `examJudge`, so a second call on the same model
// would repeat the conclusion's sentences.
void placeInBand(KWQAAllReportViewModel& viewModel)
{
    KWQAAllReportModel& model = viewModel.model;
    // The band includes both ends, hence the - 1 below. Were `bandWidth` 20, group 27 would run
    // from 540 to 559.
    const qint64 lowest = qint64(model.groupIndex) * KWQAAllReportModel::bandWidth;
    const qint64 highest = lowest + KWQAAllReportModel::bandWidth - 1;
    // Leaves the child out of the count: 35 pupils in the band make 34 others. A missing or zero
    // count is raised to 1 first, so that the text says 0 and not -1.
    const int others = std::max(format::truncated(model.groupsStudentNum().value(model.groupIndex).toDouble()), 1) - 1;

    QString& level = model.totalScoreLevel;
    QString& conclusion = model.examJudge;
    level = format::fill("你孩子的成绩为%@分，位于年级中的%ld-%ld分数段，还有%ld名小伙伴在此分数段与他并肩作战。",
                         points(viewModel.examTotalScore), lowest, highest, others);
    conclusion +=
        format::fill("从分布上来看，本次考试你的孩子处于%ld-%ld分数段，年级中共有%ld名小伙伴与他同属该分数段。", lowest,
                     highest, others);

    // The places to gain and the standing in the grade both tell the grade rank.
    const bool showsRank = model.isShowGradeRank;
    // A value of -1 is no number of places and leads on to the general sentences. With the rank
    // hidden, the last branch is taken for every child, so its text gives nothing away. Each
    // branch ends the conclusion with a line break, on which `subjectsCompareMeAndGroup` relies.
    if (const qint64 places = model.moveUpForTwentyScore; showsRank && places != -1) {
        level += format::fill("\n该分数段人数比较密集，其实进步很简单，再做对20分就可以提升%@名啦。", places);
        conclusion += format::fill("努力将总分提升20分，就可以再提升%@名喔！\n", places);
    } else if (showsRank && float(viewModel.totalGradeDefeatPercent) > 0.5f) {
        level += "\n优秀的人总是少数，要超越同样优秀的对手要付出更多！\n";
        conclusion += "优秀的人总是少数，要超越同样优秀的对手要付出更多！\n";
    } else {
        level += "\n让你的孩子夯实基础来快速提升成绩！\n";
        conclusion += "帮助他夯实基础，快速提升成绩！\n";
    }
}

// Writes the two subject comparisons and finishes the conclusion with advice and a closing line.
void subjectsCompareMeAndGroup(KWQAAllReportViewModel& viewModel)
{
    KWQAAllReportModel& model = viewModel.model;
    // Every text here is chosen by the beat shares of the grade or by their change, which tell the grade rank. The
    // conclusion already ends its line.
    if (!model.isShowGradeRank) {
        model.subjectsCompareMeJudge.clear();
        model.subjectsCompareGroupJudge = hiddenGradeRankText;
        model.examJudge += closingHopes.steady;
        return;
    }
    const auto totalShare = float(viewModel.totalGradeDefeatPercent);
    model.subjectsCompareMeJudge = contribution(againstOwnTotal(viewModel), totalShare);

    const Outliers subjects = againstGroup(viewModel);
    const GroupSentences& comparison = bandOf(groupComparisons, totalShare);
    // Without outliers the opener still comes first and `even` follows it, whereas `advice` uses
    // its `even` text alone.
    model.subjectsCompareGroupJudge =
        namingOutliers(comparison, subjects) + (subjects.isEmpty() ? comparison.even : "");

    model.examJudge += advice(subjects, totalShare);
    // An unchanged share takes the steady text, as a fall does. The line break parts the closing
    // line from the advice, which does not end its own line.
    model.examJudge += '\n' + QString(totalChange(viewModel) > 0 ? closingHopes.rising : closingHopes.steady);
}

} // namespace AllReportJudges
