#pragma once

#include "support/Testing.h"

#include "score/model/KWSubjectScoreModel.h"

/// Matches a text that holds this part.
MATCHER_P(Says, part, "")
{
    return arg.contains(QString(part));
}

MATCHER_P(BeginsWith, part, "")
{
    return arg.startsWith(QString(part));
}

MATCHER_P(ClosesWith, part, "")
{
    return arg.endsWith(QString(part));
}

/// A score in 数学.
inline KWSubjectScoreModel maths(std::optional<double> realScore, double beaten, std::optional<double> fullMarks = 100,
                                 double classAvg = 80)
{
    KWSubjectScoreModel score;
    score.subject = "数学";
    score.realScore = realScore;
    score.score = fullMarks;
    score.gradeDefeatPercent = beaten;
    score.classAvg = classAvg;
    return score;
}

/// The history of 数学 with these beaten shares, oldest first. The papers are called "0", "1", …
inline QList<KWSubjectScoreModel> history(const QList<double>& shares)
{
    QList<KWSubjectScoreModel> scores;
    for (const double share : shares) {
        scores << maths(80, share);
        scores.last().paperId = QString::number(scores.size() - 1);
        scores.last().time = "2026-11-10T09:00:00.000+0800";
    }
    return scores;
}
