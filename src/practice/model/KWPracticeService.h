#pragma once

#include "net/KWCallback.h"
#include "practice/model/KWPracticeViewModel.h"

#include <QVariantMap>

/// The child's weak points, the runs of both kinds with their problems and analyses, and the sample run.
namespace KWPracticeService {

// Weak points

/// Sets the account's weak subjects. A reply with at least one subject also replaces the stored weak points.
void getWeakKnowledgesWithSuccess(KWSuccess<> success, KWFailure failure);
/// The account's weak subjects; until they have arrived for the current child, those of the stored weak points.
QStringList fetchWeakSubjects();

// Tutoring

/// The runs with their phases. They are not stored.
void getTutorListWithSuccess(KWSuccess<QList<KWTutorModel>> success, KWFailure failure);
void getTutorProblemWithTutorId(const QString& tutorId, KWSuccess<ProblemList> success, KWFailure failure);
/// Only with `needAnalysis` do the analyses bring the problems' answers and teaching texts.
void getTutorAnalysisWithTutorId(const QString& tutorId, bool needAnalysis, KWSuccess<AnalysisList> success,
                                 KWFailure failure);
void postTutorAnswerWithTutorId(const QString& tutorId, KWSuccess<> success, KWFailure failure);

// Self practice

/// The runs with their phases. They replace the stored ones; a reply whose "data" is no list replaces none, and the
/// runs handed over are the stored ones.
void getPracticeListWithSuccess(KWSuccess<QList<KWPracticeModel>> success, KWFailure failure);
/// The stored runs, newest first.
QList<KWPracticeModel> fetchPracticeListFromDB();
/// Begins a run in the subject of that name, and stores it.
void startPracticeProblemWithSubject(const QString& subject, KWSuccess<KWPracticeModel, ProblemList> success,
                                     KWFailure failure);
void getPracticeProblemWithPracticeId(const QString& practiceId, KWSuccess<ProblemList> success, KWFailure failure);
void getPracticeAnalysisWithPracticeId(const QString& practiceId, bool needAnalysis, KWSuccess<AnalysisList> success,
                                       KWFailure failure);
/// Sends answers.
void postPracticeAnswerWithPracticeId(const QString& practiceId, const QVariantMap& parameters, KWSuccess<> success,
                                      KWFailure failure);
/// Hands the run in as it stands.
void postPracticeAnswerWithPracticeId(const QString& practiceId, KWSuccess<> success, KWFailure failure);

// Both kinds

/// The `msg` of the failure with which `getReportLostPointWithSubject` says that no stored exam has the subject.
inline constexpr auto noSuchPaper = "自己定义的容错处理";
/// In the newest stored paper whose subject contains the name. Without one it fails at once.
void getReportLostPointWithSubject(const QString& subject, KWSuccess<LostPoints> success, KWFailure failure);
QList<KWPracticeProblemViewModel> getPracticeProblemViewModelsWithProblemModels(const ProblemList& problems);

// The sample run, which ships with the application

ProblemList getExampleProblem();
AnalysisList getExampleAnalysis();
/// Both as a finished run in "数学", ready for its report.
KWPracticeViewModel getExampleViewModel(PracticeType type);

} // namespace KWPracticeService
