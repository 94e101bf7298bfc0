#include "account/model/KWAccountCenterService.h"

#include "account/model/KWAccountMapping.h"
#include "app/AuthorizationCenter.h"
#include "net/KWRequest.h"
#include "net/KWSessionRequest.h"
#include "platform/Digest.h"

namespace {

constexpr auto accountInfoPath = "/v1/user-center/account-info";

AuthorizationCenter& center()
{
    return AuthorizationCenter::defaultCenter();
}

/// Makes a change in a copy of the account, reading the reply's texts that it keeps through `kept`.
using Change = std::function<void(KWAccount& account, const Json& data, KWAccountMapping::KeptTexts& kept)>;

/// A reply's callback that makes the change in the current account, runs `then` and reports the success. A reply that
/// names another user, or a text that the change keeps and that does not fit the account store, makes the reply
/// damaged: the account stays as it was.
KWSuccess<Json> mirrored(Change change, KWSuccess<> success, KWFailure failure, std::function<void()> then = {})
{
    return [=](const Json& data) {
        if (KWAccount* account = center().account()) {
            KWAccountMapping::KeptTexts kept;
            KWAccount changed = *account;
            change(changed, data, kept);
            const QString named = data["userId"].text();
            if (!kept.fit() || (!named.isEmpty() && named != account->userId))
                return failure({.msg = "The reply does not fit the account"});
            // Another child's database opens only once the change is taken.
            const QString studentId = std::exchange(changed.studentId, account->studentId);
            *account = std::move(changed);
            if (studentId != account->studentId)
                account->setStudentId(studentId);
            if (then)
                then();
        }
        success();
    };
}

void storeAccount()
{
    center().updateAccountLocalStore();
}

VODFirework activationRequest(const QString& phoneNumber, const QString& verifyCode, KWSuccess<> success,
                              KWFailure failure)
{
    const auto change = [phoneNumber](KWAccount& account, const Json& data, KWAccountMapping::KeptTexts& kept) {
        account.bindingStudentName = kept.text(data["studentName"]);
        account.bindingPhoneNumber = phoneNumber;
        if (!data["identity"].isNull()) {
            const auto type = KWIdentityType(data["identityType"].integer().value_or(0));
            KWAccountMapping::replaceIdentity(account, type, kept.text(data["identity"]));
        }
    };
    return KWRequest::make(VODHttpMethod::Put, "/v1/user/phone",
                           {{"phoneNumber", phoneNumber},
                            {"verifyCode", verifyCode},
                            {"deviceType", KWSessionRequest::deviceType},
                            {"roleType", KWSessionRequest::roleType}},
                           mirrored(change, success, failure), failure,
                           KWRequestRole::changing(KWSessionChange::Binds));
}

VODFirework activatedSessionRequest(KWSuccess<> success, KWFailure failure)
{
    const auto change = [](KWAccount& account, const Json& data, KWAccountMapping::KeptTexts& kept) {
        account.bindingStudentName = kept.text(data["studentName"]);
        if (const QString studentId = kept.text(data["studentId"]); !studentId.isEmpty())
            account.studentId = studentId;
    };
    const KWAccountPerferenceSetting* current = center().accountPerferenceSetting();
    const KWAccountPerferenceSetting login = current ? *current : KWAccountPerferenceSetting();
    QVariantMap parameters = KWSessionRequest::session(login.userInputLoginName, login.userInputPassword).parameters;
    parameters.remove("roleType");

    return KWRequest::make(VODHttpMethod::Post, KWSessionRequest::sessionPath, parameters,
                           mirrored(change, success, failure, storeAccount), failure,
                           KWRequestRole::changing(KWSessionChange::Opens, true));
}

} // namespace

void KWAccountCenterService::updatePersionalProfileWithDictionary(const QVariantMap& dictionary, KWSuccess<> success,
                                                                  KWFailure failure)
{
    const auto change = [](KWAccount& account, const Json& data, KWAccountMapping::KeptTexts& kept) {
        if (const Json avatar = data["updatedAvatar"]; avatar.isText())
            account.avatar = KWAccountMapping::scaledAvatar(kept.text(avatar));
    };
    KWRequest::patch("/v1/user-center/public-info", dictionary, mirrored(change, success, failure), failure,
                     KWRequestRole::ofAccount());
}

void KWAccountCenterService::updateStudyProfileWithDictionary(const QVariantMap& dictionary, KWSuccess<> success,
                                                              KWFailure failure)
{
    KWRequest::patch("/v1/user-center/study-info", dictionary, success, failure);
}

void KWAccountCenterService::setAccountName(const QString& accountName, KWSuccess<> success, KWFailure failure)
{
    const auto change = [accountName](KWAccount& account, const Json&, KWAccountMapping::KeptTexts&) {
        account.accountName = accountName;
    };
    KWRequest::put(accountInfoPath, {{"loginName", accountName}}, mirrored(change, success, failure), failure,
                   KWRequestRole::ofAccount());
}

void KWAccountCenterService::resetPasswordWithOriginalPassword(const QString& originalPassword,
                                                               const QString& newPassword, KWSuccess<> success,
                                                               KWFailure failure)
{
    // From now on the old password would fail every silent sign-in.
    const auto change = [newPassword](KWAccount& account, const Json&, KWAccountMapping::KeptTexts&) {
        account.password = newPassword;
    };
    const auto store = [newPassword] {
        if (KWAccountPerferenceSetting* setting = center().accountPerferenceSetting())
            setting->userInputPassword = newPassword;
        storeAccount();
    };
    KWRequest::put("/v1/user-center/password", {{"oldPass", digest::md5(originalPassword)}, {"newPass", newPassword}},
                   mirrored(change, success, failure, store), failure, KWRequestRole::ofAccount());
}

void KWAccountCenterService::bindPhoneNumberSendValidationMessageWithPhoneNumber(const QString& phoneNumber,
                                                                                 KWSuccess<> success, KWFailure failure)
{
    KWRequest::post("/v1/user-center/bind-phone", {{"phoneNumber", phoneNumber}}, success, failure,
                    KWRequestRole::ofAccount());
}

void KWAccountCenterService::bindPhoneNumberValidatePhoneWithPhoneNumber(const QString& phoneNumber,
                                                                         const QString& validationMessage,
                                                                         KWSuccess<> success, KWFailure failure)
{
    const auto change = [phoneNumber](KWAccount& account, const Json&, KWAccountMapping::KeptTexts&) {
        account.bindingPhoneNumber = phoneNumber;
    };
    KWRequest::put("/v1/user-center/validation-phone",
                   {{"phoneNumber", phoneNumber}, {"verifyCode", validationMessage}},
                   mirrored(change, success, failure), failure, KWRequestRole::ofAccount());
}

void KWAccountCenterService::addBindingStudentRollNumberOrTestTicketOrNumberWithStudentName(const QString& studentName,
                                                                                            KWIdentityType bindType,
                                                                                            const QString& bindString,
                                                                                            KWSuccess<> success,
                                                                                            KWFailure failure)
{
    const auto change = [=](KWAccount& account, const Json&, KWAccountMapping::KeptTexts&) {
        KWAccountMapping::addIdentity(account, bindType, bindString);
    };
    KWRequest::patch(accountInfoPath,
                     {{"studentName", studentName}, {"identityType", int(bindType)}, {"identity", bindString}},
                     mirrored(change, success, failure), failure);
}

void KWAccountCenterService::activeAndUpdateInChainWithPhoneNumber(const QString& phoneNumber,
                                                                   const QString& verifyCode, KWSuccess<> activeSuccess,
                                                                   KWFailure activeFailure, KWSuccess<> updateSuccess,
                                                                   KWFailure updateFailure)
{
    KWRequest::chain({activationRequest(phoneNumber, verifyCode, activeSuccess, activeFailure),
                      activatedSessionRequest(updateSuccess, updateFailure)});
}
