#pragma once

#include "report/model/ExamProgress.h"
#include "report/model/KWQAAllReportModel.h"

/// All that the report of a whole exam shows. It is filled in two steps: from the stored scores, and then from the
/// service's deep report.
struct KWQAAllReportViewModel : ExamProgress {
    /// A row of the subject table. The last four texts carry their captions: "班级排名3".
    struct SubjectInfo {
        QString subject;
        QString score;
        QString classAvg;
        QString classRank;
        QString gradeAvg;
        QString gradeRank;
    };

    static KWQAAllReportViewModel viewModelWithExamId(const QString& examId);

    /// Needs the two exams, with their subjects. Starts a new `model`, which says only what the school lets it.
    void setUpDataBaseContent(const KWSchoolConfigModel& school = KWSchoolConfigModel::current());
    /// Completes `model` from the deep report's "data".
    void setUpNetworkContent(const Json& deepReport);
    /// Completes `model` from the figures of a deep report stored before, whatever the school let its texts say then.
    void setUpStoredContent(const KWQAAllReportModel& stored);

    KWExamModel examModel;
    std::optional<KWExamModel> previousExamModel;
    QString examId;
    std::optional<double> examTotalScore;
    QString name;
    /// The total, and then each subject.
    QList<SubjectInfo> subjectsInfo;
    /// For each of `subjects`.
    QList<double> subjectsScore;
    KWQAAllReportModel model;
    QString subjectScoreInfoJudge;
};
