/*
 * Sends the requests that precede a complete account and puts their results into the account that
 * AuthorizationCenter holds. A password reset runs in order: ask for a code, trade it for a phone
 * token, send the token with the new password. Registration needs a code first too, and its reply
 * makes the new account current. Binding takes a child's id, such as a match supplies, and chains
 * two requests: the binding itself and the fetching of that child's details.
 */
#include "account/model/KWRegisterService.h"

#include "account/model/KWAccountMapping.h"
#include "account/model/KWFormerSession.h"
#include "account/model/KWLogInAndOutService.h"
#include "app/AuthorizationCenter.h"
#include "net/KWNetworkUtil.h"
#include "net/KWRequest.h"
#include "net/KWSessionRequest.h"

namespace {

void requestCode(const QString& path, const QString& phoneNumber, KWSuccess<> success, KWFailure failure)
{
    KWRequest::post(path, {{"phoneNumber", phoneNumber}, {"roleType", KWSessionRequest::roleType}}, success, failure,
                    KWRequestRole::ofAccount());
}

void signInNewAccount(const QString& userId, const QString& phoneNumber, const QString& password)
{
    KWAccount account = KWAccountMapping::newAccount(userId, password);
    account.bindingPhoneNumber = phoneNumber;
    account.isAllowSetAccountName = true;
    KWAccountPerferenceSetting setting;
    setting.userId = userId;
    // The phone number doubles as the login name, so the stored login is the number with the
    // password typed at registration.
    setting.userInputLoginName = phoneNumber;
    setting.userInputPassword = password;

    AuthorizationCenter& center = AuthorizationCenter::defaultCenter();
    center.setAccount(account);
    center.setAccountPerferenceSetting(setting);
    KWNetworkUtil::saveSessionCookie();
    // The store is updated last, when the account, its setting and the session cookie are all in
    // place.
    center.updateAccountLocalStore();
}

/// The account information of the child that the account holds after a binding, as a sign-in would fetch it. A session
/// that serves another child is first moved to the bound one, whose reply is the same information. The child is bound
/// even when the details fail to come, and a later sign-in brings them, so `done` runs in any case.
VODFirework childDetailsRequest(const QString& studentId, bool movesSession, KWSuccess<> done)
{
    // A damaged reply makes storeAccountInfo return false and change nothing. The result is not
    // looked at, because the binding stands without the details.
    const auto store = [done](const Json& data) {
        KWLogInAndOutService::storeAccountInfo(data);
        done();
    };
    const auto proceed = [done](const KWNetWorkError&) { done(); };
    if (movesSession)
        return KWRequest::make(VODHttpMethod::Post, KWSessionRequest::studentTokenPath, {{"studentId", studentId}},
                               store, proceed, KWRequestRole::changing(KWSessionChange::MovesToChild));
    return KWRequest::make(VODHttpMethod::Get, KWLogInAndOutService::accountInfoPath, {}, store, proceed);
}

} // namespace

void KWRegisterService::forgetPasswordSendValidateMessageWithPhoneNumber(const QString& phoneNumber,
                                                                         KWSuccess<> success, KWFailure failure)
{
    requestCode("/v1/validation/retrieving-msg", phoneNumber, success, failure);
}

void KWRegisterService::forgetPasswordValidatePhoneWithPhoneNumber(const QString& phoneNumber,
                                                                   const QString& validateMessage,
                                                                   KWSuccess<QString> success, KWFailure failure)
{
    const auto deliver = [success, failure](const Json& token) {
        // A reply without text counts as a failure, so `success` is not handed an empty token that
        // the reset would then send.
        if (token.text().isEmpty())
            return failure({.msg = "The reply holds no phone token"});
        success(token.text());
    };
    KWRequest::get(
        "/v1/validation/retrieving-msg-result",
        {{"phoneNumber", phoneNumber}, {"verifyCode", validateMessage}, {"roleType", KWSessionRequest::roleType}},
        deliver, failure, KWRequestRole::ofAccount());
}

void KWRegisterService::reSetPasswordWithNewPassword(const QString& newPassword, const QString& phoneToken,
                                                     KWSuccess<> success, KWFailure failure)
{
    KWRequest::put("/v1/user/password", {{"newPass", newPassword}, {"phoneToken", phoneToken}}, success, failure,
                   KWRequestRole::ofAccount());
}

void KWRegisterService::registerSendValidateMessageWitgPhoneNumber(const QString& phoneNumber, KWSuccess<> success,
                                                                   KWFailure failure)
{
    requestCode("/mapi/v1/validation/verification-msg", phoneNumber, success, failure);
}

void KWRegisterService::registerWithPhoneNumber(const QString& phoneNumber, const QString& password,
                                                const QString& validateMessage, KWSuccess<> success, KWFailure failure)
{
    // The former session is captured while this closure is built, thus before the request is sent.
    // Taken when the reply arrives, it could already be the one that the registration opens.
    const auto adopt = [=, formerSession = KWFormerSession()](const Json& data) {
        KWAccountMapping::KeptTexts kept;
        const QString userId = kept.text(data["userId"]);
        // Both checks come before signInNewAccount, so a refused id leaves the current account as
        // it was. The session is put back before `failure` runs, so that the handler already finds
        // the former one.
        if (userId.isEmpty() || !kept.fit()) {
            formerSession.restore();
            return failure({.msg = "The registration reply names no user"});
        }
        signInNewAccount(userId, phoneNumber, password);
        success();
    };
    KWRequest::post("/v1/user",
                    {{"roleType", KWSessionRequest::roleType},
                     {"phoneNumber", phoneNumber},
                     {"pass", password},
                     {"verifyCode", validateMessage},
                     {"deviceType", KWSessionRequest::deviceType}},
                    adopt, failure, KWRequestRole::changing(KWSessionChange::Opens));
}

void KWRegisterService::matchStudentWithRoleType(int roleType, const QString& bindStudentName,
                                                 KWIdentityType bindIdentity, const QString& bindString,
                                                 KWSuccess<QList<KWStudentMatch>> success, KWFailure failure)
{
    const auto deliver = [success](const Json& data) {
        // No match is not a failure: an empty list goes to `success`. Of two entries, one of them
        // without a studentId, one match is delivered.
        QList<KWStudentMatch> matches;
        for (const Json& entry : data.items())
            matches.append({entry["studentId"].text(), entry["schoolName"].text()});
        // Binding a match without an id would leave the account with a child's name and no database.
        matches.removeIf([](const KWStudentMatch& match) { return match.studentId.isEmpty(); });
        success(matches);
    };
    KWRequest::get("/v1/student",
                   {{"roleType", roleType},
                    {"studentName", bindStudentName},
                    {"identityType", int(bindIdentity)},
                    {"identity", bindString}},
                   deliver, failure, KWRequestRole::ofAccount());
}

void KWRegisterService::bindStudentWithStudentId(const QString& studentId, const QString& studentName,
                                                 KWIdentityType bindType, const QString& bindString,
                                                 bool isFromRegister, KWSuccess<> success, KWFailure failure)
{
    // Read before the requests go out, because `record` later replaces this id. In a registration
    // with former child "A" and bound child "B", movesSession is true and the second request asks
    // for B's token. With no former child, or with "B" already current, it is false and the
    // account information is fetched instead.
    const QString formerChild = AuthorizationCenter::defaultCenter().studentId();
    const bool movesSession = isFromRegister && !formerChild.isEmpty() && formerChild != studentId;
    // Looks the account up when the reply arrives, since nobody may be signed in by then. Without
    // `isFromRegister` nothing is written here, and the account changes only through the details
    // of the second request.
    const auto record = [=](const Json&) {
        AuthorizationCenter& center = AuthorizationCenter::defaultCenter();
        if (KWAccount* account = center.account(); account && isFromRegister) {
            account->bindingStudentName = studentName;
            KWAccountMapping::addIdentity(*account, bindType, bindString);
            account->setStudentId(studentId);
            center.updateAccountLocalStore();
        }
    };
    // The order matters, as the details are those of the child that the account holds after the
    // binding. Only the binding can report `failure`; the second request ends in `success` either
    // way.
    KWRequest::chain({KWRequest::make(VODHttpMethod::Put, "/v1/user-center/bind-student",
                                      {{"studentId", studentId},
                                       {"identityType", int(bindType)},
                                       {"identity", bindString},
                                       {"deviceType", KWSessionRequest::deviceType}},
                                      record, failure, KWRequestRole::changing(KWSessionChange::Binds)),
                      childDetailsRequest(studentId, movesSession, success)});
}
