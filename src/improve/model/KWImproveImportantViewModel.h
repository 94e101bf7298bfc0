#pragma once

#include "report/model/ExamProgress.h"
#include "report/model/KWKnowledgePointModel.h"

/// What the key points screen says of the latest exam, of the progress since the one before, and of the weak points.
struct KWImproveImportantViewModel : ExamProgress {
    /// Both exams carry their subjects.
    static KWImproveImportantViewModel viewModelWithExamModel(const std::optional<KWExamModel>& exam,
                                                              const std::optional<KWExamModel>& previousExam);
    /// `points` holds the weak points of each subject.
    void setUpKnowledgeSubjects(const QStringList& weakSubjects, const QList<QList<KWKnowledgePointModel>>& points);

    std::optional<KWExamModel> examModel;
    std::optional<KWExamModel> previousExamModel;
    QString advantageSubject;
    QString disadvantageSubject;
    /// On the child's standing in the grade, or that the school hides it.
    QString improveJudge;

    // One entry for each weak subject
    QStringList knowledgeSubjects;
    QList<QList<KWKnowledgePointModel>> knowledges;
    /// What its points carry in the entrance exam, as a sentence.
    QStringList knowledgeScore;
    /// Its points' names in one text.
    QStringList knowledgeStr;
};
