#pragma once

#include "app/db/KWModel.h"

/// How the child, the class and the grade did on one question of a paper.
struct KWQASingleReportStatusModel : KWModel<KWQASingleReportStatusModel> {
    QString paperId;
    QString questionId;
    QString name;
    QString questionType;
    /// A group's head count, and the sum of its points.
    std::optional<double> classNum;
    std::optional<double> classScore;
    std::optional<double> gradeNum;
    std::optional<double> gradeScore;
    /// Full marks.
    std::optional<double> score;
    std::optional<double> realScore;

    KW_FIELDS(paperId, questionId, name, questionType, classNum, classScore, gradeNum, gradeScore, score, realScore)
};
