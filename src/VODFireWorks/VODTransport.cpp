#include "VODFireWorks/VODTransport.h"

#include "platform/URLEncode.h"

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
    if (!isSendable(next) || !URLEncode::isSameOrigin(first, next))
        return VODResponse{.transportError = "A redirect to another scheme, host or port was refused"};
    return std::nullopt;
}

/// All but the JSON, which is parsed from the body.
VODResponse responseOf(QNetworkReply& reply)
{
    VODResponse response{.cookies = reply.header(QNetworkRequest::SetCookieHeader).value<QList<QNetworkCookie>>()};
    if (const QString overrun = VODReplyBudget::overrunOf(reply); !overrun.isEmpty())
        response.transportError = overrun;
    else if (reply.error() != QNetworkReply::NoError)
        response.transportError = reply.errorString();
    for (QNetworkCookie& cookie : response.cookies)
        cookie.normalize(reply.url());
    return response;
}

} // namespace

VODTransport::VODTransport(QObject* parent)
    : QNetworkAccessManager(parent)
{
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
    m_budget.prepare(request);

    // Sent as a custom request, a HEAD would wait for the body that its reply announces.
    QNetworkReply* reply = method == "GET"    ? get(request)
                           : method == "HEAD" ? head(request)
                                              : sendCustomRequest(request, method, body);
    m_budget.watch(reply);
    // Each hop is judged against the first address, so that a chain of redirects cannot walk away step by step.
    const auto refusal = std::make_shared<std::optional<VODResponse>>();
    connect(reply, &QNetworkReply::redirected, reply, [reply, url, refusal](const QUrl& target) {
        *refusal = refusalOfRedirect(url, reply->url().resolved(target));
        if (*refusal)
            reply->abort();
        else
            emit reply->redirectAllowed();
    });
    // The body is parsed here, on the event loop's thread: with the application's one allocator arena, a parser on a
    // worker contends with this thread for every allocation and costs several times the CPU. Within the budget the
    // longest parse takes about a tenth of a second, and the largest real reply about 4 ms.
    connect(reply, &QNetworkReply::finished, this, [reply, refusal, finished = std::move(finished)] {
        VODResponse response = refusal->value_or(responseOf(*reply));
        if (!*refusal && reply->isOpen())
            response.json = Json::parse(reply->readAll());
        finished(response);
    });
}

QString VODTransport::addressWithQuery(const QString& address, const QByteArray& query)
{
    return query.isEmpty() ? address : address + (address.contains('?') ? '&' : '?') + query;
}

bool VODTransport::isPrivate(const QUrl& address)
{
    return URLEncode::isPrivate(address);
}
