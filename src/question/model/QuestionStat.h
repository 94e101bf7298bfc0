#pragma once

#include "app/db/KWRecord.h"

/// The child's points on all questions of one type.
struct QuestionTypeScore : KWRecord<QuestionTypeScore> {
    QString questionType;
    /// Full marks.
    float score = 0;
    float realScore = 0;

    KW_FIELDS(questionType, score, realScore)

    /// 0 for a type without full marks.
    float rate() const { return score == 0 ? 0 : realScore / score; }
};

/// Where the child lost points in one paper, and what a parent should make of that.
struct QuestionStat {
    QList<QuestionTypeScore> questionDetails;
    float simpleLostScore = 0;
    float middleLostScore = 0;
    float hardLostScore = 0;
    /// Empty unless the child's result in the paper is stored. Only its hint where the school hides the grade rank.
    QString judge;

    /// From the statistics reply's "data" and the stored result.
    static QuestionStat ofPaper(const QString& paperId, const Json& data);
};
