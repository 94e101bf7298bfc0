#pragma once

#include "score/model/KWExamModel.h"

/// An exam beside the one before it, as the progress block draws it. The figures are shares of the grade that the
/// child beat, from 0 to 1.
struct ExamProgress {
    QStringList subjects;
    /// For each of `subjects`; 0 for one that the previous exam lacks.
    QList<double> previousGradeDefeatPercent;
    QList<double> subjectsGradeDefeatPercent;
    double totalGradeDefeatPercent = 0;
    /// Absent without a previous exam.
    std::optional<double> previousTotalGradeDefeatPercent;
    /// The owner's to compose, from `judgeProgress` or its own welcome for a first exam.
    QString progressJudge;
    /// When the school hides the grade rank, the shares are not shown and the text says so.
    bool isGradeRankHidden = false;

    /// Sets all but the text. Both exams carry their subjects.
    void compareExams(const KWExamModel& exam, const std::optional<KWExamModel>& previousExam);
};

/// How the total has moved, then a line for the subjects that rose and one for those that fell.
QString judgeProgress(const KWExamModel& exam, const KWExamModel& previousExam);
/// What the progress texts say in place of the grade's shares that the school hides.
inline constexpr auto hiddenGradeRankText = "年级排名 已隐藏";
