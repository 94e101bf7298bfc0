#include "VODFireWorks/VODTransport.h"

#include "platform/URLEncode.h"

#include <QHostAddress>
#include <QNetworkReply>

#include <memory>

namespace {

bool isSendable(const QUrl& url)
{
    const QStringList segments = url.path(QUrl::FullyEncoded).split('/');
    return URLEncode::isWebAddress(url) && !segments.contains(".") && !segments.contains("..");
}

/// Why a redirect from the address that a request was made for to `next` is not followed; nothing when it may be.
std::optional<VODResponse> refusalOfRedirect(const QUrl& first, const QUrl& next)
{
    const bool staysPrivate = !VODTransport::isPrivate(first) || VODTransport::isPrivate(next);
    if (!staysPrivate)
        return VODResponse{.transportError = "A redirect to an address that is not private was refused",
                           .refusedInClear = true};
    if (!isSendable(next) || next.host().compare(first.host(), Qt::CaseInsensitive) != 0)
        return VODResponse{.transportError = "A redirect to another host was refused"};
    return std::nullopt;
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
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setRawHeader("Accept", "application/json");
    if (!contentType.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);

    // Sent as a custom request, a HEAD would wait for the body that its reply announces.
    QNetworkReply* reply = method == "GET"    ? get(request)
                           : method == "HEAD" ? head(request)
                                              : sendCustomRequest(request, method, body);
    // Each hop is judged against the first address, so that a chain of redirects cannot walk away step by step.
    const auto refusal = std::make_shared<std::optional<VODResponse>>();
    connect(reply, &QNetworkReply::redirected, reply, [reply, url, refusal](const QUrl& target) {
        *refusal = refusalOfRedirect(url, reply->url().resolved(target));
        if (*refusal)
            reply->abort();
        else
            emit reply->redirectAllowed();
    });
    connect(reply, &QNetworkReply::finished, this,
            [reply, refusal, finished = std::move(finished)] { finished(refusal->value_or(responseOf(*reply))); });
}

QString VODTransport::addressWithQuery(const QString& address, const QByteArray& query)
{
    return query.isEmpty() ? address : address + (address.contains('?') ? '&' : '?') + query;
}

bool VODTransport::isPrivate(const QUrl& address)
{
    if (address.scheme() == u"https")
        return true;
    const QString host = address.host();
    return address.scheme() == u"http" &&
           (host.compare(u"localhost", Qt::CaseInsensitive) == 0 || QHostAddress(host).isLoopback());
}
