#include "VODFireWorks/VODTransport.h"

#include "platform/URLEncode.h"

#include <QNetworkReply>

namespace {

bool isSendable(const QUrl& url)
{
    const QStringList segments = url.path(QUrl::FullyEncoded).split('/');
    return URLEncode::isWebAddress(url) && !segments.contains(".") && !segments.contains("..");
}

VODResponse responseOf(QNetworkReply& reply)
{
    VODResponse response{.json = Json::parse(reply.isOpen() ? reply.readAll() : QByteArray()),
                         .cookies = reply.header(QNetworkRequest::SetCookieHeader).value<QList<QNetworkCookie>>()};
    if (reply.error() != QNetworkReply::NoError)
        response.transportError = reply.errorString();
    for (QNetworkCookie& cookie : response.cookies)
        cookie.normalize(reply.url());
    return response;
}

} // namespace

VODTransport::VODTransport(QObject* parent)
    : QNetworkAccessManager(parent)
{
    setTransferTimeout(int(stallTimeout.count()));
    setAutoDeleteReplies(true);
}

void VODTransport::transfer(const QByteArray& method, const QString& address, const QByteArray& contentType,
                            const QByteArray& body, Finished finished)
{
    const QUrl url(address);
    if (!isSendable(url)) {
        auto refuse = [finished = std::move(finished)] { finished({.transportError = "Unsupported address"}); };
        QMetaObject::invokeMethod(this, std::move(refuse), Qt::QueuedConnection);
        return;
    }

    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setRawHeader("Accept", "application/json");
    if (!contentType.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);

    // Sent as a custom request, a HEAD would wait for the body that its reply announces.
    QNetworkReply* reply = method == "GET"    ? get(request)
                           : method == "HEAD" ? head(request)
                                              : sendCustomRequest(request, method, body);
    connect(reply, &QNetworkReply::finished, this,
            [reply, finished = std::move(finished)] { finished(responseOf(*reply)); });
}

QString VODTransport::addressWithQuery(const QString& address, const QByteArray& query)
{
    return query.isEmpty() ? address : address + (address.contains('?') ? '&' : '?') + query;
}
