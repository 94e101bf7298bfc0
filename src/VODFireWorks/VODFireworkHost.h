#pragma once

#include "VODFireWorks/VODCookieStorage.h"
#include "VODFireWorks/VODRequestAdapter.h"
#include "VODFireWorks/VODTransport.h"

/// Sends the requests of one service: it knows the base address, the cookies and the adapter.
class VODFireworkHost : public QObject {
public:
    static VODFireworkHost& sharedHost();

    /// Put in front of every relative address.
    QString baseURL;
    /// Without one, every reply that is JSON is a success and its cookies are kept.
    VODRequestAdapter* adapter = nullptr;

    VODCookieStorage& cookieStorage() { return *cookies; }
    VODTransport& transport() { return *m_transport; }

    /// The road of a fired request: through the adapter.
    void perform(const VODRequest& request, VODRequestAdapter::Completion completion);
    /// One transfer, at once, with the stored cookies. The reply's cookies wait for `keepCookies`.
    void send(const VODRequest& request, VODTransport::Finished finished);
    void keepCookies(const VODResponse& response);

private:
    explicit VODFireworkHost(QObject* parent);

    VODTransport* m_transport;
    VODCookieStorage* cookies;
};
