/*
 * Builds and sends HTTP requests through one shared QNetworkAccessManager. syncGet, syncPost and
 * syncPut return at once and report through a callback; the request builders below them add
 * default headers and timeouts. Everything ends in send, which ties the reply's life to the
 * context and to the callback. GET and POST also pass through sendWithinBudget, as their replies
 * are read whole, while PUT reports only a status.
 */
#include "IM2-SDK/NetworkUtils.h"

#include "VODFireWorks/VODReplyBudget.h"
#include "platform/URLEncode.h"

#include <QCoreApplication>
#include <QNetworkReply>

using namespace std::chrono_literals;

namespace NetworkUtils {
namespace {

QNetworkAccessManager& manager()
{
    static auto* manager = new QNetworkAccessManager(QCoreApplication::instance());
    return *manager;
}

// The defaults come first because createRequest sets headers in order and a later one of the same
// name replaces the earlier; the caller's values therefore win.
QNetworkRequest createSyncRequest(const QString& address, const Fields& params2Header, std::chrono::seconds timeout)
{
    return createRequest(address, Fields{{"connection", "keep-alive"}, {"Charset", "utf-8"}} + params2Header, timeout);
}

// The pairs "name", "a" and "id", "b" append "?name=a&id=b". The address must not have a query of
// its own, since the "?" is added without looking.
QNetworkRequest createSyncGetRequest(const QString& address, const Fields& params2Uri, const Fields& params2Header)
{
    QStringList pairs;
    for (const auto& [name, value] : params2Uri)
        pairs << URLEncode::encodeComponent(name) + "=" + URLEncode::encodeComponent(value);
    return createSyncRequest(pairs.isEmpty() ? address : address + "?" + pairs.join('&'), params2Header, 60s);
}

// The length is counted in bytes of the body. syncPut uses this builder too, so it shares the 180
// seconds.
QNetworkRequest createSyncPostRequest(const QString& address, const Fields& params2Header, const QByteArray& data)
{
    return createSyncRequest(address, Fields{{"Content-Length", QString::number(data.size())}} + params2Header, 180s);
}

/// Qt counts an HTTP error status as an error too, but numbers those after the failures of the transfer.
bool isTransferred(const QNetworkReply& reply)
{
    // A complete 404 reply has an error above the proxy group and counts as transferred, so its
    // body is read. A time-out has a lower number and does not count, even if a status had already
    // come.
    return reply.error() == QNetworkReply::NoError ||
           (statusOf(reply) >= 400 && reply.error() > QNetworkReply::UnknownProxyError);
}

QByteArray bodyOf(QNetworkReply& reply)
{
    return isTransferred(reply) ? reply.readAll() : QByteArray();
}

/// Sends a request whose reply is read whole, within the budget that every such reply keeps to.
void sendWithinBudget(const QByteArray& method, QNetworkRequest request, const QByteArray& data, QObject* context,
                      std::function<void(QNetworkReply& reply)> done)
{
    // prepare has to change the request before it is sent, while watch needs the reply that
    // sending creates. The request is taken by value so the caller's copy stays unchanged.
    const VODReplyBudget budget;
    budget.prepare(request);
    budget.watch(send(method, request, data, context, std::move(done)));
}

} // namespace

void syncGet(const QString& address, const Fields& params2Uri, const Fields& params2Header, QObject* context,
             std::function<void(const Json&)> done)
{
    sendWithinBudget("GET", createSyncGetRequest(address, params2Uri, params2Header), {}, context,
                     [done](QNetworkReply& reply) { done(Json::parse(bodyOf(reply))); });
}

void syncPost(const QString& address, const Fields& params2Header, const QByteArray& data, QObject* context,
              std::function<void(const QByteArray&)> done)
{
    sendWithinBudget("POST", createSyncPostRequest(address, params2Header, data), data, context,
                     [done](QNetworkReply& reply) { done(bodyOf(reply)); });
}

// Only 200 counts as success; 201 or 204 gives false.
void syncPut(const QString& address, const Fields& params2Header, const QByteArray& data, QObject* context,
             std::function<void(bool)> done)
{
    send("PUT", createSyncPostRequest(address, params2Header, data), data, context,
         [done](QNetworkReply& reply) { done(statusOf(reply) == 200); });
}

QNetworkRequest createRequest(const QString& address, const Fields& header, std::chrono::seconds timeout)
{
    const QUrl url(address);
    // Any other scheme is replaced by an empty URL, so the failure arrives through the reply like
    // every other one.
    QNetworkRequest request(URLEncode::isWebAddress(url) ? url : QUrl());
    // Qt expects milliseconds: 60 seconds become 60000. The time limits a stretch without
    // progress, not the whole transfer.
    request.setTransferTimeout(int(std::chrono::milliseconds(timeout).count()));
    for (const auto& [name, value] : header)
        request.setRawHeader(name.toUtf8(), value.toUtf8());
    return request;
}

QNetworkReply* send(const QByteArray& method, const QNetworkRequest& request, const QByteArray& data, QObject* context,
                    std::function<void(QNetworkReply&)> done)
{
    QNetworkReply* reply =
        method == "GET" ? manager().get(request) : manager().sendCustomRequest(request, method, data);
    // Deleting the reply aborts a request whose context is gone. As the context is also the
    // receiver below, done can't run after that.
    QObject::connect(context, &QObject::destroyed, reply, &QObject::deleteLater);
    QObject::connect(reply, &QNetworkReply::finished, context, [reply, done] {
        // The deletion waits for the event loop, so the reply is still valid inside done. Callers
        // must not keep the returned pointer beyond that.
        reply->deleteLater();
        done(*reply);
    });
    return reply;
}

int statusOf(const QNetworkReply& reply)
{
    // Without a status the attribute is an invalid QVariant, which converts to 0.
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

bool isIdle()
{
    // Replies are children of the manager until deleted, so finished ones may still be found and
    // must not count as under way.
    return std::ranges::all_of(manager().findChildren<QNetworkReply*>(), &QNetworkReply::isFinished);
}

} // namespace NetworkUtils
