#pragma once

#include "net/KWCallback.h"
#include "score/model/KWExamModel.h"
#include "score/model/KWOtherClassIndexModel.h"
#include "score/model/KWScoreSimulation.h"

using ExamList = QList<KWExamModel>;

/// The current child's exams: `get…` asks the service, `fetch…` reads what is stored.
namespace KWScoreRankService {

// Downloads. Each replaces the stored exams and their subjects, and stores the school's choice of figures before it
// calls back.

/// Hands over the exams, oldest first and without subjects, and whether the newest differs from its stored row. A
/// reply whose "data" is no list replaces nothing, and the exams handed over are the stored ones.
void getExamInfosSyncWithSuccess(KWSuccess<ExamList, bool> success, KWFailure failure);
/// Also brings the signatures up to date. When only that fails, `failure` runs although the new exams are stored.
void getExamInfosAsyncWithSuccess(KWSuccess<> success, KWFailure failure);
/// The same, for a caller that has to tell the two failures apart.
void getExamInfosAsyncWithSuccess(KWSuccess<> success, KWFailure downloadFailure, KWFailure signatureFailure);
/// A download that nobody waits for. It removes the stored exams when the service has none for this child.
void refreshStoredExams();
/// With their subjects.
bool removeStoredExams();

// Signatures. Several ids are joined with ",".

/// Stores the exams' statuses.
void getSignWithExamIds(const QString& examIds, KWSuccess<> success, KWFailure failure);
/// `success` is given the ids back.
void signWithExamIds(const QString& examIds, KWSuccess<QString> success, KWFailure failure);

// Questions about one exam

/// Stores where the score would rank in each class of the grade, in place of those rows of any exam.
void getRankOtherClassWithExamId(const QString& examId, double score, KWSuccess<> success, KWFailure failure);
/// With `type` 1, `value` is a score.
void getScoreSimulationWithExamId(const QString& examId, const QString& paperId, qint64 value, int type,
                                  const QString& className, KWSuccess<KWScoreSimulation> success, KWFailure failure);
/// Stores each subject's `visible`. A reply without exams gives no callback.
void getSubjectsVisibleStateWithExamId(const QString& examId, KWSuccess<> success, KWFailure failure);

// What is stored

/// Oldest first, without subjects.
ExamList fetchTotalScoreInfos();
/// The last of `fetchTotalScoreInfos`.
std::optional<KWExamModel> fetchNewestExam();
/// Newest first, with subjects.
ExamList fetchAllExamInfo();
/// With its subjects and its rank changes.
std::optional<KWExamModel> fetchExamInfoWithExamId(const QString& examId);
/// Also compares each subject with the previous exam's.
std::optional<KWExamModel> fetchExamAnalyticInfoWithExamId(const QString& examId);
QList<KWOtherClassIndexModel> fetchRankOtherClassWithExamId(const QString& examId);
/// How often each medal was won, the best first, under "scoreMedal", "scoreProgressMedal", "subjectScoreMedal" and
/// "subjectProgressMedal".
QMap<QString, QStringList> fetchAllMedal();

} // namespace KWScoreRankService
