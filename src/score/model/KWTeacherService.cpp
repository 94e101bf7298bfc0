/*
 * Asks the service about teachers and their comments on an exam, and sends a parent's thanks.
 * Nothing is stored: replies are turned into records and handed straight to the caller. Ids become
 * parts of the request path, which is why they are checked for being empty before a path is built.
 */
#include "score/model/KWTeacherService.h"

#include "net/KWRequest.h"

namespace KWTeacherService {
namespace {

QString commentsPath(const QString& examId)
{
    return "/v1/exams/" + KWRequest::segment(examId) + "/comments";
}

} // namespace

void getTeacherInfoWithTeacherId(const QString& teacherId, KWSuccess<QList<KWTeacherInfo>> success, KWFailure failure)
{
    if (teacherId.isEmpty())
        return failure({.msg = "teacherId为空"});
    const auto received = [success](const Json& data) {
        // A reply without a teacher object is still a success, with an empty list.
        success(data.isObject() ? QList{KWTeacherInfo::fromJson(data)} : QList<KWTeacherInfo>());
    };
    KWRequest::get("/v1/teachers/" + KWRequest::segment(teacherId), {}, received, failure);
}

void getExamCommentsWithExamId(const QString& examId, KWSuccess<QList<KWTeacherComment>> success, KWFailure failure)
{
    if (examId.isEmpty())
        return failure({.msg = "examId为空"});
    const auto received = [success](const Json& data) { success(KWTeacherComment::listFromJson(data)); };
    const auto failed = [success, failure](const KWNetWorkError& error) {
        // The service reports an exam without comments as an error with this code; other errors
        // are passed on.
        if (error.errorCode == KWReplyCode::noData)
            success({});
        else
            failure(error);
    };
    KWRequest::get(commentsPath(examId), {}, received, failed);
}

void thankWithExamId(const QString& examId, const QString& commentId, KWSuccess<> success, KWFailure failure)
{
    if (examId.isEmpty() || commentId.isEmpty())
        return failure({.msg = "examId, commentId不能为空"});
    KWRequest::post(commentsPath(examId) + '/' + KWRequest::segment(commentId) + "/thank", {}, success, failure);
}

} // namespace KWTeacherService
