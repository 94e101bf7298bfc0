#pragma once

#include "net/KWCallback.h"

/// Signs a parent in: a session, then the account information that completes the new record.
class KWLogInAndOutService {
public:
    /// The `msg` of the code-less error with which a student's account is refused.
    static constexpr auto studentAccountMessage = "自己定义的容错处理";
    /// The sign-in's second step, which completes the account.
    static constexpr auto accountInfoPath = "/mapi/v1/user-center/account-info";

    /// `loginSuccess` runs when the account is current and stored, and one of the last two follows it. With the codes
    /// 10 and 11 the account is current and stored too, but `loginFailure` runs.
    static void loginAndGetAccountInfoInChainWithLoginName(const QString& loginName, const QString& password,
                                                           KWSuccess<> loginSuccess, KWFailure loginFailure,
                                                           KWSuccess<> accountInfoSuccess,
                                                           KWFailure accountInfoFailure);

    /// Writes the "data" of an account-information reply into the current account and stores it. False, and nothing
    /// changes, when the reply is damaged: no object, or a text that it keeps too long for the account store.
    static bool storeAccountInfo(const Json& data);

    /// Makes the stored account current, with its cookies. False when the login window is due.
    static bool restoreLocalAccount();
    /// As `restoreLocalAccount`, in two steps: the account without its secrets, so that its data can be shown before
    /// the keychain has answered, and then its secrets and cookies. The second is false, and then nobody is current,
    /// when the secrets cannot be unsealed; the stored account stays for a later run.
    static bool restoreLocalAccountWithoutSecrets();
    static bool unsealLocalAccount();
    /// The start-up sign-in of the restored account, with its stored login; a reply that names another account fails.
    /// No callback runs when a sign-out or another sign-in comes first. When the reply names another child,
    /// "刚刚切换了孩子" is posted before `loginSuccess`.
    static void loginSilently(KWSuccess<> loginSuccess, KWFailure loginFailure, KWSuccess<> accountInfoSuccess = {},
                              KWFailure accountInfoFailure = {});
};
