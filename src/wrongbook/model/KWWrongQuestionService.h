#pragma once

#include "net/KWCallback.h"
#include "wrongbook/model/KWWQExamInfoModel.h"
#include "wrongbook/model/KWWQQuestionModel.h"
#include "wrongbook/model/KWWQSubjectsModel.h"

/// Keeps the stored wrong-question book in step with the service. A reply without data changes nothing.
namespace KWWrongQuestionService {

/// Replaces the folders and their semesters. A failure with the code for "no data" removes them.
void getSubjectsListSuccess(KWSuccess<> success, KWFailure failure);
/// Replaces one subject's questions.
void getQuestionListWithSubjectName(const QString& subject, KWSuccess<> success, KWFailure failure);
/// The semester with the newest exam first, and within each the service's order.
QList<SemesterQuestions> fetchQuestionListFromDBWithSubject(const QString& subject);

} // namespace KWWrongQuestionService
