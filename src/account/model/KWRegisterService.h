#pragma once

#include "account/model/KWIdentityType.h"
#include "net/KWCallback.h"

/// A pupil whose name and number are those that a parent typed.
struct KWStudentMatch {
    QString studentId;
    QString schoolName;
};

/// What comes before a complete account: a forgotten password, the registration and the binding of a child.
class KWRegisterService {
public:
    static void forgetPasswordSendValidateMessageWithPhoneNumber(const QString& phoneNumber, KWSuccess<> success,
                                                                 KWFailure failure);
    /// `success` is given the phone token that authorises the reset.
    static void forgetPasswordValidatePhoneWithPhoneNumber(const QString& phoneNumber, const QString& validateMessage,
                                                           KWSuccess<QString> success, KWFailure failure);
    static void reSetPasswordWithNewPassword(const QString& newPassword, const QString& phoneToken, KWSuccess<> success,
                                             KWFailure failure);

    static void registerSendValidateMessageWitgPhoneNumber(const QString& phoneNumber, KWSuccess<> success,
                                                           KWFailure failure);
    /// The new account is current and stored when `success` runs.
    static void registerWithPhoneNumber(const QString& phoneNumber, const QString& password,
                                        const QString& validateMessage, KWSuccess<> success, KWFailure failure);

    static void matchStudentWithRoleType(int roleType, const QString& bindStudentName, KWIdentityType bindIdentity,
                                         const QString& bindString, KWSuccess<QList<KWStudentMatch>> success,
                                         KWFailure failure);
    /// With `isFromRegister` the child becomes the account's current one. Either way, when `success` runs the account
    /// holds its current child's details as a sign-in would give them, wherever the service could send them.
    static void bindStudentWithStudentId(const QString& studentId, const QString& studentName, KWIdentityType bindType,
                                         const QString& bindString, bool isFromRegister, KWSuccess<> success,
                                         KWFailure failure);
};
