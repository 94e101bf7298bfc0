#pragma once

#include "VODFireWorks/VODReplyBudget.h"
#include "VODFireWorks/VODResponse.h"

#include <QNetworkAccessManager>

#include <deque>
#include <functional>
#include <memory>

/// HTTP and HTTPS transfers whose replies are JSON.
class VODTransport : public QNetworkAccessManager {
public:
    using Finished = std::function<void(const VODResponse& response)>;

    /// A body longer than this is parsed on a worker thread, where it cannot hold the window's frames.
    static constexpr qsizetype parsedInPlaceBytes = 256 * 1024;

    explicit VODTransport(QObject* parent = nullptr);

    /// Runs `finished` once, from the event loop, in the order in which the replies finished. An address of another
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
    /// A finished reply whose callback waits for its body to be parsed, or for those that finished before it.
    struct Delivery {
        Finished finished;
        VODResponse response;
        bool isReady = false;
    };

    void finish(QNetworkReply& reply, std::shared_ptr<std::optional<VODResponse>> refusal, Finished finished);
    void deliverReady();

    VODReplyBudget m_budget;
    std::deque<std::shared_ptr<Delivery>> deliveries;
};
