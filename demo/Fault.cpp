/*
 * Collects what is to happen to a reply through calls that can be chained, and applies the edits
 * when the reply is made. A replacement and the edits combine: the edits work on whichever
 * response they are given.
 */
#include "demo/Fault.h"

#include "demo/Replies.h"

#include <QJsonDocument>

namespace demo {

Fault& Fault::failWith(int code, const QString& msg, const QJsonValue& data)
{
    return answer(failure(code, msg, data));
}

Fault& Fault::answerData(const QJsonValue& data)
{
    return answer(ok(data));
}

Fault& Fault::answerBytes(const QByteArray& body, int status, const QByteArray& contentType)
{
    return answer({.status = status, .contentType = contentType, .body = body});
}

Fault& Fault::answer(const Response& response)
{
    replacement = response;
    return *this;
}

Fault& Fault::drop()
{
    drops = true;
    // The empty replacement keeps the endpoint from doing its work.
    return answer({});
}

Fault& Fault::transform(std::function<void(QJsonObject&)> edit)
{
    edits.push_back(std::move(edit));
    return *this;
}

Fault& Fault::transformData(std::function<QJsonValue(const QJsonValue&)> edit)
{
    return transform([edit](QJsonObject& reply) { reply.insert("data", edit(reply.value("data"))); });
}

Fault& Fault::setMember(const QString& key, const QJsonValue& value)
{
    return transformData([key, value](const QJsonValue& data) {
        // Data that is not an object becomes an empty one, so the result holds just this member.
        QJsonObject object = data.toObject();
        object.insert(key, value);
        return object;
    });
}

Fault& Fault::delay(std::chrono::milliseconds time)
{
    delayTime = time;
    return *this;
}

Fault& Fault::hang()
{
    hangs = true;
    return *this;
}

Response Fault::edited(Response response) const
{
    for (const auto& edit : edits) {
        // Each edit sees the result of the one before. Only the body changes; status and content
        // type stay.
        QJsonObject reply = QJsonDocument::fromJson(response.body).object();
        edit(reply);
        response.body = json(reply).body;
    }
    return response;
}

} // namespace demo
