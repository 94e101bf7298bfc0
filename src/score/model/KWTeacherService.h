#pragma once

#include "net/KWCallback.h"
#include "score/model/KWTeacherComment.h"
#include "score/model/KWTeacherInfo.h"

/// The child's teachers and their comments. With an empty id a call fails at once and sends nothing.
namespace KWTeacherService {

/// Hands over one record, or none when the reply holds no teacher.
void getTeacherInfoWithTeacherId(const QString& teacherId, KWSuccess<QList<KWTeacherInfo>> success, KWFailure failure);
/// An exam without comments is a success with an empty list.
void getExamCommentsWithExamId(const QString& examId, KWSuccess<QList<KWTeacherComment>> success, KWFailure failure);
void thankWithExamId(const QString& examId, const QString& commentId, KWSuccess<> success, KWFailure failure);

} // namespace KWTeacherService
