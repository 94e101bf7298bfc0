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

/// A reply's callback that makes the change in the current account and then reports the success. A reply that names
/// another user, or whose texts do not fit the account store, is damaged: the account stays as it was.
KWSuccess<Json> mirrored(std::function<void(KWAccount& account, const Json& data)> change, KWSuccess<> success,
                         KWFailure failure)
{
    return [=](const Json& data) {
        if (KWAccount* account = center().account()) {
            const QString named = data["userId"].text();
            if (!KWAccountMapping::fitsTheAccountStore(data) || (!named.isEmpty() && named != account->userId))
                return failure({.msg = "The reply does not fit the account"});
            change(*account, data);
        }
        success();
    };
}

VODFirework activationRequest(const QString& phoneNumber, const QString& verifyCode, KWSuccess<> success,
                              KWFailure failure)
{
    const auto change = [phoneNumber](KWAccount& account, const Json& data) {
        account.bindingStudentName = data["studentName"].text();
        account.bindingPhoneNumber = phoneNumber;
        if (!data["identity"].isNull()) {
            const auto type = KWIdentityType(data["identityType"].integer().value_or(0));
            KWAccountMapping::replaceIdentity(account, type, data["identity"].text());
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
    const auto change = [](KWAccount& account, const Json& data) {
        account.bindingStudentName = data["studentName"].text();
        if (const QString studentId = data["studentId"].text(); !studentId.isEmpty())
            account.setStudentId(studentId);
        center().updateAccountLocalStore();
    };
    const KWAccountPerferenceSetting* current = center().accountPerferenceSetting();
    const KWAccountPerferenceSetting login = current ? *current : KWAccountPerferenceSetting();
    QVariantMap parameters = KWSessionRequest::session(login.userInputLoginName, login.userInputPassword).parameters;
    parameters.remove("roleType");

    return KWRequest::make(VODHttpMethod::Post, KWSessionRequest::sessionPath, parameters,
                           mirrored(change, success, failure), failure,
                           KWRequestRole::changing(KWSessionChange::Opens, true));
}

} // namespace

void KWAccountCenterService::updatePersionalProfileWithDictionary(const QVariantMap& dictionary, KWSuccess<> success,
                                                                  KWFailure failure)
{
    const auto change = [](KWAccount& account, const Json& data) {
        if (const Json avatar = data["updatedAvatar"]; avatar.isText())
            account.avatar = KWAccountMapping::scaledAvatar(avatar.text());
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
    const auto change = [accountName](KWAccount& account, const Json&) { account.accountName = accountName; };
    KWRequest::put(accountInfoPath, {{"loginName", accountName}}, mirrored(change, success, failure), failure,
                   KWRequestRole::ofAccount());
}

void KWAccountCenterService::resetPasswordWithOriginalPassword(const QString& originalPassword,
                                                               const QString& newPassword, KWSuccess<> success,
                                                               KWFailure failure)
{
    // From now on the old password would fail every silent sign-in.
    const auto change = [newPassword](KWAccount& account, const Json&) {
        account.password = newPassword;
        if (KWAccountPerferenceSetting* setting = center().accountPerferenceSetting())
            setting->userInputPassword = newPassword;
        center().updateAccountLocalStore();
    };
    KWRequest::put("/v1/user-center/password", {{"oldPass", digest::md5(originalPassword)}, {"newPass", newPassword}},
                   mirrored(change, success, failure), failure, KWRequestRole::ofAccount());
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
    const auto change = [phoneNumber](KWAccount& account, const Json&) { account.bindingPhoneNumber = phoneNumber; };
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
    const auto change = [=](KWAccount& account, const Json&) {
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
