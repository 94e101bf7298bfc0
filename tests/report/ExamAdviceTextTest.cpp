// Every sentence of a whole exam's advice, word for word, at the bands' edges in single precision.

#include "support/Testing.h"

#include "report/model/AllReportJudges.h"

using namespace testing;

namespace {

// The sentence is taken by value because QString::replace edits in place, so the shared templates
// stay whole for the next case. The placeholder takes the whole list of names at once: two
// subjects go in as one string already joined, as in "语文、英语".
QString named(QString sentence, const QString& names)
{
    return sentence.replace("%@", names);
}

// The defaults feed fixed parts of the expected texts: 434.5 is the number in the opening
// sentence, and 0.818 is the share printed as 81.8%. The total also lies above the class average
// of 400, which the last test needs for its sentence about beating the class. Changing a default
// here means changing expected strings in several tests.
KWExamModel exam(double beaten, double classBeaten = 0.818, double total = 434.5)
{
    KWExamModel model;
    model.name = "期中考试";
    model.realScore = total;
    model.classAvg = 400;
    model.gradeDefeatPercent = beaten;
    model.classDefeatPercent = classBeaten;
    return model;
}

// The full mark is fixed at 150, so a score is judged by its share of that: 140 is about 93% and
// earns praise in the last test, while 50 is about 33% and counts as failed.
KWSubjectScoreModel subject(const QString& name, double realScore, double beaten = 0.5)
{
    KWSubjectScoreModel score;
    score.subject = name;
    score.realScore = realScore;
    score.score = 150;
    score.gradeDefeatPercent = beaten;
    return score;
}

// Runs the first half of filling a report, the part that stored exams and the school's settings
// can supply. Both exams are set before setUpDataBaseContent, which writes its sentences from
// them. A test that needs the second half calls setUpNetworkContent on the returned view model.
// Left-out arguments mean no earlier exam and a school that hides nothing.
KWQAAllReportViewModel databaseStep(const KWExamModel& exam, const std::optional<KWExamModel>& previous = {},
                                    const KWSchoolConfigModel& school = {})
{
    auto viewModel = KWQAAllReportViewModel::viewModelWithExamId("e");
    viewModel.examModel = exam;
    viewModel.previousExamModel = previous;
    viewModel.setUpDataBaseContent(school);
    return viewModel;
}

// The two closings differ in one word, "greater" progress or just progress. The first is expected
// when the share beaten has risen since the previous exam, the second when it has not or when the
// grade rank is hidden. Both start with a line break, which has to be dropped where the text
// before them already ends in one.
const QString closingWithProgress =
    "\n期待你通过分析报告的指导，与孩子一起认真安排学习计划，期待他下次考试取得更大进步！";
const QString closingWithout = "\n期待你通过分析报告的指导，与孩子一起认真安排学习计划，期待他下次考试取得进步！";
// Follows advice that names a subject. The advice for a child whose subjects are even carries this
// sentence inside its own text, so adding it there would double it.
const QString hope = "希望Quillmark单科分析报告能帮到你和孩子。";

} // namespace

TEST(ExamAdviceText, OpensTheConclusionWordForWord)
{
    // The expected conclusion is put together in a fixed order: comparison with the last exam,
    // share of the class beaten, standing in the grade. The comparison ends in a line break and
    // the class line in a colon, so the parts join without separators.
    const QString firstUse = "这是你孩子的学校第一次使用Quillmark平台进行考试，来看看本次考试的详细分析吧。\n";
    const QString better = "和上次考试相比，有了明显进步，鼓励他继续保持哦！\n";
    const QString same = "和上次考试相比，基本持平，多多关心他，争取下次考试有进步啊！\n";
    const QString worse = "和上次考试相比，有了一些退步，要督促孩子引起重视，防微杜渐。\n";
    const QString top = "成绩顶尖！会当凌绝顶，一览众山小，其他学生只能看到他的背影，恭喜你有个学神一般的孩子！";
    const QString outstanding = "成绩突出！你的孩子是年级中人人羡慕的学霸。";
    const QString excellent = "成绩优秀！你的孩子有成为学霸的潜力，加油吧！";
    const QString good = "成绩良好！你孩子的成绩超过了多数人，努力一把争取更上一层楼。";
    const QString middling = "你的孩子处在中游位置，努力一把就能获得更好的成绩，加油。";
    const QString poor = "你孩子的成绩亟待提高，不过不要气馁，稍微督促他努力一把就能看到明显的进步，加油。";
    // Takes the share as text, so that the expected "81.8" is written out by hand and does not
    // come from the number formatting that is being tested.
    const auto classLine = [](const QString& beaten) {
        return "本次考试你的孩子击败了班级中" + beaten + "%的小伙伴，不过要知道更客观的水平，来看看年级中的情况吧：";
    };

    // An empty "before" stands for a child without an earlier exam and leads to the first-use
    // sentence.
    struct Case {
        double beaten;
        std::optional<double> before;
        QString text;
    };
    // The pairs also pin how large a change must be to count. From 0.2 to 0.25 still reads as
    // level, because 0.2 in single precision is slightly above 0.2 and the rise stays just under
    // 0.05. From 0.9 to 0.84, a fall of 0.06, reads as worse, and from 0.7 to 0.85 reads as
    // better.
    const Case cases[] = {
        {0.96, {}, firstUse + classLine("81.8") + top},
        // Exactly 0.95 and 0.70 fall short in single precision; exactly 0.85 reaches its band.
        {0.95, 0.95, same + classLine("81.8") + outstanding},
        {0.85, 0.7, better + classLine("81.8") + outstanding},
        {0.84, 0.9, worse + classLine("81.8") + excellent},
        {0.70, 0.66, same + classLine("81.8") + good},
        {0.5, 0.5, same + classLine("81.8") + good},
        {0.49, 0.5, same + classLine("81.8") + middling},
        {0.25, 0.2, same + classLine("81.8") + middling},
        {0.24, 0.3, worse + classLine("81.8") + poor},
    };
    for (const auto& [beaten, before, text] : cases) {
        const std::optional<KWExamModel> previous = before ? std::optional(exam(*before)) : std::nullopt;
        // The share is streamed after the check so that a failure tells which row of the table it
        // belongs to.
        EXPECT_EQ(AllReportJudges::examJudge(databaseStep(exam(beaten), previous)), "你的孩子成绩为434.5，" + text)
            << beaten;
    }

    // Handed only the two exams, and a school that shows every rank, in a view model that has compared none or two
    // others.
    const std::tuple<double, double, QString> handed[] = {
        {0.75, 0.6, better + classLine("81.8") + excellent},
        {0.3, 0.4, worse + classLine("81.8") + middling},
        {0.86, 0.84, same + classLine("81.8") + outstanding},
    };
    // These cases skip setUpDataBaseContent, so the judge has to work from the two exams and the
    // school alone.
    for (const auto& [beaten, before, text] : handed) {
        auto viewModel = KWQAAllReportViewModel::viewModelWithExamId("e");
        viewModel.examModel = exam(beaten);
        viewModel.previousExamModel = exam(before);
        viewModel.model.setSchool({});
        EXPECT_EQ(AllReportJudges::examJudge(viewModel), "你的孩子成绩为434.5，" + text) << beaten;
        // Comparing two unrelated exams first must leave the result unchanged. Their shares, 0.1
        // and 0.9, lie so far apart that a judge reading the view model's last comparison would
        // choose a different sentence in each of the three cases, whichever of the two it took as
        // the newer.
        viewModel.compareExams(exam(0.1), exam(0.9));
        EXPECT_EQ(AllReportJudges::examJudge(viewModel), "你的孩子成绩为434.5，" + text) << beaten;
    }
}

TEST(ExamAdviceText, NamesTheChangeOfTheTotalWordForWord)
{
    const QString welcome =
        "欢迎使用Quillmark！初次见面，我们还没有你孩子之前的考试成绩记录，期待下次考试后在这里看到他的进步！";
    // The earlier exam has a share of 0.5 throughout, so the change is the share minus 0.5: 0.46
    // and 0.54 are 4 points either way and count as level, 0.575 gives 7.5%, 0.614 gives 11.4% and
    // 0.8 gives 30%. Each larger rise picks a stronger sentence, and the fall to 0.4 is printed as
    // 10 without a sign.
    const std::pair<double, QString> cases[] = {
        {0.4, "警告！前方高能！！本次考试你的孩子年级排名下降了10%，痛定思痛，试题解析+错题本，先查缺再补漏！"},
        {0.46, "本次考试你的孩子年级排名与上次基本持平，期待下次考试有进步喔！"},
        {0.54, "本次考试你的孩子年级排名与上次基本持平，期待下次考试有进步喔！"},
        {0.575, "本次考试你的孩子年级排名上升了7.5%，进步可喜呦！"},
        {0.614, "本次考试你的孩子年级排名上升了11.4%，真是进步神速！"},
        {0.8, "本次考试你的孩子年级排名上升了30%，简直是超音速！"},
    };
    for (const auto& [beaten, text] : cases)
        EXPECT_EQ(AllReportJudges::progressJudge(exam(beaten), exam(0.5)), text) << beaten;
    // Without an earlier exam there is nothing to subtract, so a welcome takes the place of a
    // figure.
    EXPECT_EQ(AllReportJudges::progressJudge(exam(0.5), {}), welcome);
}

TEST(ExamAdviceText, PlacesTheTotalInItsBandWordForWord)
{
    // One deep report feeds two texts: "level" goes under the chart of the bands and "conclusion"
    // is added to the exam's advice.
    struct Case {
        double total;
        double beaten;
        QByteArray deepReport;
        QString level;
        QString conclusion;
    };
    // Bands are 20 points wide and "grade" counts the pupils in each from zero up. A total of 72.1
    // falls in index 3, 60-79, where 25 pupils less the child leave 24; a total of exactly 20
    // already belongs to index 1. Where "canRaise" offers places, the text names them. Where it is
    // -1 or absent, the share decides: 0.51 gets the sentence for strong pupils and 0.5 the one
    // about the basics.
    const Case cases[] = {
        {72.1, 0.5, R"({"grade": [1, 2, 3, 25], "canRaise": 12})",
         "你孩子的成绩为72.1分，位于年级中的60-79分数段，还有24名小伙伴在此分数段与他并肩作战。"
         "\n该分数段人数比较密集，其实进步很简单，再做对20分就可以提升12名啦。",
         "从分布上来看，本次考试你的孩子处于60-79分数段，年级中共有24名小伙伴与他同属该分数段。"
         "努力将总分提升20分，就可以再提升12名喔！\n"},
        {20, 0.51, R"({"grade": [3, 9], "canRaise": -1})",
         "你孩子的成绩为20分，位于年级中的20-39分数段，还有8名小伙伴在此分数段与他并肩作战。"
         "\n优秀的人总是少数，要超越同样优秀的对手要付出更多！\n",
         "从分布上来看，本次考试你的孩子处于20-39分数段，年级中共有8名小伙伴与他同属该分数段。"
         "优秀的人总是少数，要超越同样优秀的对手要付出更多！\n"},
        {19.5, 0.5, R"({"grade": [1]})",
         "你孩子的成绩为19.5分，位于年级中的0-19分数段，还有0名小伙伴在此分数段与他并肩作战。"
         "\n让你的孩子夯实基础来快速提升成绩！\n",
         "从分布上来看，本次考试你的孩子处于0-19分数段，年级中共有0名小伙伴与他同属该分数段。"
         "帮助他夯实基础，快速提升成绩！\n"},
    };
    for (const auto& [total, beaten, deepReport, level, conclusion] : cases) {
        KWQAAllReportViewModel viewModel = databaseStep(exam(beaten, 0.818, total));
        // Copied before the network step, because that step extends the same string.
        const QString opening = viewModel.model.examJudge;
        viewModel.setUpNetworkContent(json(deepReport));
        EXPECT_EQ(viewModel.model.totalScoreLevel, level) << total;
        // Only the start is compared, since the advice on the subjects and the closing follow the
        // band's sentence.
        EXPECT_TRUE(viewModel.model.examJudge.startsWith(opening + conclusion))
            << PrintToString(viewModel.model.examJudge);
    }
}

TEST(ExamAdviceText, WeighsTheSubjectsAgainstTheTotalWordForWord)
{
    const QString pullUp = "%@科目与孩子的总成绩相比，属于拉高分数的科目，继续保持。";
    const QString drag = "%@科目与孩子的总成绩相比，属于拖后腿的科目，建议先从简单的着手，夯实基础。";
    struct Case {
        double total;
        QList<double> subjects;
        QString text;
    };
    // A subject counts as pulling up or dragging down by its distance from the total: with a total
    // of 0.5, 0.56 pulls up, 0.44 drags, and 0.5 is left unnamed. If both kinds occur, the two
    // sentences are joined by a line break. If no subject stands out, the total picks the text,
    // with edges at 0.85 and 0.25.
    const Case cases[] = {
        {0.5, {0.6, 0.5, 0.56}, named(pullUp, "语文、英语")},
        {0.5, {0.44, 0.4, 0.5}, named(drag, "语文、数学")},
        {0.5, {0.6, 0.4, 0.5}, named(pullUp, "语文") + "\n" + named(drag, "数学")},
        {0.85,
         {0.85, 0.85, 0.85},
         "你的孩子所有科目都处于拔尖的水平，没有任何一科明显拉后腿的，鼓励他继续保持这种学习状态吧。"},
        {0.25,
         {0.25, 0.25, 0.25},
         "你孩子所有科目都处于比较均衡的水平，没有特别拔尖或者拖后腿的科目，建议先从单科里面简单题失分较多的科目着手提"
         "高成绩吧。"},
        {0.2499,
         {0.2499, 0.2499, 0.2499},
         "要督促你的孩子好好学习啊！但不要气馁，先多花时间把基础打牢，他的提升空间其实很大。"},
    };
    for (const auto& [total, subjects, text] : cases) {
        KWQAAllReportViewModel viewModel;
        viewModel.model.setSchool({});
        // The lists run in parallel: index 0 is 语文 in each of them. The scores are zero because
        // this text depends on shares and not on marks.
        viewModel.subjects = {"语文", "数学", "英语"};
        viewModel.subjectsScore = {0, 0, 0};
        viewModel.subjectsGradeDefeatPercent = subjects;
        viewModel.previousGradeDefeatPercent = {0, 0, 0};
        viewModel.totalGradeDefeatPercent = total;
        AllReportJudges::subjectsCompareMeAndGroup(viewModel);
        EXPECT_EQ(viewModel.model.subjectsCompareMeJudge, text) << total << " " << PrintToString(subjects);
    }
}

TEST(ExamAdviceText, WeighsTheSubjectsAgainstTheBandWordForWord)
{
    // One band's wording: "opener" starts the text, "ahead" and "behind" take the names of
    // subjects, and "even" is used when there is none to name.
    struct Sentences {
        QString opener, ahead, behind, even;
    };
    // The spaces at the end of the "ahead" sentences, one here and two in the low band, belong to
    // the expected text. Trimming them breaks the comparison.
    const Sentences top{
        "你的孩子成绩非常优秀，同分数段的学生都是学霸，在这群学霸之中，",
        "他的%@科目竟然还比大部分人更加突出，能在年级中名列前茅，一定是你平时教导有方吧。 ",
        "他的%@科目在学霸之中稍微落后，需要找出提分重点，有的放矢，用聪明和汗水，通过有效学习提升该科目的分数，"
        "稳定整体学科结构。",
        "你的孩子整体成绩非常优秀，并且各学科表现也相当均衡，虽然对于他这样高分段的学生来说，提分已经非常困难，"
        "但是Quillmark相信能通过利用分析报告找出他的提分重点，有的放矢，通过有效的学习提高成绩。"};
    const Sentences middle{
        "你的孩子处于学生密集的分数段，这个分数段里面，提高成绩可以进步不少名次呢，",
        "他的%@科目和同分数段的同学相比具有优势，一定是平时的学习方法更有效率并且更努力，继续保持，争取更大进步。 ",
        "他的劣势科目%@，需要通过看分析报告配合题目得分详情找出问题原因，有的放矢，劣势学科只要找对了学习方法，"
        "往往提分更快。相信他能通过努力练习提升该科目的分数，提升整体成绩。",
        "你的孩子各科成绩比较平均，没有特别突出或者落后的科目。对他来说，需在找出各科目的问题原因和提分突破点，"
        "各个击破提升整体成绩，希望Quillmark单科分析报告能帮到你和孩子。"};
    const Sentences low{
        "你的孩子基础不太好，成绩亟待提高。",
        "他的%@科目和同分数段的同学相比具有优势。最拿手的科目还是有些心得吧，从这些科目入手，先让别人刮目相看吧。  ",
        "他的劣势科目%@，需要你帮助夯实基础，建议从简单的知识点着手，只要努力一定有收获，"
        "希望Quillmark单科分析报告能帮到你和孩子。",
        "你的孩子成绩提升空间较大，需要你帮助他夯实基础，建议先从简单的知识点着手，"
        "希望Quillmark单科分析报告能帮到你和孩子。"};

    // A second wording for the same three bands. The first set is expected in
    // subjectsCompareGroupJudge, this one at the end of examJudge.
    const Sentences topAdvice{
        "你的孩子整体成绩非常优秀，",
        "相对同分数段的学生来说，他的%@更突出，建议继续保持目前的学习方法，保持日常的知识积累与练习。",
        "你孩子的相对劣势科目%@，需要他找出提分重点，有的放矢，用你的聪明和汗水，通过有效学习提升该科目的分数，"
        "稳定整体学科结构。",
        "你的孩子整体成绩非常优秀，并且各学科表现也相当均衡，虽然对于他这样高分段的学生来说，提分已经非常困难，"
        "但是Quillmark相信你能通过利用分析报告帮助孩子找出他的提分重点，有的放矢，通过有效的学习提高成绩。"
        "希望Quillmark单科分析报告能帮到你和孩子。"};
    const Sentences middleAdvice{
        "", "对于优势科目%@，建议继续保持目前的学习方法，保持日常的知识积累与练习。",
        "对于劣势科目%@，需要你帮他找出问题原因，有的放矢，相信他能通过努力练习提升该科目的分数，提升整体成绩。",
        "你的孩子各科成绩比较平均，没有特别突出或者落后的科目。对你来说，需要帮他找出各科目的问题原因和提分突破点，"
        "各个击破提升他的整体成绩。希望Quillmark单科分析报告能帮到你和孩子。"};
    const Sentences lowAdvice{"你的孩子成绩提升空间较大，", "%@相对表现较好，保持日常的知识积累与练习，继续进步。",
                              "对于劣势科目%@，需要他夯实基础，建议从简单的知识点着手。",
                              "你的孩子成绩提升空间较大，需要你帮助他夯实基础，建议从简单的知识点着手。"
                              "希望Quillmark单科分析报告能帮到你和孩子。"};

    // 语文 is 5 ahead of its band and 英语 5 behind; 数学 has no band average and so is neither.
    const QList<double> aheadOnly{125, 130, 100};
    // The band averages are 120 for 语文 and 100 for 英语, and a gap of 5 marks is the edge: 125 is
    // ahead and 95 is behind, while 124.9 and 95.1 in the last list are neither.
    const QList<double> behindOnly{120, 80, 95};
    const QList<double> both{125, 80, 95};
    const QList<double> even{124.9, 80, 95.1};
    // The comparison with the band keeps its opener in every case, even in front of the "even"
    // sentence.
    const auto compared = [](const Sentences& band, const QList<double>& scores) {
        const bool ahead = scores[0] - 120 >= 5;
        const bool behind = scores[2] - 100 <= -5;
        return band.opener + (ahead ? named(band.ahead, "语文") : "") + (behind ? named(band.behind, "英语") : "") +
               (ahead || behind ? "" : band.even);
    };
    // The advice differs here: for even subjects it is the "even" sentence alone, with neither
    // opener nor the sentence of hope.
    const auto advised = [](const Sentences& band, const QList<double>& scores) {
        const bool ahead = scores[0] - 120 >= 5;
        const bool behind = scores[2] - 100 <= -5;
        if (!ahead && !behind)
            return band.even;
        return band.opener + (ahead ? named(band.ahead, "语文") : "") + (behind ? named(band.behind, "英语") : "") +
               hope;
    };

    // Holds references, so the sets of sentences must outlive the table that points to them.
    struct Case {
        double total;
        const Sentences& group;
        const Sentences& advice;
    };
    // Each band is tried at or just beside its edges: 0.85 is the lowest top share here, 0.84 and
    // 0.25 are middle, 0.2499 and 0 are low.
    const Case bands[] = {{0.9, top, topAdvice},        {0.85, top, topAdvice},   {0.84, middle, middleAdvice},
                          {0.25, middle, middleAdvice}, {0.2499, low, lowAdvice}, {0, low, lowAdvice}};
    for (const auto& [total, group, advice] : bands) {
        for (const QList<double>& scores : {aheadOnly, behindOnly, both, even}) {
            KWQAAllReportViewModel viewModel;
            viewModel.model.setSchool({});
            viewModel.subjects = {"语文", "数学", "英语"};
            viewModel.subjectsScore = scores;
            viewModel.subjectsGradeDefeatPercent = {total, total, total};
            viewModel.previousGradeDefeatPercent = {0, 0, 0};
            viewModel.totalGradeDefeatPercent = total;
            viewModel.previousTotalGradeDefeatPercent = 0.5;
            // The band's averages come as one comma-separated string in the order of the subjects.
            // The 0 for 数学 means that there is no average, so its 130 in the first list is not
            // taken for a lead of 130.
            viewModel.model.sameGroupScoreStr = "120,0,100";
            // A marker for text that is already there. It has to survive at the front, which shows
            // that the advice is appended.
            viewModel.model.examJudge = "开头";
            AllReportJudges::subjectsCompareMeAndGroup(viewModel);

            // The previous total share is 0.5, so 0.9, 0.85 and 0.84 count as a rise and the other
            // three totals do not.
            const QString closing = total > 0.5 ? closingWithProgress : closingWithout;
            EXPECT_EQ(viewModel.model.subjectsCompareGroupJudge, compared(group, scores))
                << total << " " << PrintToString(scores);
            EXPECT_EQ(viewModel.model.examJudge, "开头" + advised(advice, scores) + closing)
                << total << " " << PrintToString(scores);
        }
    }
}

// The low band's advice begins at 0. With -0.2 just the closing is appended, although the
// comparison with the band still uses the low band's wording and names 语文, which is 10 marks
// behind at 90 against 100.
TEST(ExamAdviceText, AddsNoAdviceBelowAShareOfZero)
{
    KWQAAllReportViewModel viewModel;
    viewModel.model.setSchool({});
    viewModel.subjects = {"语文"};
    viewModel.subjectsScore = {90};
    viewModel.subjectsGradeDefeatPercent = {-0.2};
    viewModel.previousGradeDefeatPercent = {0};
    viewModel.totalGradeDefeatPercent = -0.2;
    viewModel.model.sameGroupScoreStr = "100";
    viewModel.model.examJudge = "开头";
    AllReportJudges::subjectsCompareMeAndGroup(viewModel);

    EXPECT_EQ(viewModel.model.examJudge, "开头" + closingWithout);
    EXPECT_EQ(viewModel.model.subjectsCompareGroupJudge,
              "你的孩子基础不太好，成绩亟待提高。他的劣势科目语文，需要你帮助夯实基础，建议从简单的知识点着手，"
              "只要努力一定有收获，希望Quillmark单科分析报告能帮到你和孩子。");
}

// Fills the same report twice, once with the grade rank hidden and once shown. The second half
// proves that the sentences missing from the first would have been there, so their absence is due
// to the setting and not to the data.
TEST(ExamAdviceText, LeavesOutEverySentenceThatAHiddenFigureChooses)
{
    KWSchoolConfigModel hidesGradeRank;
    hidesGradeRank.isShowGradeRank = false;
    KWSchoolConfigModel hidesClassAverage;
    hidesClassAverage.isShowClassAvg = false;
    const QString classLine =
        "本次考试你的孩子击败了班级中81.8%的小伙伴，不过要知道更客观的水平，来看看年级中的情况吧：";
    const QString band = "从分布上来看，本次考试你的孩子处于420-439分数段，年级中共有24名小伙伴与他同属该分数段。";
    // A rise in the grade, a top standing, places to gain and a subject ahead of its band would each say so.
    const QByteArray deepReport =
        R"({"grade": [0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,25], "canRaise": 12, "sameLevel": {"语文": 100}})";
    KWExamModel top = exam(0.9);
    // 110 marks against the 100 of "sameLevel" put 语文 ahead of its band, and its share of 0.96 is
    // above the total's 0.9.
    top.subjectScoreModels = {subject("语文", 110, 0.96)};

    KWQAAllReportViewModel hidden = databaseStep(top, exam(0.5), hidesGradeRank);
    hidden.setUpNetworkContent(json(deepReport));
    // The band's sentence stays, but the 12 places to gain give way to the line about the basics.
    // That line ends in a line break, so the closing loses its own first character.
    EXPECT_EQ(hidden.model.examJudge,
              "你的孩子成绩为434.5，" + classLine + band + "帮助他夯实基础，快速提升成绩！\n" + closingWithout.mid(1));
    EXPECT_EQ(hidden.model.subjectsCompareGroupJudge, "年级排名 已隐藏");
    EXPECT_EQ(hidden.model.subjectsCompareMeJudge, "");

    // With both ranks hidden the score's sentence ends at the score.
    KWSchoolConfigModel hidesRanks = hidesGradeRank;
    hidesRanks.isShowClassRank = false;
    // The sentence closes with a full stop here, where the other cases have a comma, since no
    // comparison follows.
    EXPECT_EQ(databaseStep(top, exam(0.5), hidesRanks).model.examJudge, "你的孩子成绩为434.5。");

    // Where the school shows the grade rank, each of them is there.
    KWQAAllReportViewModel shown = databaseStep(top, exam(0.5));
    shown.setUpNetworkContent(json(deepReport));
    EXPECT_EQ(shown.model.examJudge,
              "你的孩子成绩为434.5，和上次考试相比，有了明显进步，鼓励他继续保持哦！\n" + classLine +
                  "成绩突出！你的孩子是年级中人人羡慕的学霸。" + band + "努力将总分提升20分，就可以再提升12名喔！\n" +
                  "你的孩子整体成绩非常优秀，相对同分数段的学生来说，他的语文更突出，建议继续保持目前的学习方法，"
                  "保持日常的知识积累与练习。" +
                  hope + closingWithProgress);

    // The class average decides between the first two sentences under the subject table.
    KWExamModel marked = exam(0.5);
    // 语文 and 数学 each earn a sentence of their own that does not depend on the class average, so
    // hiding the average leaves these two in place.
    marked.subjectScoreModels = {subject("语文", 140), subject("数学", 50)};
    EXPECT_EQ(databaseStep(marked, {}, hidesClassAverage).subjectScoreInfoJudge,
              "语文科目分数太高了，你的孩子正被万众仰慕！\n数学科目没有及格，一！定！要！引起重视。");
    // Without such subjects nothing is left to say, and the text is empty. The next check shows
    // the same exam with the average visible: 434.5 is above 400 and gets its praise.
    EXPECT_EQ(databaseStep(exam(0.5), {}, hidesClassAverage).subjectScoreInfoJudge, "");
    EXPECT_EQ(databaseStep(exam(0.5), {}).subjectScoreInfoJudge,
              "你的孩子考试成绩超过了班级平均水平，拉高了班级平均分，值得鼓励！");
}
