#pragma once

#include "VODFireWorks/VODReplyBudget.h"
#include "VODFireWorks/VODResponse.h"

#include <QNetworkAccessManager>

#include <functional>

/// HTTP and HTTPS transfers whose replies are JSON.
class VODTransport : public QNetworkAccessManager {
public:
    using Finished = std::function<void(const VODResponse& response)>;

    explicit VODTransport(QObject* parent = nullptr);

    /// Runs `finished` once, from the event loop. An address of another
    /// scheme, or with a path segment "." or "..", fails without a request. A redirect is followed only within the
    /// scheme, host and port of the address (`URLEncode::isSameOrigin`); one from a private address (`isPrivate`) to
    /// one that is not fails as `VODResponse::refusedInClear`, with nothing sent there. Every reply keeps to the
    /// transport's budget, and fails when it runs past it.
    void transfer(const QByteArray& method, const QString& address, const QByteArray& contentType,
                  const QByteArray& body, Finished finished);

    const VODReplyBudget& budget() const { return m_budget; }
    /// For the requests made from now on.
    void setBudget(const VODReplyBudget& budget) { m_budget = budget; }

    static QString addressWithQuery(const QString& address, const QByteArray& query);

    /// Whether what is sent to the address stays private, by the rule that pictures keep to too
    /// (`URLEncode::isPrivate`).
    static bool isPrivate(const QUrl& address);

private:
    VODReplyBudget m_budget;
};
