/*
 * Adds lookup and removal by name to Qt's cookie jar, and turns cookies into text maps and back.
 * The two conversions mirror each other, so a key or format changed in one must change in the
 * other.
 */
#include "VODFireWorks/VODCookieStorage.h"

#include <QDateTime>

std::optional<QNetworkCookie> VODCookieStorage::cookieNamed(const QString& name) const
{
    const QList<QNetworkCookie> cookies = allCookies();
    // Names can repeat under different domains or paths; searching from the back returns the last
    // one in the list.
    const auto latest = std::find_if(cookies.rbegin(), cookies.rend(),
                                     [&](const QNetworkCookie& cookie) { return cookie.name() == name.toUtf8(); });
    return latest == cookies.rend() ? std::nullopt : std::optional(*latest);
}

void VODCookieStorage::removeCookiesNamed(const QString& name)
{
    QList<QNetworkCookie> cookies = allCookies();
    // Removes every cookie of that name, whatever its domain or path.
    cookies.removeIf([&](const QNetworkCookie& cookie) { return cookie.name() == name.toUtf8(); });
    setAllCookies(cookies);
}

VODCookieProperties VODCookieStorage::propertiesOf(const QNetworkCookie& cookie)
{
    // Latin-1 maps each byte to one character, so name and value survive the round trip unchanged.
    VODCookieProperties properties{{"Name", QString::fromLatin1(cookie.name())},
                                   {"Value", QString::fromLatin1(cookie.value())},
                                   {"Domain", cookie.domain()},
                                   {"Path", cookie.path()},
                                   {"Secure", cookie.isSecure() ? "1" : "0"}};
    if (!cookie.isSessionCookie())
        properties["Expires"] = cookie.expirationDate().toUTC().toString(Qt::ISODate);
    return properties;
}

QNetworkCookie VODCookieStorage::cookieWithProperties(const VODCookieProperties& properties)
{
    QNetworkCookie cookie(properties["Name"].toLatin1(), properties["Value"].toLatin1());
    cookie.setDomain(properties["Domain"]);
    cookie.setPath(properties["Path"]);
    cookie.setSecure(properties["Secure"] == "1");
    // Without "Expires" the date is invalid, which makes this a session cookie again.
    cookie.setExpirationDate(QDateTime::fromString(properties["Expires"], Qt::ISODate));
    return cookie;
}
