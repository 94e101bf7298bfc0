#pragma once

#include "demo/http/Response.h"

#include <QJsonObject>

#include <chrono>
#include <functional>
#include <optional>

namespace demo {

/// What goes wrong with a request. A changed answer combines with a delay or a hang:
/// `service.once("/v1/user/students").failWith(500).hang();`
class Fault {
public:
    // These answer in the endpoint's place, so the service's state stays as it is.

    Fault& failWith(int code, const QString& msg = {}, const QJsonValue& data = QJsonValue::Undefined);
    Fault& answerData(const QJsonValue& data);
    Fault& answerBytes(const QByteArray& body, int status = 200, const QByteArray& contentType = "application/json");
    Fault& answer(const Response& response);
    /// Closes the connection in the middle of the reply.
    Fault& drop();

    // With these the endpoint does its work when the request arrives.

    /// Edits the endpoint's reply: the whole envelope.
    Fault& transform(std::function<void(QJsonObject& reply)> edit);
    /// Replaces the reply's "data" with what `edit` makes of it.
    Fault& transformData(std::function<QJsonValue(const QJsonValue& data)> edit);
    /// Sets one member of the reply's "data" object; `QJsonValue::Undefined` removes it. May be repeated.
    Fault& setMember(const QString& key, const QJsonValue& value);
    Fault& delay(std::chrono::milliseconds time);
    /// Holds the reply back until `DemoService::release`.
    Fault& hang();

private:
    friend class DemoService;

    Response edited(Response response) const;

    std::optional<Response> replacement;
    std::vector<std::function<void(QJsonObject&)>> edits;
    std::chrono::milliseconds delayTime{0};
    bool drops = false;
    bool hangs = false;
};

} // namespace demo
