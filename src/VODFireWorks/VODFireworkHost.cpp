/*
 * Owns the cookie jar and the transport, and carries each fired request to them. A request goes to
 * the adapter if one is set; otherwise it is sent directly, its cookies are kept and success is
 * decided here. Both outcomes reach the caller through the completion.
 */
#include "VODFireWorks/VODFireworkHost.h"

#include <QCoreApplication>

VODFireworkHost& VODFireworkHost::sharedHost()
{
    // The application object becomes the parent, so it must exist before the first call.
    static auto* host = new VODFireworkHost(QCoreApplication::instance());
    return *host;
}

VODFireworkHost::VODFireworkHost(QObject* parent)
    : QObject(parent)
{
}

VODCookieStorage& VODFireworkHost::cookieStorage()
{
    if (!cookies)
        cookies = new VODCookieStorage(this);
    return *cookies;
}

VODTransport& VODFireworkHost::transport()
{
    if (!m_transport) {
        m_transport = new VODTransport(this);
        // The transport takes the storage over.
        m_transport->setCookieJar(&cookieStorage());
    }
    return *m_transport;
}

void VODFireworkHost::perform(const VODRequest& request, VODRequestAdapter::Completion completion)
{
    if (adapter)
        return adapter->perform(request, std::move(completion));

    send(request, [this, completion = std::move(completion)](const VODResponse& response) {
        // Stored before the completion runs, so a request fired from a block already carries the
        // new cookies.
        keepCookies(response);
        completion(response.transportError.isEmpty() && !response.json.isNull(), response);
    });
}

void VODFireworkHost::send(const VODRequest& request, VODTransport::Finished finished)
{
    // A plain concatenation: no slash is added between the two.
    const QString address = baseURL + request.relativeUrl;
    if (!VODTransport::isPrivate(QUrl(address))) {
        auto refuse = [finished = std::move(finished)] {
            finished({.transportError = "The service's address is not private", .refusedInClear = true});
        };
        // Queued so that a refusal, like a real reply, arrives only after this call has returned.
        QMetaObject::invokeMethod(this, std::move(refuse), Qt::QueuedConnection);
        return;
    }

    const QByteArray parameters = request.encodedParameters();
    if (request.httpMethod == VODHttpMethod::Get || request.httpMethod == VODHttpMethod::Head)
        transport().transfer(request.methodName(), VODTransport::addressWithQuery(address, parameters), {}, {},
                             std::move(finished));
    else
        transport().transfer(request.methodName(), address, "application/x-www-form-urlencoded", parameters,
                             std::move(finished));
}

void VODFireworkHost::keepCookies(const VODResponse& response)
{
    // The jar checks cookie domains against the base address, not against the address that
    // replied.
    cookieStorage().setCookiesFromUrl(response.cookies, QUrl(baseURL));
}
