#include "net/KWNetworkUtil.h"

#include "VODFireWorks/VODFireworkHost.h"
#include "app/AuthorizationCenter.h"
#include "app/KWEnvManager.h"
#include "net/KWRequestGate.h"

namespace {

constexpr auto defaultRegionCode = "001011";
/// Where the sign-in's digest and the passwords of registration, reset and change travel.
const QSet<QString> passwordParameters{"pass", "oldPass", "newPass"};

VODFireworkHost& host()
{
    return VODFireworkHost::sharedHost();
}

KWAccount* currentAccount()
{
    return AuthorizationCenter::defaultCenter().account();
}

bool isSuccessCode(std::optional<qint64> code)
{
    return code == 0 || code == 9999 || code == 9928;
}

} // namespace

void KWNetworkUtil::configNetWorkAdapater()
{
    host().baseURL = KWEnvManager::sharedInstance().baseURL;
    host().secretParameters = passwordParameters;
    host().secretCookies = {KWEnvManager::sharedInstance().sessionCookieName.toUtf8()};
    host().adapter = &KWRequestGate::shared();
}

std::optional<qint64> KWNetworkUtil::replyCode(const VODResponse& response)
{
    const Json member = response.json["code"];
    const auto code = member.isNumber() || member.isText() ? member.integer() : std::nullopt;
    // An error page is no success, whatever its body claims.
    return isSuccessCode(code) && !response.transportError.isEmpty() ? std::nullopt : code;
}

bool KWNetworkUtil::isSuccess(const VODResponse& response)
{
    return isSuccessCode(replyCode(response));
}

bool KWNetworkUtil::isSessionExpired(const VODResponse& response)
{
    const auto code = replyCode(response);
    return code == KWReplyCode::sessionExpired || code == KWReplyCode::sessionInvalid;
}

KWNetWorkError KWNetworkUtil::filtedErrorWithOriginalResponse(const VODFirework& failed)
{
    const VODResponse& response = failed.response();
    const auto code = replyCode(response);
    if (!code)
        return {.msg = response.transportError, .refusedInClear = response.refusedInClear};
    return {.errorCode = code, .msg = response.json["msg"].text(), .data = response.json["data"]};
}

void KWNetworkUtil::manuallySetCookie()
{
    const QString region = currentAccount() ? currentAccount()->schoolRegionCode : QString();
    QNetworkCookie cookie("region", QUrl::toPercentEncoding(region.isEmpty() ? defaultRegionCode : region));
    cookie.setPath("/");
    host().cookieStorage().setCookiesFromUrl({cookie}, QUrl(host().baseURL));
}

void KWNetworkUtil::setCookieForLocallyLogin()
{
    if (const KWAccount* account = currentAccount())
        setSessionCookie(account->cookieProperty);
}

void KWNetworkUtil::saveSessionCookie()
{
    const VODCookieProperties properties = sessionCookie();
    if (KWAccount* account = currentAccount(); account && !properties.isEmpty())
        account->cookieProperty = properties;
}

VODCookieProperties KWNetworkUtil::sessionCookie()
{
    const auto cookie = host().cookieStorage().cookieNamed(KWEnvManager::sharedInstance().sessionCookieName);
    return cookie ? VODCookieStorage::propertiesOf(*cookie) : VODCookieProperties();
}

void KWNetworkUtil::setSessionCookie(const VODCookieProperties& properties)
{
    host().cookieStorage().removeCookiesNamed(KWEnvManager::sharedInstance().sessionCookieName);
    if (!properties.isEmpty())
        host().cookieStorage().insertCookie(VODCookieStorage::cookieWithProperties(properties));
}
