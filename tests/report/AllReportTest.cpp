/*
 * Checks the sentences and figures of the whole-exam report without a service or a store. Exams
 * are built in memory, handed to a view model and turned into texts in two steps: first from the
 * exams alone, then from the deep report if there is one. The tables of cases sit on the limits
 * between two wordings, so a changed comparison or rounding shows up as a changed sentence. The
 * remaining tests cover subject matching, gaps and wrong types in the deep report.
 */
#include "Sentences.h"

#include "report/model/AllReportJudges.h"

using namespace testing;

namespace {

// beaten is the share of the grade that the child beat in this subject, from 0 to 1. The default
// marks, 70 of 100, are neither high nor failed.
struct Subject {
    const char* name;
    double beaten;
    double realScore = 70;
    double fullMarks = 100;
};

// The default total equals the class average of 52.1, which the texts treat as lagging behind; a
// test that needs a child above the average passes its own total.
KWExamModel exam(double beaten, const QList<Subject>& subjects = {}, double total = 52.1)
{
    KWExamModel model;
    model.name = "期中考试";
    model.realScore = total;
    model.classAvg = 52.1;
    model.classRank = 3;
    model.gradeDefeatPercent = beaten;
    model.classDefeatPercent = 0.8125;
    for (const Subject& subject : subjects) {
        KWSubjectScoreModel& score = model.subjectScoreModels.emplaceBack();
        score.subject = subject.name;
        score.gradeDefeatPercent = subject.beaten;
        score.realScore = subject.realScore;
        score.score = subject.fullMarks;
    }
    return model;
}

KWQAAllReportViewModel report(const KWExamModel& exam, const std::optional<KWExamModel>& previous = {},
                              const QByteArray& deepReport = {})
{
    auto viewModel = KWQAAllReportViewModel::viewModelWithExamId("e");
    viewModel.examModel = exam;
    viewModel.previousExamModel = previous;
    // Both exams must be set before this call, as the texts and the comparison with the last exam
    // are made from them. The deep report comes second, and without one that step is left out.
    viewModel.setUpDataBaseContent();
    if (!deepReport.isEmpty())
        viewModel.setUpNetworkContent(json(deepReport));
    return viewModel;
}

} // namespace

TEST(AllReport, ComposesTheConclusionOfAFirstExam)
{
    // The total of 72.1 falls into the fourth band, 60-79, whose 25 students include the child, so
    // 24 others are named. Chinese beats more than the total does (0.7 against 0.6) and maths less
    // (0.5), which makes them the strong and the weak subject. English, at 0.6, is neither.
    const auto viewModel = report(exam(0.6, {{"语文", 0.7, 75}, {"数学", 0.5, 65}, {"英语", 0.6, 99}}, 72.1), {},
                                  R"({"grade": [1, 2, 3, 25], "sameLevel": {"语文": 70, "数学": 70}, "canRaise": 12})");

    EXPECT_EQ(viewModel.name, "期中考试成绩分析");
    EXPECT_THAT(viewModel.subjectsInfo.first(),
                FieldsAre("总分", "72.1", "班级平均分52.1", "班级排名3", "年级平均分0", "年级排名0"));
    EXPECT_THAT(viewModel.progressJudge, BeginsWith("欢迎使用Quillmark！初次见面，我们还没有你孩子之前的"));
    EXPECT_THAT(viewModel.previousGradeDefeatPercent, ElementsAre(0, 0, 0));
    // One figure for each subject in the exam's order; English is missing from sameLevel and
    // becomes 0.
    EXPECT_EQ(viewModel.model.sameGroupScoreStr, "70,70,0");
    EXPECT_THAT(
        viewModel.model.examJudge.split('\n'),
        ElementsAre("你的孩子成绩为72.1，这是你孩子的学校第一次使用Quillmark平台进行考试，来看看本次考试的详细分析吧。",
                    "本次考试你的孩子击败了班级中81.2%的小伙伴，不过要知道更客观的水平，来看看年级中的情况吧："
                    "成绩良好！你孩子的成绩超过了多数人，努力一把争取更上一层楼。从分布上来看，"
                    "本次考试你的孩子处于60-79分数段，年级中共有24名小伙伴与他同属该分数段。努力将总分提升20分，"
                    "就可以再提升12名喔！",
                    "对于优势科目语文，建议继续保持目前的学习方法，保持日常的知识积累与练习。对于劣势科目数学，"
                    "需要你帮他找出问题原因，有的放矢，相信他能通过努力练习提升该科目的分数，提升整体成绩。"
                    "希望Quillmark单科分析报告能帮到你和孩子。",
                    "期待你通过分析报告的指导，与孩子一起认真安排学习计划，期待他下次考试取得更大进步！"));
    EXPECT_EQ(viewModel.model.subjectsCompareMeJudge,
              "语文科目与孩子的总成绩相比，属于拉高分数的科目，继续保持。\n数学科目与孩子的总成绩相比，"
              "属于拖后腿的科目，建议先从简单的着手，夯实基础。");
    EXPECT_THAT(viewModel.model.subjectsCompareGroupJudge,
                AllOf(BeginsWith("你的孩子处于学生密集的分数段"), Says("呢，他的语文科目"),
                      Says("更大进步。 他的劣势科目数学，")));
}

TEST(AllReport, ComparesBeatRatesInSinglePrecision)
{
    // Pairs on both sides of a limit: 0.95 does not yet count as top, 0.70 is still good instead
    // of excellent, and 0.25 is still the middle.
    const std::pair<double, const char*> standings[] = {{0.96, "：成绩顶尖"},
                                                        {0.95, "：成绩突出"},
                                                        {0.85, "：成绩突出"},
                                                        {0.71, "：成绩优秀"},
                                                        {0.70, "：成绩良好"},
                                                        {0.25, "：你的孩子处在中游"},
                                                        {0.24, "：你孩子的成绩亟待提高"}};
    for (const auto& [beaten, words] : standings)
        EXPECT_THAT(report(exam(beaten)).model.examJudge, Says(words)) << beaten;

    // The steps lie at 5 and 10 points, where rounding decides. As floats 0.90 - 0.85 is just
    // under 0.05 and counts as level, while 0.55 - 0.50 is just over it and counts as progress.
    // Likewise 0.70 - 0.60 stays below 0.1 and 0.80 - 0.70 goes above it, so two rises printed as
    // 10% get different praise. Doubles would put the first pair over the limit.
    const std::tuple<double, double, const char*, const char*> changes[] = {
        {0.90, 0.85, "基本持平，多多关心他", "与上次基本持平"},
        {0.55, 0.50, "有了明显进步", "上升了5%，进步可喜呦！"},
        {0.70, 0.60, "有了明显进步", "上升了10%，进步可喜呦！"},
        {0.80, 0.70, "有了明显进步", "上升了10%，真是进步神速！"},
        {0.80, 0.625, "有了明显进步", "上升了17.5%，简直是超音速！"},
        {0.45, 0.50, "有了一些退步", "下降了5%，痛定思痛"},
    };
    for (const auto& [now, before, conclusion, progress] : changes) {
        const auto viewModel = report(exam(now), exam(before));
        EXPECT_THAT(viewModel.model.examJudge, Says(conclusion)) << now;
        EXPECT_THAT(viewModel.progressJudge, Says(progress)) << now;
    }
}

TEST(AllReport, MatchesSubjectsWithThePreviousExamByName)
{
    const auto viewModel = report(exam(0.5, {{"语文", 0.5}, {"数学", 0.9}, {"物理", 0.9}, {"英语", 0.25}}),
                                  exam(0.5, {{"英语", 0.5}, {"数学", 0.5}, {"数学", 0.75}, {"语文", 0.52}}));

    // In the order of the current exam: the first maths entry wins with 0.5, and physics, absent
    // before, gets 0.
    EXPECT_THAT(viewModel.previousGradeDefeatPercent, ElementsAre(0.52, 0.5, 0, 0.5));
    // The sentence goes through every match instead, so maths appears twice: 0.9 - 0.5 is 40% and
    // 0.9 - 0.75 is 15%. The 2% drop in Chinese is too small to name.
    EXPECT_EQ(viewModel.progressJudge,
              "本次考试你的孩子年级排名与上次基本持平，期待下次考试有进步喔！\n其中数学科目提升了40%，"
              "数学科目提升了15%，有进步，望继续保持！\n英语科目下降了25%，有退步，需引起注意！");
}

TEST(AllReport, NamesHighAndFailedSubjectsButNoneWithoutFullMarks)
{
    // 85 of 100 is already high, 60 has passed and 59 has not. The subject with full marks of 0
    // has no rate and must appear in neither list.
    const QList<Subject> subjects{
        {"语文", 0, 85}, {"数学", 0, 60}, {"英语", 0, 59}, {"体育", 0, 30, 0}, {"物理", 0, 99}};
    EXPECT_EQ(report(exam(0.5, subjects)).subjectScoreInfoJudge,
              "你的孩子总分落后于班级平均分，要加把劲儿，不要拖后腿呀。\n语文、物理科目分数太高了，"
              "你的孩子正被万众仰慕！\n英语科目没有及格，一！定！要！引起重视。");
    EXPECT_EQ(report(exam(0.5, {}, 53)).subjectScoreInfoJudge,
              "你的孩子考试成绩超过了班级平均水平，拉高了班级平均分，值得鼓励！");
}

TEST(AllReport, SurvivesGapsInTheDeepReport)
{
    // The band is the total divided by 20, so 19.5 reads the first count and 20 the second. The
    // child is taken off: 3 becomes 2 and 9 becomes 8. A count of 0, a short list or no list gives
    // 0, not -1. A canRaise that is negative or missing yields general advice, which differs
    // between 0.5 and 0.51; a canRaise of 0 is a real figure and is printed.
    const std::tuple<double, double, const char*, const char*> cases[] = {
        {19.5, 0.5, R"({"grade": [3, 9], "canRaise": -1})",
         "0-19分数段，还有2名小伙伴在此分数段与他并肩作战。\n让你的孩子夯实基础"},
        {20, 0.51, R"({"grade": [3, 9]})", "20-39分数段，还有8名小伙伴在此分数段与他并肩作战。\n优秀的人总是少数"},
        {20, 0.5, R"({"grade": [3, 0]})", "还有0名"},
        {20, 0.5, R"({"grade": [3]})", "还有0名"},
        {20, 0.5, R"({"canRaise": 0})",
         "还有0名小伙伴在此分数段与他并肩作战。\n该分数段人数比较密集，其实进步很简单，"
         "再做对20分就可以提升0名啦。"},
    };
    for (const auto& [total, beaten, deepReport, words] : cases)
        EXPECT_THAT(report(exam(beaten, {}, total), {}, deepReport).model.totalScoreLevel, Says(words)) << deepReport;
}

TEST(AllReport, AdvisesByTheTotalsStandingWhenNoSubjectStandsOut)
{
    const std::tuple<double, const char*, const char*, const char*> cases[] = {
        {0.85, "你的孩子所有科目都处于拔尖", "在这群学霸之中，你的孩子整体成绩非常优秀",
         "\n你的孩子整体成绩非常优秀，并且"},
        {0.25, "你孩子所有科目都处于比较均衡", "不少名次呢，你的孩子各科成绩比较平均", "\n你的孩子各科成绩比较平均"},
        {0.0, "要督促你的孩子", "成绩亟待提高。你的孩子成绩提升空间较大", "\n你的孩子成绩提升空间较大，需要你"},
    };
    for (const auto& [beaten, ownTotal, group, advice] : cases) {
        // Both subjects stand exactly where the total does, and 74.9 and 65.1 are each 4.9 points
        // from the group's 70, too little to stand out. The same exam serves as the previous one,
        // so there is no change to report either.
        const KWExamModel even = exam(beaten, {{"语文", beaten, 74.9}, {"数学", beaten, 65.1}});
        const KWQAAllReportModel model = report(even, even, R"({"sameLevel": {"语文": 70, "数学": 70}})").model;
        EXPECT_THAT(model.subjectsCompareMeJudge, BeginsWith(ownTotal));
        EXPECT_THAT(model.subjectsCompareGroupJudge, Says(group));
        EXPECT_THAT(model.examJudge, AllOf(Says(advice), ClosesWith("期待他下次考试取得进步！")));
    }
}

TEST(AllReport, ReadsAMistypedDeepReportAsMissingFigures)
{
    // Each member has a type the report cannot use. It must read like a missing one: no others in
    // the band, 0 for the subject's group, -1 for the possible rise and no maximum scores.
    const auto viewModel = report(exam(0.6, {{"语文", 0.6, 75}}, 72.1), {},
                                  R"({"grade": "many", "sameLevel": [70], "canRaise": "some", "gradeMaxScore": "top",
                                      "classMaxScore": null})");

    const KWQAAllReportModel& model = viewModel.model;
    EXPECT_EQ(model.totalScoreLevel,
              "你孩子的成绩为72.1分，位于年级中的60-79分数段，还有0名小伙伴在此分数段与他并肩作战。"
              "\n优秀的人总是少数，要超越同样优秀的对手要付出更多！\n");
    EXPECT_EQ(model.sameGroupScoreStr, "0");
    EXPECT_EQ(model.moveUpForTwentyScore, -1);
    EXPECT_FALSE(model.gradeMaxScore || model.classMaxScore);
}
