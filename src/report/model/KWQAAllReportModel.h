#pragma once

#include "score/model/KWSchoolConfigModel.h"

/// The part of a whole-exam report that comes from the service, kept for when the service cannot be reached.
struct KWQAAllReportModel : KWModel<KWQAAllReportModel> {
    /// The grade is counted in bands of this many points of the total.
    static constexpr int bandWidth = 20;

    QString examId;
    std::optional<double> gradeMaxScore;
    std::optional<double> classMaxScore;
    /// What the school lets parents see.
    bool isShowClassAvg = false;
    bool isShowClassRank = false;
    bool isShowGradeAvg = false;
    bool isShowGradeRank = false;
    /// The band of the child's total.
    int groupIndex = 0;
    /// The places in the grade that 20 more points would gain; -1 when the service has no such figure.
    qint64 moveUpForTwentyScore = -1;
    /// The head count of each band, joined by ",".
    QString groupsStudentNumStr;
    /// For each subject, the average score of the child's band, joined by ",".
    QString sameGroupScoreStr;
    QString subjectsCompareGroupJudge;
    QString subjectsCompareMeJudge;
    QString totalScoreLevel;
    /// The conclusion, one point to a line.
    QString examJudge;

    KW_FIELDS(examId, gradeMaxScore, classMaxScore, isShowClassAvg, isShowClassRank, isShowGradeAvg, isShowGradeRank,
              groupIndex, moveUpForTwentyScore, groupsStudentNumStr, sameGroupScoreStr, subjectsCompareGroupJudge,
              subjectsCompareMeJudge, totalScoreLevel, examJudge)

    /// An absent text has no items; an empty one has one.
    QStringList sameGroupScore() const { return items(sameGroupScoreStr); }
    QStringList groupsStudentNum() const { return items(groupsStudentNumStr); }

    KWSchoolConfigModel school() const
    {
        KWSchoolConfigModel school;
        school.isShowClassAvg = isShowClassAvg;
        school.isShowClassRank = isShowClassRank;
        school.isShowGradeAvg = isShowGradeAvg;
        school.isShowGradeRank = isShowGradeRank;
        return school;
    }
    void setSchool(const KWSchoolConfigModel& school)
    {
        isShowClassAvg = school.isShowClassAvg;
        isShowClassRank = school.isShowClassRank;
        isShowGradeAvg = school.isShowGradeAvg;
        isShowGradeRank = school.isShowGradeRank;
    }

private:
    static QStringList items(const QString& joined) { return joined.isNull() ? QStringList() : joined.split(','); }
};
