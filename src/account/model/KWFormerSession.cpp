#include "account/model/KWFormerSession.h"

#include "app/AuthorizationCenter.h"
#include "net/KWNetworkUtil.h"

KWFormerSession::KWFormerSession()
    : session(KWNetworkUtil::sessionCookie())
{
    if (const KWAccount* account = AuthorizationCenter::defaultCenter().account()) {
        userId = account->userId;
        cookieProperty = account->cookieProperty;
    }
}

void KWFormerSession::restore() const
{
    // Should the user have changed meanwhile, the former session is no more theirs than the refused one.
    AuthorizationCenter& center = AuthorizationCenter::defaultCenter();
    const bool isSameUser = center.userId() == userId;
    KWNetworkUtil::setSessionCookie(isSameUser ? session : VODCookieProperties());
    if (KWAccount* account = center.account())
        account->cookieProperty = isSameUser ? cookieProperty : VODCookieProperties();
}
