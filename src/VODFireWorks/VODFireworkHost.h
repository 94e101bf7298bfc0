#pragma once

#include "VODFireWorks/VODCookieStorage.h"
#include "VODFireWorks/VODRequestAdapter.h"
#include "VODFireWorks/VODTransport.h"

/// Sends the requests of one service: it knows the base address, the cookies and the adapter.
class VODFireworkHost : public QObject {
public:
    static VODFireworkHost& sharedHost();

    /// Put in front of every relative address. Everything that a service is sent belongs to its user, from a
    /// verification code to the session, so while the address is not private (`VODTransport::isPrivate`) every request
    /// fails without being sent, as `VODResponse::refusedInClear`.
    QString baseURL;
    /// Without one, every reply that is JSON is a success and its cookies are kept.
    VODRequestAdapter* adapter = nullptr;

    /// Both are made when first asked for, so that a launch that sends nothing yet runs none of Qt Network.
    VODCookieStorage& cookieStorage();
    VODTransport& transport();

    /// The road of a fired request: through the adapter.
    void perform(const VODRequest& request, VODRequestAdapter::Completion completion);
    /// One transfer, at once, with the stored cookies. The reply's cookies wait for `keepCookies`.
    void send(const VODRequest& request, VODTransport::Finished finished);
    void keepCookies(const VODResponse& response);

private:
    explicit VODFireworkHost(QObject* parent);

    VODTransport* m_transport = nullptr;
    VODCookieStorage* cookies = nullptr;
};
