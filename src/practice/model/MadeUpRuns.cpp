/*
 * Puts together sample runs from fixed groups of problems, for either type of run. Both functions
 * build on runWith, and forReport then adds analyses by position, which works because runWith has
 * already set the problems.
 */
#include "practice/model/MadeUpRuns.h"

#include "platform/Clock.h"
#include "practice/model/KWPracticeService.h"

namespace madeUpRun {
namespace {

KWPracticeViewModel runWith(PracticeType type, bool namesTypes, std::optional<qint64> deadline)
{
    // Count, knowledge point, difficulty and type name: 5 + 3 + 2 + 5 = 15 problems.
    const std::tuple<int, const char*, int, const char*> groups[] = {
        {5, "有理数", 3, "单选题"}, {3, "无理数", 2, "主观题"}, {2, "微积分", 5, "多选题"}, {5, "复数", 4, "单选题"}};
    ProblemList problems;
    for (const auto& [count, knowledge, difficulty, typeName] : groups)
        problems += ProblemList(
            count, {.knowledgeName = knowledge, .difficulty = difficulty, .type = namesTypes ? typeName : ""});

    KWPracticeViewModel run(type);
    run.setProblemArr(KWPracticeService::getPracticeProblemViewModelsWithProblemModels(problems));
    // Both records are filled whatever the type, so either kind of screen finds its texts.
    run.setTutorModel(
        {.subject = "高数", .content = "跟着方明老师练，提分看得见", .teacherName = "方明", .deadline = deadline});
    run.setFocusPracticeModel({.subject = "高数", .content = "哪里薄弱练哪里，每天进步一点点"});
    return run;
}

} // namespace

KWPracticeViewModel forPreview(PracticeType type)
{
    return runWith(type, true, {});
}

KWPracticeViewModel forReport(PracticeType type)
{
    AnalysisList analyses;
    // Again 3 + 8 + 2 + 2 = 15, one analysis for each problem: indexes 0 to 2 get 0, 3 to 10 get
    // 1, 11 and 12 get 0.5, and the last two get 1.
    for (const auto& [count, score] : {std::pair{3, 0.0}, {8, 1.0}, {2, 0.5}, {2, 1.0}})
        analyses += AnalysisList(count, {.score = score});
    KWPracticeViewModel run = runWith(type, false, Clock::current().now().toSecsSinceEpoch());
    run.setAnalysisArr(analyses);
    return run;
}

} // namespace madeUpRun
