/*
 * Builds the requests that open a session or move it to another child, each marked as the
 * account's, since an unmarked request would count as the child's.
 */
#include "net/KWSessionRequest.h"

#include "platform/Digest.h"

VODFirework KWSessionRequest::session(const QString& loginName, const QString& password, bool renews)
{
    VODFirework request(
        sessionPath,
        {{"account", loginName}, {"pass", digest::md5(password)}, {"deviceType", deviceType}, {"roleType", roleType}},
        VODHttpMethod::Post);
    // The tag becomes 5, or 7 with `renews`.
    KWRequestRole::changing(KWSessionChange::Opens, renews).mark(request);
    return request;
}

VODFirework KWSessionRequest::studentToken(const QString& studentId)
{
    VODFirework request(studentTokenPath, {{"studentId", studentId}}, VODHttpMethod::Post);
    KWRequestRole::changing(KWSessionChange::MovesToChild).mark(request);
    return request;
}
