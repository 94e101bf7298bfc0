/*
 * Sends GET and POST requests to full addresses over its own transport and splits each response
 * into a success or a failure callback. Both methods differ only in where the parameters go.
 */
#include "VODFireWorks/VODJsonClient.h"

#include "VODFireWorks/VODRequest.h"

#include <QCoreApplication>
#include <QJsonDocument>

namespace {

// Wraps the two callbacks as one transport handler. A transport error takes precedence, so an HTTP
// error status fails even when its body is valid JSON, and that body is not passed on.
VODTransport::Finished reportTo(VODJsonClient::Success success, VODJsonClient::Failure failure)
{
    return [success = std::move(success), failure = std::move(failure)](const VODResponse& response) {
        QString error = response.transportError;
        if (error.isEmpty() && response.json.isNull())
            error = "The reply is not JSON";

        if (error.isEmpty() && success)
            success(response.json);
        else if (!error.isEmpty() && failure)
            failure(error);
    };
}

} // namespace

VODJsonClient& VODJsonClient::jsonManager()
{
    static auto* client = new VODJsonClient(QCoreApplication::instance());
    return *client;
}

VODJsonClient::VODJsonClient(QObject* parent)
    : QObject(parent)
    , transport(new VODTransport(this))
{
}

void VODJsonClient::GET(const QString& address, const QVariantMap& parameters, Success success, Failure failure)
{
    // This request is built only for its form encoding and is never fired.
    const QByteArray query = VODRequest(address, parameters, VODHttpMethod::Get).encodedParameters();
    transport->transfer("GET", VODTransport::addressWithQuery(address, query), {}, {},
                        reportTo(std::move(success), std::move(failure)));
}

void VODJsonClient::POST(const QString& address, const QVariantMap& parameters, Success success, Failure failure)
{
    // Nested maps and lists keep their structure here, and an empty map is sent as {}.
    const QByteArray body = QJsonDocument::fromVariant(parameters).toJson(QJsonDocument::Compact);
    transport->transfer("POST", address, "application/json", body, reportTo(std::move(success), std::move(failure)));
}
