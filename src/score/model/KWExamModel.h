#pragma once

#include "score/model/KWSubjectScoreModel.h"

/// One exam of the child. Exams are stored newest first, so the exam before row n is row n + 1.
struct KWExamModel : KWModel<KWExamModel> {
    /// Stands in `advantageSubject` and `disAdvantageSubject` when no subject stands out.
    static constexpr auto noSubject = "-";

    QString examId;
    QString time;
    /// Named by `KWUtility::getExamTypeString`.
    qint64 type = 0;
    QString currentClassName;
    /// The child's total.
    std::optional<double> realScore;
    std::optional<double> scoreRate;
    /// Full marks.
    std::optional<double> score;
    std::optional<double> classRank;
    /// Places gained since the previous exam. Set when one exam is fetched by its id.
    qint64 classRankChange = 0;
    std::optional<double> classAvg;
    std::optional<double> gradeRank;
    qint64 gradeRankChange = 0;
    std::optional<double> gradeAvg;
    /// The total minus the average.
    std::optional<float> compareClassAvg;
    std::optional<float> compareGradeAvg;
    QString name;
    std::optional<double> classStudentNum;
    std::optional<double> gradeStudentNum;
    /// The grade rank divided by the grade's size.
    std::optional<float> gradeRankPersent;
    /// 0 for none, else from 1 (the best) to 4 and to 3.
    qint64 scoreMedal = 0;
    qint64 progressMedal = 0;
    /// The share of the others that the child is ahead of, from 0 to 1.
    std::optional<double> gradeDefeatPercent;
    std::optional<double> classDefeatPercent;
    QString advantageSubject;
    QString disAdvantageSubject;
    /// 1 once the parent has signed.
    qint64 signStatus = 0;

    KW_FIELDS(examId, time, type, currentClassName, realScore, scoreRate, score, classRank, classRankChange, classAvg,
              gradeRank, gradeRankChange, gradeAvg, compareClassAvg, compareGradeAvg, name, classStudentNum,
              gradeStudentNum, gradeRankPersent, scoreMedal, progressMedal, gradeDefeatPercent, classDefeatPercent,
              advantageSubject, disAdvantageSubject, signStatus)
    KW_KEY(examId)
    /// Each subject is one of "detailList".
    static bool canReadParts(const Json& json) { return KWSubjectScoreModel::canReadPartList(json["detailList"]); }
    /// The same, reading the subjects into `subjectScoreModels` for `fromReply`.
    bool readParts(const Json& json)
    {
        auto subjects = KWSubjectScoreModel::partListFromReply(json["detailList"]);
        if (subjects)
            subjectScoreModels = std::move(*subjects);
        return subjects.has_value();
    }

    /// In the service's order. No column: the fetches of `KWScoreRankService` attach them.
    QList<KWSubjectScoreModel> subjectScoreModels;

    static QByteArrayList indexes()
    {
        return {"create unique index if not exists examIdIndex on KWExamModel (examId)"};
    }

    /// "2026-11-10"
    QString date() const { return time.left(10); }
    bool isSigned() const { return signStatus == 1; }
};
