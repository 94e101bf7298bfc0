#pragma once

#include "practice/model/KWPracticeModel.h"
#include "practice/model/RunListViewModel.h"

/// One load of the self-practice list: its runs by day and the subject tiles above them.
struct KWPracticeListViewModel : RunListViewModel {
    KWPracticeListViewModel() = default;
    /// Each subject entry holds a code under "subject".
    KWPracticeListViewModel(const QList<KWPracticeModel>& practices, const QList<Json>& subjectPackages);

    /// With a tile for each subject that the stored scores, the weak points or the runs name, and the tiles' figures.
    static KWPracticeListViewModel withStoredSubjects(const QList<KWPracticeModel>& practices);

    QList<KWPracticeModel> originalPracticeArr;
    QList<QList<KWPracticeModel>> practiceArr;

    // One entry for each tile
    QList<Json> subjectPackageArr;
    QStringList subjectArr;
    /// The buttons' titles.
    QStringList stackViewItemArr;
    /// The numbers of weak points.
    QList<qint64> knowledgeArr;

    /// Of the latest exam.
    QString advantageSubject;
    QString disAdvantageSubject;
};
