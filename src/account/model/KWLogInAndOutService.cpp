#include "account/model/KWLogInAndOutService.h"

#include "account/model/KWAccountMapping.h"
#include "account/model/KWFormerSession.h"
#include "app/AuthorizationCenter.h"
#include "app/KWNotifications.h"
#include "net/KWNetworkUtil.h"
#include "net/KWRequest.h"
#include "net/KWSessionRequest.h"
#include "platform/NotificationCenter.h"

namespace {

AuthorizationCenter& center()
{
    return AuthorizationCenter::defaultCenter();
}

constexpr auto damagedReply = "The reply does not fit the account store";

/// One sign-in, from the moment before its session request.
class SignIn {
public:
    /// With `userId`, it signs that account in again, and a reply that names another one fails.
    /// With `renews`, the sign-in is made for whoever is signed in, and a sign-out or another sign-in drops it.
    SignIn(QString loginName, QString password, QString userId = {}, bool renews = false)
        : loginName(std::move(loginName))
        , password(std::move(password))
        , userId(std::move(userId))
        , renews(renews)
    {
    }

    /// `success` is told whether the reply named another child than the one who was current.
    VODFirework sessionRequest(KWSuccess<bool> success, KWFailure failure) const
    {
        VODFirework request = KWSessionRequest::session(loginName, password, renews);
        request.setSuccessBlock(
            [*this, success, failure](VODFirework& finished) {
                const QString formerStudentId = center().studentId();
                if (const auto refusal = adopt(finished.responseJSONObject()["data"])) {
                    finished.breakChain();
                    failure(*refusal);
                } else {
                    success(center().studentId() != formerStudentId);
                }
            },
            [*this, failure](const VODFirework& failed) {
                // The binding screens that these codes lead to work on the signed-in account.
                const KWNetWorkError error = KWNetworkUtil::filtedErrorWithOriginalResponse(failed);
                const bool needsBinding =
                    error.errorCode == KWReplyCode::noPhoneBound || error.errorCode == KWReplyCode::noChildBound;
                failure(needsBinding ? adopt(error.data).value_or(error) : error);
            });
        return request;
    }

private:
    /// Makes the session's account current and stores it, or says why not.
    std::optional<KWNetWorkError> adopt(const Json& session) const
    {
        const std::optional<KWAccount> made =
            KWAccountMapping::accountFromSession(session, password, recordOf(session["userId"].text()));
        if (!made)
            return refuse(damagedReply);
        const KWAccount& account = *made;
        if (account.roleType == KWAccount::StudentRole)
            return refuse(KWLogInAndOutService::studentAccountMessage);
        if (account.userId.isEmpty())
            return refuse("The session reply names no user");
        if (!userId.isEmpty() && account.userId != userId)
            return refuse("The session reply names another user than the one who signs in again");

        KWAccountPerferenceSetting setting = center().fetchAccountPerferenceSetting(account.userId);
        setting.userInputLoginName = loginName;
        setting.userInputPassword = password;
        setting.childIndex = 0;

        center().setAccount(account);
        center().setAccountPerferenceSetting(setting);
        KWNetworkUtil::saveSessionCookie();
        center().updateAccountLocalStore();
        KWNetworkUtil::manuallySetCookie();
        return std::nullopt;
    }

    /// The record of the user as it stands: the current one's in memory, anyone else's as stored.
    static std::optional<KWAccount> recordOf(const QString& userId)
    {
        if (const KWAccount* current = center().account(); current && current->userId == userId)
            return *current;
        return center().fetchAccount(userId);
    }

    KWNetWorkError refuse(const QString& message) const
    {
        formerSession.restore();
        return {.msg = message};
    }

    QString loginName;
    QString password;
    QString userId;
    bool renews;
    KWFormerSession formerSession;
};

VODFirework accountInfoRequest(KWSuccess<> success, KWFailure failure)
{
    const auto store = [success, failure](const Json& data) {
        if (KWLogInAndOutService::storeAccountInfo(data))
            success();
        else
            failure({.msg = damagedReply});
    };
    return KWRequest::make(VODHttpMethod::Get, KWLogInAndOutService::accountInfoPath, {}, store, failure);
}

bool setCookiesOfRestoredAccount(bool isRestored)
{
    if (!isRestored)
        return false;
    KWNetworkUtil::setCookieForLocallyLogin();
    KWNetworkUtil::manuallySetCookie();
    return true;
}

} // namespace

void KWLogInAndOutService::loginAndGetAccountInfoInChainWithLoginName(const QString& loginName, const QString& password,
                                                                      KWSuccess<> loginSuccess, KWFailure loginFailure,
                                                                      KWSuccess<> accountInfoSuccess,
                                                                      KWFailure accountInfoFailure)
{
    KWRequest::chain({SignIn(loginName, password).sessionRequest(loginSuccess, loginFailure),
                      accountInfoRequest(accountInfoSuccess, accountInfoFailure)});
}

bool KWLogInAndOutService::storeAccountInfo(const Json& data)
{
    if (KWAccount* account = center().account(); account && !KWAccountMapping::applyAccountInfo(*account, data))
        return false;
    center().updateAccountLocalStore();
    KWNetworkUtil::manuallySetCookie();
    return true;
}

bool KWLogInAndOutService::restoreLocalAccount()
{
    return setCookiesOfRestoredAccount(center().restoreRecentUsedAccount());
}

bool KWLogInAndOutService::restoreLocalAccountWithoutSecrets()
{
    return center().restoreRecentUsedAccountWithoutSecrets();
}

bool KWLogInAndOutService::unsealLocalAccount()
{
    return setCookiesOfRestoredAccount(center().unsealRestoredAccount());
}

void KWLogInAndOutService::loginSilently(KWSuccess<> loginSuccess, KWFailure loginFailure,
                                         KWSuccess<> accountInfoSuccess, KWFailure accountInfoFailure)
{
    const auto login = center().loginWithRecentUsedAccount();
    if (!login)
        return loginFailure({.msg = "No login is stored"});

    const auto announce = [loginSuccess](bool childChanged) {
        if (childChanged)
            NotificationCenter::post(KWNotification::childSwitched);
        loginSuccess();
    };
    const SignIn renewal(login->accountLoginName, login->accountPassword, login->accountId, true);
    const VODFirework session = renewal.sessionRequest(announce, loginFailure);
    KWRequest::chain({session, accountInfoRequest(accountInfoSuccess, accountInfoFailure)});
}
