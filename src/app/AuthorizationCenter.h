#pragma once

#include "app/KWAccount.h"
#include "app/KWAccountPerferenceSetting.h"
#include "platform/Reachability.h"

#include <QObject>

#include <functional>
#include <optional>

/// Who is signed in, and the store of the accounts that were signed in on this device.
class AuthorizationCenter : public QObject {
    Q_OBJECT

public:
    /// What was typed at an account's last sign-in. A password that cannot be unsealed is empty.
    struct StoredLogin {
        QString accountId;
        QString accountLoginName;
        QString accountPassword;
    };

    static AuthorizationCenter& defaultCenter();

    // The current account. Changes to either record stay in memory until `updateAccountLocalStore`.

    /// Null while nobody is signed in.
    KWAccount* account() { return m_account ? &*m_account : nullptr; }
    /// Makes the account current and opens its child's database, or closes the open one when it has no child.
    void setAccount(std::optional<KWAccount> account);
    /// Null while nobody is signed in.
    KWAccountPerferenceSetting* accountPerferenceSetting() { return m_setting ? &*m_setting : nullptr; }
    void setAccountPerferenceSetting(std::optional<KWAccountPerferenceSetting> setting);
    /// Both are empty while there is none.
    QString userId() const { return m_account ? m_account->userId : QString(); }
    QString studentId() const { return m_account ? m_account->studentId : QString(); }

    /// Stores the account without its session, marks the store as signed out and leaves nobody current.
    void logout();

    // The account store

    /// Stores both current records, with their secrets sealed, as the most recent account. Also runs on quitting.
    /// While the keychain fails, nothing is written and the stored records stay as they are.
    bool updateAccountLocalStore();
    /// Makes the most recent account current. False, and nothing changes, when there is none, when it signed out
    /// or when its secrets cannot be unsealed.
    bool restoreRecentUsedAccount();
    /// Makes the most recent account current as `restoreRecentUsedAccount` does, but without its secrets, so that its
    /// stored data can be shown at once, with nothing asked of the keychain. Until `unsealRestoredAccount`, the account
    /// is not stored. False, and nothing changes, when there is none or it signed out.
    bool restoreRecentUsedAccountWithoutSecrets();
    /// Asks for the sealing key of the account restored without its secrets, off the main thread, and runs `ready` on
    /// the main thread once `unsealRestoredAccount` waits for nothing; at once when there is nothing to ask. It is
    /// dropped when `context` is destroyed first.
    void prepareToUnseal(const QObject* context, std::function<void()> ready);
    /// Starts asking the keychain for the sealing key where the most recent account has not signed out, so that the
    /// answer that its secrets wait for comes while the launch goes on. Nothing waits for it here.
    void startAskingForTheSealingKey() const;
    /// Gives the account restored without its secrets its password and session, after the keychain's answer. When they
    /// cannot be unsealed, nobody is current and nothing is stored, as when `restoreRecentUsedAccount` fails, and it is
    /// false. True when no account waits for its secrets.
    bool unsealRestoredAccount();
    /// The most recent account's login; nothing when there is none or it signed out.
    std::optional<StoredLogin> loginWithRecentUsedAccount() const;
    /// The login history, oldest first.
    QList<StoredLogin> fetchUserInputLoginNameAndInputPassword() const;
    /// The record stored for an account, without its secrets; nothing when there is none.
    std::optional<KWAccount> fetchAccount(const QString& accountId) const;
    /// The preference row stored for an account; a new row when there is none.
    KWAccountPerferenceSetting fetchAccountPerferenceSetting(const QString& accountId) const;
    /// Oldest first; may hold the signed-out marker "Device".
    QStringList listAllAccountId() const;
    void removeAccountWithAccountId(const QString& accountId);

    /// How far the current account's notices have been fetched; empty when never stored.
    QString noticeLatestVersion() const;
    void setNoticeLatestVersion(const QString& version);

    // The device

    /// Whether the test environment is chosen.
    bool isDevelopment() const;
    void setIsDevelopment(bool development);
    bool hasNetwork() const { return reachability::isReachable(networkState); }

    /// The last state reported by `reachability::watch`.
    NetworkState networkState = NetworkState::Unknown;
    /// The home banner's link, once its configuration has arrived.
    QString productConfigURL;

signals:
    /// `userId` or `studentId` is another one now, and the database has followed. Comes before `accountDidSignedIn`.
    void userOrStudentChanged();
    /// Every `setAccount` with an account, before the call returns.
    void accountDidSignedIn(const KWAccount& account);
    /// From `logout`, while the account is still current.
    void accountDidSignedOut(const KWAccount& account);
    /// From `logout`, when nobody is current any more.
    void logoutFinished();

private:
    friend struct KWAccount;

    AuthorizationCenter();
    void followUserAndStudent();

    std::optional<KWAccount> m_account;
    std::optional<KWAccountPerferenceSetting> m_setting;
    /// The user whose account is current without its secrets, which are not yet unsealed.
    std::optional<QString> secretsAwaitedBy;
    std::pair<QString, QString> announcedIds;
};
