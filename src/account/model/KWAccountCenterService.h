#pragma once

#include "account/model/KWIdentityType.h"
#include "net/KWCallback.h"

#include <QVariantMap>

/// Changes the signed-in account on the service, and mirrors each accepted change in the current record before
/// `success` runs. Only a new password and an activation are stored at once; the rest goes with the store's next write.
class KWAccountCenterService {
public:
    /// Takes {"avatar": the address of an uploaded picture}.
    static void updatePersionalProfileWithDictionary(const QVariantMap& dictionary, KWSuccess<> success,
                                                     KWFailure failure);
    static void updateStudyProfileWithDictionary(const QVariantMap& dictionary, KWSuccess<> success, KWFailure failure);
    static void setAccountName(const QString& accountName, KWSuccess<> success, KWFailure failure);
    static void resetPasswordWithOriginalPassword(const QString& originalPassword, const QString& newPassword,
                                                  KWSuccess<> success, KWFailure failure);

    static void bindPhoneNumberSendValidationMessageWithPhoneNumber(const QString& phoneNumber, KWSuccess<> success,
                                                                    KWFailure failure);
    static void bindPhoneNumberValidatePhoneWithPhoneNumber(const QString& phoneNumber,
                                                            const QString& validationMessage, KWSuccess<> success,
                                                            KWFailure failure);

    static void addBindingStudentRollNumberOrTestTicketOrNumberWithStudentName(const QString& studentName,
                                                                               KWIdentityType bindType,
                                                                               const QString& bindString,
                                                                               KWSuccess<> success, KWFailure failure);

    /// Gives an account that a school handed out its phone number, and then a new session. One of the last two
    /// callbacks follows `activeSuccess`.
    static void activeAndUpdateInChainWithPhoneNumber(const QString& phoneNumber, const QString& verifyCode,
                                                      KWSuccess<> activeSuccess, KWFailure activeFailure,
                                                      KWSuccess<> updateSuccess, KWFailure updateFailure);
};
