/*
 * Checks how a practice run is displayed, marked and summed up. Problems become view models, go
 * into a run together with their analyses by position, and the run then derives results, points
 * and figures from them. Marking is not only a reading: asking for results or points also changes
 * the scores in the answer text, until analyses are set again. The order of calls therefore
 * matters in these tests.
 */
#include "practice/RunBuilder.h"
#include "support/Testing.h"

using testing::ElementsAre;
using testing::HasSubstr;
using enum ProblemResult;

namespace {

// Takes the service's own conversion from a problem to what is displayed, for a list of one.
KWPracticeProblemViewModel displayed(const KWPracticeProblemModel& problem)
{
    return KWPracticeService::getPracticeProblemViewModelsWithProblemModels({problem}).first();
}

} // namespace

TEST(ProblemDisplay, TypeAndStemFollowFromTheBlocks)
{
    using enum ProblemType;
    // The names of the blocks decide the type. One block adds its own stem to the main one,
    // several choices show the main stem alone, and a mixture lists the stem of each block.
    // True-or-false counts as subjective, and so does a problem without blocks.
    const std::tuple<QStringList, ProblemType, QString> cases[] = {
        {{"单项选择题"}, SingleChoice, "题干\n小题1"},
        {{"双项选择题"}, MultipleChoice, "题干\n小题1"},
        {{"判断题"}, Subjective, "题干\n小题1"},
        {{"单选题", "多选题"}, SeveralChoices, "题干"},
        {{"单选题", "解答题"}, Subjective, "题干\n小题1\n小题2"},
        {{}, Subjective, "题干"},
    };
    for (const auto& [names, type, stem] : cases) {
        const KWPracticeProblemViewModel problem = displayed(problemOf({.types = names}));
        EXPECT_EQ(problem.type, type) << names.join(' ').toStdString();
        EXPECT_EQ(plainText(problem.stem), stem);
        EXPECT_EQ(problem.subOptions.size(), names.size());
    }
}

TEST(ProblemDisplay, ReadsTheServicesFormAndLabelsOptionsInNumericOrder)
{
    const KWPracticeProblemViewModel problem = displayed(KWPracticeProblemModel::fromJson(json(R"({
        "questionId": 17, "difficulty": "4", "questionObj": {"blocks": {"types": ["单选题"], "stems": [{
            "stem": [{"t": "text", "v": "如图"}, {"t": "image", "v": "http://x/1.png", "w": 30, "h": 20}],
            "options": {"10": [{"t": "text", "v": "十"}], "9": [], "B": [{"t": "text", "v": "乙"}], "A": []}}]}}})")));

    // The service sent the id as a number and the difficulty as text; each is read as the type
    // that the model has.
    EXPECT_EQ(problem.problemModel.problemId, "17");
    EXPECT_EQ(problem.difficultDegree, 4);
    // An image takes one place in the plain text, the object replacement character, and keeps its
    // size in the stem.
    EXPECT_EQ(plainText(problem.stem), "如图\uFFFC");
    EXPECT_EQ(problem.stem[1].width, 30);
    QStringList options;
    std::ranges::transform(problem.options, std::back_inserter(options), plainText);
    // As text, "10" would come before "9"; numbers are compared by value and stand before letters.
    // An option without content keeps its label.
    EXPECT_THAT(options, ElementsAre(" 9: ", " 10: 十", " A: ", " B: 乙"));
}

TEST(Marking, ChoicesAreMarkedHereAndEverythingElseByTheService)
{
    const QStringList multiple{"多选题"};
    // With a known right answer to one choice, the service's score is ignored: B against A is
    // wrong even with a score of 1. Without one, the score decides, as it does for subjective
    // problems and several choices. An unanswered problem is wrong whatever its score. In a
    // multiple choice only the set of letters counts, so "CA" matches A and C.
    const std::tuple<const char*, Case, ProblemResult> cases[] = {
        {"only choices count", {.right = {"A"}, .chosen = {"A"}, .written = "B"}, Right},
        {"overrides the service", {.right = {"A"}, .chosen = {"B"}, .score = 1}, Wrong},
        {"case matters", {.right = {"A"}, .chosen = {"a"}}, Wrong},
        {"nothing chosen", {.right = {"A"}, .score = 1}, Wrong},
        {"another order", {multiple, {"A", "C"}, {"C", "A"}}, Right},
        {"right answer in one entry", {multiple, {"AC"}, {"A", "C"}}, Right},
        {"choice in one entry", {multiple, {"A", "C"}, {"CA"}}, Right},
        {"a letter missing", {multiple, {"A", "C"}, {"A"}, 0.5}, Wrong},
        {"a letter too many", {multiple, {"A", "C"}, {"A", "C", "D"}}, Wrong},
        {"order counts in a single choice", {.right = {"AC"}, .chosen = {"C", "A"}}, Wrong},
        {"no right answer, none given", {.score = 1}, Wrong},
        {"no right answer, the service decides", {.chosen = {"B"}, .score = 1}, Right},
        {"subjective", halfRightAnswer, HalfRight},
        {"subjective and unanswered", {.types = {"解答题"}, .score = 1}, Wrong},
        {"several choices", {{"单选题", "单选题"}, {"A"}, {"B", "C"}, 0.5}, HalfRight},
    };
    for (const auto& [name, given, result] : cases)
        EXPECT_THAT(runOf({given}).problemResultArr(), ElementsAre(result)) << name;
    EXPECT_FALSE(runOf({Case{}}).isRightAnswerWithIndex(0));
}

TEST(Marking, PointsRiseFromTheEleventhProblem)
{
    QList<Case> cases(12, rightChoice);
    cases[1] = wrongChoice;
    // Half right on both sides of the step: index 9 is the tenth problem and index 10 the
    // eleventh.
    cases[9] = cases[10] = halfRightAnswer;
    const KWPracticeViewModel run = runOf(cases);

    // A right answer earns 6 points up to the tenth problem and 8 from the eleventh, so half right
    // earns 3 and then 4. Half right still counts among the wrong problems.
    EXPECT_THAT(run.problemScoreArr(), ElementsAre(6, 0, 6, 6, 6, 6, 6, 6, 6, 3, 4, 8));
    EXPECT_THAT(run.wrongItemIndexArr(), ElementsAre(1, 9, 10));
}

TEST(Marking, AnalysesGoByPositionAndSurplusOnesAreIgnored)
{
    KWPracticeViewModel run(PracticeType::SelfPractice);
    run.setProblemArr({displayed(problemOf({})), displayed(problemOf({}))});
    // One analysis for two problems: the second has none and counts as wrong.
    run.setAnalysisArr({analysisOf(rightChoice)});
    EXPECT_THAT(run.problemResultArr(), ElementsAre(Right, Wrong));

    // The third analysis has no problem to go with, so its knowledge point must not turn up in the
    // figures.
    run.setAnalysisArr({analysisOf(wrongChoice), analysisOf(rightChoice), analysisOf({.knowledge = "多余"})});
    EXPECT_THAT(run.problemResultArr(), ElementsAre(Wrong, Right));
    EXPECT_FALSE(run.levelAfterDict().contains("多余"));
}

TEST(RunFigures, CountByDifficultyAndKnowledgePoint)
{
    const KWPracticeViewModel run = runOf({
        {.right = {"A"}, .chosen = {"A"}, .difficulty = 1, .knowledge = "数列", .levelBefore = 6, .levelAfter = 7},
        {.difficulty = 1, .knowledge = "向量", .levelBefore = 5, .levelAfter = 5},
        {.difficulty = 5, .knowledge = "数列", .levelBefore = 2, .levelAfter = 1},
        {.right = {"A"}, .chosen = {"A"}, .difficulty = 6, .knowledge = "", .levelAfter = 9},
        {.difficulty = 0, .knowledge = "复数", .levelBefore = 1, .levelAfter = 2},
    });

    // Places stand for difficulties 1 to 5. The values 6 and 0 fit none, so three of the five
    // problems are counted, and the right answer at difficulty 6 is missing below as well.
    EXPECT_THAT(run.difficultDegreeArr(), ElementsAre(2, 0, 0, 0, 1));
    EXPECT_THAT(run.difficultDegreeRightArr(), ElementsAre(1, 0, 0, 0, 0));
    // Knowledge points come in the order of their first problem, and an empty name is left out. A
    // difficulty out of range does not keep its knowledge point out.
    EXPECT_THAT(run.knowledgeNameArr(), ElementsAre("数列", "向量", "复数"));
    EXPECT_EQ(run.knowledgePointDict(), (QHash<QString, int>{{"数列", 2}, {"向量", 1}, {"复数", 1}}));
    // Levels are halved: 6 gives 3, 5 gives 2.5 and 1 gives 0.5. The later problem on the first
    // point, with level 2, does not replace its 3.
    EXPECT_EQ(run.levelBeforeDict(), (MasteryLevels{{"数列", 3}, {"向量", 2.5}, {"复数", 0.5}}));
    // Names the points whose level rose, from 6 to 7 and from 1 to 2; the one that stayed at 5 is
    // not among them.
    EXPECT_THAT(run.resultContent().toStdString(), HasSubstr("你的孩子对数列、复数的掌握有所提升"));
    EXPECT_THAT(runOf({rightChoice}).resultContent().toStdString(), HasSubstr("并没有取得理想的效果"));
}

TEST(RunFigures, PreviewAndReportSplitARunByDifferentRules)
{
    KWPracticeProblemModel namedAChoice = problemOf({.types = {"解答题"}});
    // The problem's own type now says choice while its only block is a subjective one, which is
    // where the two rules part.
    namedAChoice.type = "选择题";
    KWPracticeViewModel run(PracticeType::SelfPractice);
    run.setProblemArr({displayed(namedAChoice), displayed(problemOf({.types = {"单选题", "单选题"}}))});

    // The count takes the first problem as a choice by its named type; the two index lists below
    // go by the blocks and put it with the subjective ones.
    EXPECT_EQ(run.selectNumber(), 2);
    EXPECT_THAT(run.selectIndexArr(), ElementsAre(1));
    EXPECT_THAT(run.subjectiveIndexArr(), ElementsAre(0));
}

TEST(Marking, TheAnswerTextHoldsTheAnalysesScoresUntilTheRunIsMarked)
{
    const auto scores = [](const KWPracticeViewModel& run) {
        QList<double> values;
        // A missing score reads as -1, so it cannot pass for an earned 0.
        for (const Json& answer : json(run.answerString().toUtf8()).items())
            values.append(answer["score"].number().value_or(-1));
        return values;
    };
    // In the first two cases the service's score contradicts the choice, so the text shows which
    // of the two it holds: 0 and 1 before marking, 1 and 0 after.
    const QList<Case> cases{{.right = {"A"}, .chosen = {"A"}, .score = 0},
                            {.right = {"B"}, .chosen = {"C"}, .score = 1},
                            halfRightAnswer,
                            {.types = {"解答题"}, .score = 1}};
    // Each of these marks the run as a side effect, even on a const run; the returned value is of
    // no interest here.
    const std::pair<const char*, std::function<void(const KWPracticeViewModel&)>> markings[] = {
        {"results", [](const KWPracticeViewModel& run) { std::ignore = run.problemResultArr(); }},
        {"points", [](const KWPracticeViewModel& run) { std::ignore = run.problemScoreArr(); }},
        {"wrong problems", [](const KWPracticeViewModel& run) { std::ignore = run.wrongItemIndexArr(); }},
        {"right by difficulty", [](const KWPracticeViewModel& run) { std::ignore = run.difficultDegreeRightArr(); }},
    };
    for (const auto& [name, mark] : markings) {
        // A new run for each way of marking, since a run that was marked stays so.
        KWPracticeViewModel run = runOf(cases);
        // An answer without items has earned nothing, whatever its analysis says.
        EXPECT_THAT(scores(run), ElementsAre(0, 1, 0.5, 0)) << name;
        // Reading the answer text must not itself mark the run.
        EXPECT_THAT(scores(run), ElementsAre(0, 1, 0.5, 0)) << name << ", read again";
        EXPECT_THAT(run.answerArr()[1].score, 1) << name;
        mark(run);
        EXPECT_THAT(scores(run), ElementsAre(1, 0, 0.5, 0)) << name;
        // Setting the analyses, even the same ones, undoes the marking and brings their scores
        // back.
        run.setAnalysisArr(run.analysisArr());
        EXPECT_THAT(scores(run), ElementsAre(0, 1, 0.5, 0)) << name << ", analyses given again";
    }
}

TEST(RunFigures, DatesAndAnswerText)
{
    // Midnight in local time, so the expected dates hold in any time zone. One millisecond earlier
    // is still the day before, and 999 later is the same day.
    const qint64 midnight = QDate(2026, 3, 8).startOfDay().toMSecsSinceEpoch();
    KWPracticeProblemModel problem = problemOf({});
    // Text in the model, but a plain number in the answer text below.
    problem.problemId = "42";
    KWPracticeViewModel run(PracticeType::Tutoring);
    run.setTutorModel({.tutorId = "t7", .time = midnight - 1, .deadline = midnight + 999});
    run.setProblemArr({displayed(problem)});
    run.setAnalysisArr({analysisOf(rightChoice)});

    EXPECT_EQ(run.beginTime(), "2026-03-07");
    EXPECT_EQ(run.deadlineString(), "截止时间：2026-03-08");
    EXPECT_EQ(run.answerArr()[0].practiceId, "t7");
    // Not marked yet: the analysis's score.
    EXPECT_EQ(json(run.answerString().toUtf8()), json(R"([{"startTime": 0, "duration": 0, "score": 0, "id": 42,
                                                           "answers": [{"type": "choice", "value": "A"}]}])"));
    // A deadline of 0 counts as no date and gives the message for bad data, not a day in 1970.
    run.setTutorModel({.deadline = 0});
    EXPECT_EQ(run.deadlineString(), "数据异常");
}

TEST(SampleRun, ShowsEveryTypeResultAndDifficulty)
{
    const KWPracticeViewModel run = KWPracticeService::getExampleViewModel(PracticeType::Tutoring);

    EXPECT_EQ(run.subjectName(), "数学");
    ASSERT_EQ(run.analysisArr().size(), 15);
    // None of the five difficulties may be empty.
    EXPECT_THAT(run.difficultDegreeArr(), testing::Each(testing::Gt(0)));
    EXPECT_THAT(run.problemResultArr(), testing::IsSupersetOf({Right, HalfRight, Wrong}));
    QList<ProblemType> types;
    // By now problemResultArr has marked the run, so the answers are compared with their analyses
    // in that state.
    for (int index = 0; index < 15; ++index) {
        types.append(run.problemArr()[index].type);
        EXPECT_EQ(run.answerArr()[index].score, run.analysisArr()[index].score) << index;
    }
    using enum ProblemType;
    EXPECT_THAT(types, testing::IsSupersetOf({SingleChoice, MultipleChoice, Subjective}));
}
