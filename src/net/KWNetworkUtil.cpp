/*
 * Reads reply envelopes and keeps the session and region cookies in step with the current account.
 * `replyCode` is the base of the reply checks: success, expiry and the translated error all start
 * from its result. The cookie setters go through `changeCookies`, which may put a change off,
 * whereas `sessionCookie` reads the storage at once.
 */
#include "net/KWNetworkUtil.h"

#include "VODFireWorks/VODFireworkHost.h"
#include "app/AuthorizationCenter.h"
#include "app/KWEnvManager.h"
#include "net/KWRequestGate.h"
#include "platform/LaunchHold.h"

namespace {

constexpr auto defaultRegionCode = "001011";

VODFireworkHost& host()
{
    return VODFireworkHost::sharedHost();
}

// Null when nobody is signed in, which each caller checks.
KWAccount* currentAccount()
{
    return AuthorizationCenter::defaultCenter().account();
}

/// Cookies change in the order in which they were changed: during a launch's first frame, after it (`launchHold`), so
/// that the launch's work before that frame runs none of Qt Network.
void changeCookies(std::function<void(VODCookieStorage&)> change)
{
    // The change is held by value, for it may run after the caller has returned.
    launchHold::whenReleased(&host(), [change = std::move(change)] { change(host().cookieStorage()); });
}

bool isSuccessCode(std::optional<qint64> code)
{
    // An absent code equals none of these, so a reply without an envelope is no success.
    return code == 0 || code == 9999 || code == 9928;
}

} // namespace

void KWNetworkUtil::configNetWorkAdapater()
{
    host().baseURL = KWEnvManager::sharedInstance().baseURL;
    host().adapter = &KWRequestGate::shared();
}

std::optional<qint64> KWNetworkUtil::replyCode(const VODResponse& response)
{
    const Json member = response.json["code"];
    // A code sent as text counts too. With a transport error, 0 becomes absent but 3001 stays, so
    // an expired session is still recognised on an error status.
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
    // Comes before the code is read, since a dropped request would otherwise pass for a transport
    // failure.
    if (response.isDropped)
        return {.msg = "The request was dropped, for the user or the child has changed", .isDropped = true};
    const auto code = replyCode(response);
    if (!code)
        return {.msg = response.transportError, .refusedInClear = response.refusedInClear};
    return {.errorCode = code, .msg = response.json["msg"].text(), .data = response.json["data"]};
}

void KWNetworkUtil::manuallySetCookie()
{
    // The region is read now and not when the change runs, so a later change of account does not
    // affect it. With no account or an empty region the default is used.
    const QString region = currentAccount() ? currentAccount()->schoolRegionCode : QString();
    changeCookies([region](VODCookieStorage& cookies) {
        QNetworkCookie cookie("region", QUrl::toPercentEncoding(region.isEmpty() ? defaultRegionCode : region));
        cookie.setPath("/");
        cookies.setCookiesFromUrl({cookie}, QUrl(host().baseURL));
    });
}

void KWNetworkUtil::setCookieForLocallyLogin()
{
    // Without an account the cookies stay as they are; an account whose stored cookie is empty
    // removes the session cookie.
    if (const KWAccount* account = currentAccount())
        setSessionCookie(account->cookieProperty);
}

void KWNetworkUtil::saveSessionCookie()
{
    const VODCookieProperties properties = sessionCookie();
    // An empty cookie is not copied, so the account keeps the last session it stored.
    if (KWAccount* account = currentAccount(); account && !properties.isEmpty())
        account->cookieProperty = properties;
}

// During the launch hold this may still return the former cookie just after `setSessionCookie`.
VODCookieProperties KWNetworkUtil::sessionCookie()
{
    const auto cookie = host().cookieStorage().cookieNamed(KWEnvManager::sharedInstance().sessionCookieName);
    return cookie ? VODCookieStorage::propertiesOf(*cookie) : VODCookieProperties();
}

void KWNetworkUtil::setSessionCookie(const VODCookieProperties& properties)
{
    changeCookies([properties](VODCookieStorage& cookies) {
        // Every cookie of that name goes first, so no second session cookie stays beside the new
        // one. Both steps share one change, which keeps other queued changes from coming between
        // them.
        cookies.removeCookiesNamed(KWEnvManager::sharedInstance().sessionCookieName);
        if (!properties.isEmpty())
            cookies.insertCookie(VODCookieStorage::cookieWithProperties(properties));
    });
}
