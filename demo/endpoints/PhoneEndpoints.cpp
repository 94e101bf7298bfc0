/*
 * Registers accounts, binds phones and resets forgotten passwords, each after a code sent to the
 * phone. The endpoints are composed of wrappers: one tests whether the number has an owner,
 * another redeems the code, and the innermost handler does the work. A reset takes one step more,
 * as the proved phone earns a token that the new password is then sent with.
 */
#include "demo/DemoService.h"
#include "demo/Identities.h"
#include "demo/TextMessages.h"
#include "platform/Digest.h"

#include <QUuid>

namespace demo {
namespace {

/// The accounts whose phones have been proved, by the token that lets their password be reset once.
struct PhoneTokens {
    // Holds plain pointers, so an account must stay at its address while a token for it is
    // outstanding.
    QMap<QString, Account*> accounts;
};

Account* ownerOfPhone(const Call& call)
{
    return call.service.accounts().find(call["phoneNumber"]);
}

Response numberTaken()
{
    return failure(9908, "手机号已被注册");
}

Response sendCode(const Call& call)
{
    call.service.state<TextMessages>().sendCode(call["phoneNumber"]);
    return ok();
}

/// An endpoint that runs only for the code that was sent to the phone.
DemoService::Handler verified(DemoService::Handler handler)
{
    // The code is spent before the handler runs, so a handler that then refuses costs the user a
    // new code.
    return [handler](Call& call) {
        const bool isRight = call.service.state<TextMessages>().redeem(call["phoneNumber"], call["verifyCode"]);
        return isRight ? handler(call) : refusal("验证码错误或已失效");
    };
}

DemoService::Handler forNewNumber(DemoService::Handler handler)
{
    return [handler](Call& call) { return ownerOfPhone(call) ? numberTaken() : handler(call); };
}

DemoService::Handler forKnownNumber(DemoService::Handler handler)
{
    return [handler](Call& call) { return ownerOfPhone(call) ? handler(call) : refusal("该手机号尚未注册"); };
}

Response createAccount(Call& call)
{
    Account& account =
        call.service.accounts().add({.phoneNumber = call["phoneNumber"], .passwordDigest = digest::md5(call["pass"])});
    // The id is read from the stored account, as none was passed to add(). The reply must exist
    // before the session starts, because startSession takes it as well.
    Response reply = ok(QJsonObject{{"userId", account.userId}});
    call.service.startSession(account, reply);
    return reply;
}

Response bindPhone(Call& call)
{
    call.account().phoneNumber = call["phoneNumber"];
    const Pupil* child = call.session->child;
    // Without a current child there is no test ticket to report, and the phone is bound all the
    // same.
    if (!child)
        return ok();
    return ok(QJsonObject{
        {"studentName", child->name}, {"identityType", Identities::TestTicket}, {"identity", child->testTicket}});
}

Response issuePhoneToken(Call& call)
{
    const QString token = QUuid::createUuid().toString(QUuid::Id128);
    // The owner is not null here, because forKnownNumber has looked it up before this handler
    // runs.
    call.service.state<PhoneTokens>().accounts[token] = ownerOfPhone(call);
    return ok(token);
}

Response resetPassword(Call& call)
{
    // take() removes the token as it reads it, so a second use finds nothing, and like an unknown
    // token yields null.
    Account* account = call.service.state<PhoneTokens>().accounts.take(call["phoneToken"]);
    if (!account)
        return refusal("验证已失效，请重新获取验证码");
    account->passwordDigest = digest::md5(call["newPass"]);
    return ok();
}

} // namespace

void addPhoneEndpoints(DemoService& service)
{
    service.forAnyone("POST /mapi/v1/validation/verification-msg", forNewNumber(sendCode));
    // The owner is tested outside the code, so a number that is already taken does not use up its
    // code.
    service.forAnyone("POST /v1/user", forNewNumber(verified(createAccount)));
    service.forAccount("PUT /v1/user/phone", forNewNumber(verified(bindPhone)));

    service.forAccount("POST /v1/user-center/bind-phone", forNewNumber(sendCode));
    service.forAccount("PUT /v1/user-center/validation-phone", forNewNumber(verified(bindPhone)));

    service.forAnyone("POST /v1/validation/retrieving-msg", forKnownNumber(sendCode));
    service.forAnyone("GET /v1/validation/retrieving-msg-result", forKnownNumber(verified(issuePhoneToken)));
    service.forAnyone("PUT /v1/user/password", resetPassword);
}

} // namespace demo
