#pragma once

#include "VODFireWorks/VODResponse.h"

#include <QNetworkAccessManager>

#include <chrono>
#include <functional>

/// HTTP and HTTPS transfers whose replies are JSON.
class VODTransport : public QNetworkAccessManager {
public:
    using Finished = std::function<void(const VODResponse& response)>;

    /// A transfer on which nothing moves for this long fails.
    static constexpr std::chrono::milliseconds stallTimeout = std::chrono::seconds(60);

    explicit VODTransport(QObject* parent = nullptr);

    /// Runs `finished` once, from the event loop. An address of another scheme, or with a path segment "." or
    /// "..", fails without a request. A redirect is followed only on the host that the request was made for, and
    /// only where that address would be sent to at first: one from a private address (`isPrivate`) to one that is
    /// not fails as `VODResponse::refusedInClear`, with nothing sent there.
    void transfer(const QByteArray& method, const QString& address, const QByteArray& contentType,
                  const QByteArray& body, Finished finished);

    static QString addressWithQuery(const QString& address, const QByteArray& query);

    /// Whether what is sent to the address stays private: it goes over HTTPS, or over HTTP to this machine's loopback.
    /// Any other scheme is not.
    static bool isPrivate(const QUrl& address);
};
