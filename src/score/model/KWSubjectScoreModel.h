#pragma once

#include "app/db/KWModel.h"

/// The child's result in one subject of one exam.
struct KWSubjectScoreModel : KWModel<KWSubjectScoreModel> {
    QString examId;
    /// The name, which also matches a subject across exams.
    QString subject;
    QString time;
    /// Full marks.
    std::optional<double> score;
    /// The child's score.
    std::optional<double> realScore;
    std::optional<double> classAvg;
    std::optional<double> gradeAvg;
    std::optional<double> classRank;
    std::optional<double> gradeRank;
    /// The rank divided by the group's size.
    std::optional<float> classRankPersent;
    std::optional<float> gradeRankPersent;
    /// The score minus the average.
    std::optional<float> compareClassAvg;
    std::optional<float> compareGradeAvg;
    /// Against the same subject of the previous exam; only `fetchExamAnalyticInfoWithExamId` sets these two.
    QString comparePreviousScore;
    qint64 classRankChange = 0;
    /// 0 for none, else from 1 (the best) to 4 and to 3.
    qint64 scoreMedal = 0;
    qint64 progressMedal = 0;
    /// Whether the subject's analysis may be shown.
    qint64 visible = 0;
    QString paperId;
    std::optional<double> classMaxScore;
    std::optional<double> gradeMaxScore;
    /// The share of the others that the child is ahead of, from 0 to 1.
    std::optional<double> classDefeatPercent;
    std::optional<double> gradeDefeatPercent;
    std::optional<double> classNum;
    std::optional<double> gradeNum;

    KW_FIELDS(examId, subject, time, score, realScore, classAvg, gradeAvg, classRank, gradeRank, classRankPersent,
              gradeRankPersent, compareClassAvg, compareGradeAvg, comparePreviousScore, classRankChange, scoreMedal,
              progressMedal, visible, paperId, classMaxScore, gradeMaxScore, classDefeatPercent, gradeDefeatPercent,
              classNum, gradeNum)

    static QByteArrayList indexes()
    {
        return {"create index if not exists subjectExamIdIndex on KWSubjectScoreModel (examId)"};
    }
};
