#pragma once

#include "report/model/KWQASingleReportDetailModel.h"
#include "report/model/KWQASingleReportModel.h"
#include "report/model/KWQASingleReportStatusModel.h"
#include "score/model/KWSchoolConfigModel.h"

/// All that the report of one subject of one exam shows. It is filled in two steps: from the stored scores, and then
/// from the paper's statistics.
struct KWQASingleReportViewModel {
    /// Full marks, and how they divide, each as a text such as "12.5分".
    struct Points {
        QString total;
        QString get;
        QString lost;

        bool operator==(const Points&) const = default;
    };
    using PointsByType = QList<std::pair<QString, Points>>;

    static KWQASingleReportViewModel viewModelWithPaperId(const QString& paperId, const QString& subjectName);

    /// Needs the two records. The history holds the subject's scores in all exams, oldest first.
    void setUpDataBaseContent(const QList<KWSubjectScoreModel>& historySubjectArr,
                              const KWSchoolConfigModel& school = KWSchoolConfigModel::current());
    /// Follows the school's choice that the first step was given.
    void setUpNetworkContent(const QList<KWQASingleReportDetailModel>& detailsArr,
                             const QList<KWQASingleReportStatusModel>& statusArr);

    bool operator==(const KWQASingleReportViewModel&) const = default;

    KWExamModel examModel;
    KWSubjectScoreModel subjectScoreModel;
    QString paperId;
    QString subject;

    // From the stored scores

    QString name;
    QString realScore;
    QString classMaxScore;
    QString gradeMaxScore;
    QString classAvg;
    QString gradeAvg;
    QString defeatClassRankPersent;
    QString defeatGradeRankPersent;
    qint64 scoreMedal = 0;
    qint64 progressMedal = 0;
    /// The school hides a rank that one of the medals comes of.
    bool isAnyMedalHidden = false;
    /// For each exam, oldest first: the beaten *fraction* of the grade followed by "%", and the date.
    QStringList subjectHistoryCompetence;
    QStringList subjectHistoryTime;
    QString competenceJudge;
    QString scoreAnalysisContrastJudge;
    /// The history is of shares of the grade, which the school hides with the grade rank, and so are the texts that
    /// they choose.
    bool isGradeRankHidden = false;
    /// The choice of figures that the texts were composed under.
    KWSchoolConfigModel school;

    // From the statistics

    /// In the order in which the question types first appear.
    PointsByType questionGetAndLostPointDic;
    Points allQuestionQuestionAndLostPointDic;
    /// The last question comes first, since the chart counts its rows from the bottom. The rates run from 0 to 1.
    QStringList questionNames;
    QList<double> mineScorePercent;
    QList<double> classScorePercent;
    QList<double> gradeScorePercent;
    KWQASingleReportModel model;

private:
    void setUpQuestionTypes(const QList<KWQASingleReportDetailModel>& details);
    void setUpQuestions(const QList<KWQASingleReportStatusModel>& questions);
};
