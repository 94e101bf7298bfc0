#pragma once

#include "practice/model/KWPracticeProblemObjModel.h"

/// One problem of a run.
struct KWPracticeProblemModel : KWRecord<KWPracticeProblemModel> {
    QString knowledgeId;
    QString knowledgeName;
    QString problemId;
    /// From 1, the easiest, to 5.
    std::optional<int> difficulty;
    /// The child's mastery of the knowledge point before and after the run, in half stars.
    std::optional<float> levelBefore;
    std::optional<float> levelAfter;
    /// "单选题", "解答题", …
    QString type;
    KWPracticeProblemObjModel problemObj;

    KW_FIELDS(knowledgeId, knowledgeName, problemId, difficulty, levelBefore, levelAfter, type, problemObj)

    static KWKeyMap modelCustomPropertyMapper() { return {{"problemId", "questionId"}, {"problemObj", "questionObj"}}; }
};

using ProblemList = QList<KWPracticeProblemModel>;
