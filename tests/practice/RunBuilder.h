/*
 * Builds practice runs for the tests from short descriptions. Each Case is turned into a problem
 * and an analysis, and runOf puts both lists into a view model, where they belong together by
 * position. The constants at the end are ready-made cases for the common outcomes.
 */
#pragma once

#include "practice/model/KWPracticeService.h"

/// One problem of a run made up for a test, and how the child did at it.
struct Case {
    /// The type names of its blocks.
    QStringList types{"单选题"};
    // The letters of the right options, which are filed under the first block only, even if there
    // are several types.
    QStringList right;
    QStringList chosen;
    /// What the service says.
    double score = 0;
    // The child's answer in words; if empty, no text answer is added.
    QString written;
    int difficulty = 3;
    QString knowledge = "函数";
    float levelBefore = 4;
    float levelAfter = 4;
};

inline ProblemItems words(const QString& text)
{
    return {KWPracticeProblemItem::text(text)};
}

inline KWPracticeProblemModel problemOf(const Case& given)
{
    // The designators must follow the order in which the members are declared. value(0) gives an
    // empty type if the case has none, where at(0) would be out of range.
    KWPracticeProblemModel problem{.knowledgeName = given.knowledge,
                                   .difficulty = given.difficulty,
                                   .levelBefore = given.levelBefore,
                                   .type = given.types.value(0),
                                   .problemObj = {.mainStem = words("题干"), .blocks = {.types = given.types}}};
    // Every block gets the same four options, even one with a written answer, and a numbered stem
    // that sets it apart, such as 小题1.
    for (qsizetype block = 0; block < given.types.size(); ++block) {
        problem.problemObj.blocks.stems.append(
            {.options = {{"A", words("甲")}, {"B", words("乙")}, {"C", words("丙")}, {"D", words("丁")}},
             .stem = words("小题" + QString::number(block + 1))});
    }
    return problem;
}

inline KWPracticeProblemAnalysisModel analysisOf(const Case& given)
{
    KWPracticeProblemAnalysisModel analysis{
        .knowledgeName = given.knowledge, .levelAfter = given.levelAfter, .score = given.score};
    QList<ProblemItems>& rightAnswers = analysis.problemAnalysisObj.blocks.answers.emplaceBack();
    for (const QString& answer : given.right)
        rightAnswers.append(words(answer));
    // The written answer comes before the choices, and nothing marks which block an answer belongs
    // to.
    if (!given.written.isEmpty())
        analysis.answers.append({.type = "text", .value = given.written});
    for (const QString& choice : given.chosen)
        analysis.answers.append({.type = "choice", .value = choice});
    return analysis;
}

inline KWPracticeViewModel runOf(const QList<Case>& cases, PracticeType type = PracticeType::SelfPractice)
{
    ProblemList problems;
    AnalysisList analyses;
    // Neither record is given a problem id, so both lists have to grow in step.
    for (const Case& given : cases) {
        problems.append(problemOf(given));
        analyses.append(analysisOf(given));
    }
    KWPracticeViewModel run(type);
    run.setFocusPracticeModel({.practiceId = "p1", .subject = "数学"});
    // A tutoring run carries the tutor's record in addition to the practice record.
    if (type == PracticeType::Tutoring)
        run.setTutorModel({.tutorId = "t1", .subject = "数学", .teacherName = "王"});
    run.setProblemArr(KWPracticeService::getPracticeProblemViewModelsWithProblemModels(problems));
    run.setAnalysisArr(analyses);
    return run;
}

// The score stays 0 here, so only the matching letters say that the answer is right.
inline const Case rightChoice{.right = {"A"}, .chosen = {"A"}};
inline const Case wrongChoice{.right = {"B"}, .chosen = {"C"}};
// No right answer is listed, so the score of 0.5 alone says that it is half right.
inline const Case halfRightAnswer{.types = {"解答题"}, .score = 0.5, .written = "x=2"};
