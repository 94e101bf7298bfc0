#include "VODFireWorks/VODFireworkHost.h"

#include <QCoreApplication>

VODFireworkHost& VODFireworkHost::sharedHost()
{
    static auto* host = new VODFireworkHost(QCoreApplication::instance());
    return *host;
}

VODFireworkHost::VODFireworkHost(QObject* parent)
    : QObject(parent)
    , m_transport(new VODTransport(this))
    , cookies(new VODCookieStorage)
{
    m_transport->setCookieJar(cookies);
}

void VODFireworkHost::perform(const VODRequest& request, VODRequestAdapter::Completion completion)
{
    if (adapter)
        return adapter->perform(request, std::move(completion));

    send(request, [this, completion = std::move(completion)](const VODResponse& response) {
        keepCookies(response);
        completion(response.transportError.isEmpty() && !response.json.isNull(), response);
    });
}

void VODFireworkHost::send(const VODRequest& request, VODTransport::Finished finished)
{
    const QString address = baseURL + request.relativeUrl;
    const QByteArray parameters = request.encodedParameters();
    if (request.httpMethod == VODHttpMethod::Get || request.httpMethod == VODHttpMethod::Head)
        m_transport->transfer(request.methodName(), VODTransport::addressWithQuery(address, parameters), {}, {},
                              std::move(finished));
    else
        m_transport->transfer(request.methodName(), address, "application/x-www-form-urlencoded", parameters,
                              std::move(finished));
}

void VODFireworkHost::keepCookies(const VODResponse& response)
{
    cookies->setCookiesFromUrl(response.cookies, QUrl(baseURL));
}
