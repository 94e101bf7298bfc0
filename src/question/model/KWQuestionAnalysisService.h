#pragma once

#include "net/KWCallback.h"
#include "question/model/KWQAExamInfoModel.h"
#include "question/model/KWQAQuestionModel.h"
#include "question/model/QuestionStat.h"

/// The analysed exams and their papers' questions. A `get…` stores what it is sent before it reports success, and a
/// reply without data changes nothing; a `fetch…` reads what is stored.
namespace KWQuestionAnalysisService {

/// A failure with the code for "no data" removes the stored exams.
void getAnalysisListSuccess(KWSuccess<> success, KWFailure failure);
/// In the reverse of the service's order, each with its subjects.
QList<KWQAExamInfoModel> fetchExamInfosFromDB();

void getQuestionListWithSubject(const QString& subject, const QString& examId, KWSuccess<> success, KWFailure failure);
/// In the paper's order: all questions, or only the wrong ones.
QList<KWQAQuestionModel> fetchQuestionListFromDBWithSubjectName(const QString& subject, const QString& examId,
                                                                bool all);
/// The sums of the child's points and of the full marks; empty when either is unknown.
QList<double> fetchScoreSummaryWithSubjectName(const QString& subject, const QString& examId);

/// Completes a question that has been listed before.
void getQuestionDetailInfoWithPaperId(const QString& paperId, const QString& questionId, KWSuccess<> success,
                                      KWFailure failure);
std::optional<KWQAQuestionModel> fetchQuestionDetailInfoFromDBWithPaperId(const QString& paperId,
                                                                          const QString& questionId);

/// Stores nothing.
void getQuestionStatWithPaperId(const QString& paperId, KWSuccess<QuestionStat> success, KWFailure failure);

} // namespace KWQuestionAnalysisService
