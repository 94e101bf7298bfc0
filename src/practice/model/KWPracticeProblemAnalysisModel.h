#pragma once

#include "practice/model/KWPracticeProblemAnswerItem.h"
#include "practice/model/KWPracticeProblemObjModel.h"

/// The solution of one problem, and how the child did at it. It belongs to the problem at the same place in the run.
struct KWPracticeProblemAnalysisModel : KWRecord<KWPracticeProblemAnalysisModel> {
    QString knowledgeId;
    QString knowledgeName;
    QString problemId;
    std::optional<int> difficulty;
    std::optional<float> levelBefore;
    std::optional<float> levelAfter;
    QString type;
    KWPracticeProblemObjModel problemAnalysisObj;
    /// 1 is right, 0 wrong, and anything else partly right.
    std::optional<double> score;
    AnswerItems answers;

    KW_FIELDS(knowledgeId, knowledgeName, problemId, difficulty, levelBefore, levelAfter, type, problemAnalysisObj,
              score, answers)

    static KWKeyMap modelCustomPropertyMapper()
    {
        return {{"problemId", "questionId"}, {"problemAnalysisObj", "questionAnswerObj"}};
    }
};

using AnalysisList = QList<KWPracticeProblemAnalysisModel>;
