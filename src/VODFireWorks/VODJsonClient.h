#pragma once

#include "VODFireWorks/VODTransport.h"

#include <QVariantMap>

/// A client for services that speak plain JSON: whole addresses, no cookies and no adapter.
class VODJsonClient : public QObject {
public:
    using Success = std::function<void(const Json& reply)>;
    using Failure = std::function<void(const QString& localizedDescription)>;

    static VODJsonClient& jsonManager();

    /// The parameters go in the query. Either callback may be empty.
    void GET(const QString& address, const QVariantMap& parameters, Success success, Failure failure);
    /// The parameters go as a JSON body. Either callback may be empty.
    void POST(const QString& address, const QVariantMap& parameters, Success success, Failure failure);

private:
    explicit VODJsonClient(QObject* parent);

    VODTransport* transport;
};
