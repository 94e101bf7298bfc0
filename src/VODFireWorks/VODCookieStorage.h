#pragma once

#include "VODFireWorks/VODCookieProperties.h"

#include <QNetworkCookie>
#include <QNetworkCookieJar>

#include <optional>

/// The cookies that go with the host's requests. It lives in memory only.
class VODCookieStorage : public QNetworkCookieJar {
public:
    using QNetworkCookieJar::QNetworkCookieJar;

    std::optional<QNetworkCookie> cookieNamed(const QString& name) const;
    void removeCookiesNamed(const QString& name);

    static VODCookieProperties propertiesOf(const QNetworkCookie& cookie);
    static QNetworkCookie cookieWithProperties(const VODCookieProperties& properties);
};
