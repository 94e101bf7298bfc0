#include "net/KWSessionRequest.h"

#include "platform/Digest.h"

VODFirework KWSessionRequest::session(const QString& loginName, const QString& password)
{
    return {
        sessionPath,
        {{"account", loginName}, {"pass", digest::md5(password)}, {"deviceType", deviceType}, {"roleType", roleType}},
        VODHttpMethod::Post};
}

VODFirework KWSessionRequest::studentToken(const QString& studentId)
{
    return {studentTokenPath, {{"studentId", studentId}}, VODHttpMethod::Post};
}
