#include "app/AuthorizationCenter.h"

#include "app/KWDataBaseUtility.h"
#include "app/KWDataStorage.h"
#include "app/KWIMService.h"
#include "platform/Preferences.h"
#include "platform/Secrets.h"

#include <QCoreApplication>

namespace {

constexpr auto accountStackKey = "AccountStack";
constexpr auto developmentKey = "kKWAuthorCenterIsDevelopment";
constexpr auto signedOutMarker = "Device";

constexpr auto accountPart = "account";
constexpr auto settingPart = "accountPerferenceSetting";

QString keyForAccount(const QString& name, const QString& accountId)
{
    return name + "_AccountId:" + accountId;
}

QString recordKey(const QString& accountId)
{
    return keyForAccount("AccountLocalStore", accountId);
}

QString noticeVersionKey(const QString& accountId)
{
    return keyForAccount("RemoteNoticeLastVersion", accountId);
}

const QStringList& secretFields()
{
    static const QStringList fields{"password", "cookieProperty", "userInputPassword"};
    return fields;
}

/// Absent when a secret cannot be sealed this time, so that the stored record stays as it is.
std::optional<QJsonObject> sealed(QJsonObject values)
{
    for (const QString& field : secretFields()) {
        if (!values.contains(field))
            continue;
        const std::optional<QString> secret = secrets::seal(Json(values.value(field)).serialized());
        if (!secret)
            return std::nullopt;
        values[field] = *secret;
    }
    return values;
}

/// One of an account's two stored records. A secret that cannot be unsealed is left out.
struct StoredValues {
    QJsonObject values;
    bool isComplete = false;
};

enum class Secrets { Unsealed, LeftOut };

StoredValues load(const QString& accountId, const char* part, Secrets secrets = Secrets::Unsealed)
{
    const QJsonObject values = preferences::value(recordKey(accountId))[part].object();
    StoredValues stored{values, !values.isEmpty()};
    for (const QString& field : secretFields()) {
        if (!values.contains(field))
            continue;
        const auto secret =
            secrets == Secrets::Unsealed ? secrets::unseal(values[field].toString()) : std::optional<QByteArray>();
        stored.values[field] = secret ? Json::parse(*secret).value() : QJsonValue();
        stored.isComplete &= secrets == Secrets::LeftOut || secret.has_value();
    }
    return stored;
}

/// The record with the secrets of the stored one.
QJsonObject withSecrets(QJsonObject values, const QJsonObject& stored)
{
    for (const QString& field : secretFields()) {
        if (stored.contains(field))
            values[field] = stored[field];
    }
    return values;
}

QStringList accountStack()
{
    return preferences::value(accountStackKey).texts();
}

/// Every write of the account store goes through here, so that a disk that refuses one is told of.
bool store(const QString& key, const QJsonValue& value)
{
    if (preferences::setValue(key, value))
        return true;
    KWDataStorage::announceRefusal();
    return false;
}

bool setAccountStack(const QStringList& stack)
{
    return store(accountStackKey, QJsonArray::fromStringList(stack));
}

bool moveToTopOfStack(const QString& entry)
{
    QStringList stack = accountStack();
    stack.removeAll(entry);
    return setAccountStack(stack << entry);
}

AuthorizationCenter::StoredLogin storedLogin(const QString& accountId)
{
    const auto setting = KWAccountPerferenceSetting::fromJson(load(accountId, settingPart).values);
    return {accountId, setting.userInputLoginName, setting.userInputPassword};
}

} // namespace

AuthorizationCenter& AuthorizationCenter::defaultCenter()
{
    static AuthorizationCenter center;
    return center;
}

AuthorizationCenter::AuthorizationCenter()
{
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
            &AuthorizationCenter::updateAccountLocalStore);
}

void AuthorizationCenter::setAccount(std::optional<KWAccount> account)
{
    m_account = std::move(account);
    if (secretsAwaitedBy != userId())
        secretsAwaitedBy.reset();
    if (m_setting && m_setting->userId != userId())
        m_setting.reset();
    followUserAndStudent();
    if (m_account)
        emit accountDidSignedIn(*m_account);
}

void AuthorizationCenter::setAccountPerferenceSetting(std::optional<KWAccountPerferenceSetting> setting)
{
    m_setting = std::move(setting);
}

void AuthorizationCenter::followUserAndStudent()
{
    if (m_account)
        KWDataBaseUtility::setUpDataBaseWithAccount(*m_account);
    else
        KWDataBaseUtility::closeDataBase();

    const std::pair ids{userId(), studentId()};
    if (std::exchange(announcedIds, ids) != ids)
        emit userOrStudentChanged();
}

void AuthorizationCenter::logout()
{
    // The login stays for the next sign-in, which opens a session of its own.
    if (m_account)
        m_account->cookieProperty.clear();
    updateAccountLocalStore();
    moveToTopOfStack(signedOutMarker);
    if (m_account)
        emit accountDidSignedOut(*m_account);
    m_setting.reset();
    setAccount(std::nullopt);
    emit logoutFinished();
    KWIMService::disconnectIM();
}

bool AuthorizationCenter::updateAccountLocalStore()
{
    // An account whose secrets are not yet unsealed would overwrite the stored ones with nothing.
    if (userId().isEmpty() || secretsAwaitedBy)
        return false;
    const auto setting = m_setting ? *m_setting : fetchAccountPerferenceSetting(userId());
    const std::optional<QJsonObject> account = sealed(m_account->toJson());
    const std::optional<QJsonObject> settings = sealed(setting.toJson());
    if (!account || !settings)
        return false;
    const QJsonObject record{{accountPart, *account}, {settingPart, *settings}};
    return store(recordKey(userId()), record) && moveToTopOfStack(userId());
}

bool AuthorizationCenter::restoreRecentUsedAccount()
{
    const auto recent = loginWithRecentUsedAccount();
    if (!recent)
        return false;
    const StoredValues account = load(recent->accountId, accountPart);
    const StoredValues setting = load(recent->accountId, settingPart);
    if (!account.isComplete || !setting.isComplete)
        return false;

    setAccountPerferenceSetting(KWAccountPerferenceSetting::fromJson(setting.values));
    setAccount(KWAccount::fromJson(account.values));
    return true;
}

bool AuthorizationCenter::restoreRecentUsedAccountWithoutSecrets()
{
    const QStringList stack = accountStack();
    if (stack.isEmpty() || stack.last() == signedOutMarker)
        return false;
    const StoredValues account = load(stack.last(), accountPart, Secrets::LeftOut);
    const StoredValues setting = load(stack.last(), settingPart, Secrets::LeftOut);
    if (!account.isComplete || !setting.isComplete)
        return false;

    secretsAwaitedBy = stack.last();
    setAccountPerferenceSetting(KWAccountPerferenceSetting::fromJson(setting.values));
    setAccount(KWAccount::fromJson(account.values));
    return true;
}

void AuthorizationCenter::prepareToUnseal(const QObject* context, std::function<void()> ready)
{
    if (secretsAwaitedBy)
        secrets::prepare(context, std::move(ready));
    else
        ready();
}

void AuthorizationCenter::startAskingForTheSealingKey() const
{
    const QStringList stack = accountStack();
    if (!stack.isEmpty() && stack.last() != signedOutMarker)
        secrets::startAsking();
}

bool AuthorizationCenter::unsealRestoredAccount()
{
    if (!secretsAwaitedBy)
        return true;
    const StoredValues account = load(*secretsAwaitedBy, accountPart);
    const StoredValues setting = load(*secretsAwaitedBy, settingPart);
    secretsAwaitedBy.reset();
    if (!account.isComplete || !setting.isComplete) {
        setAccountPerferenceSetting(std::nullopt);
        setAccount(std::nullopt);
        return false;
    }

    // Only the secrets are taken from the store: whatever else changed meanwhile stays.
    *m_account = KWAccount::fromJson(withSecrets(m_account->toJson(), account.values));
    if (m_setting)
        *m_setting = KWAccountPerferenceSetting::fromJson(withSecrets(m_setting->toJson(), setting.values));
    return true;
}

std::optional<AuthorizationCenter::StoredLogin> AuthorizationCenter::loginWithRecentUsedAccount() const
{
    const QStringList stack = accountStack();
    if (stack.isEmpty() || stack.last() == signedOutMarker)
        return std::nullopt;
    return storedLogin(stack.last());
}

QList<AuthorizationCenter::StoredLogin> AuthorizationCenter::fetchUserInputLoginNameAndInputPassword() const
{
    QList<StoredLogin> logins;
    for (const QString& accountId : accountStack()) {
        if (accountId != signedOutMarker)
            logins.append(storedLogin(accountId));
    }
    return logins;
}

std::optional<KWAccount> AuthorizationCenter::fetchAccount(const QString& accountId) const
{
    const StoredValues account = load(accountId, accountPart, Secrets::LeftOut);
    if (!account.isComplete)
        return std::nullopt;
    return KWAccount::fromJson(account.values);
}

KWAccountPerferenceSetting AuthorizationCenter::fetchAccountPerferenceSetting(const QString& accountId) const
{
    auto setting = KWAccountPerferenceSetting::fromJson(load(accountId, settingPart).values);
    setting.userId = accountId;
    return setting;
}

QStringList AuthorizationCenter::listAllAccountId() const
{
    return accountStack();
}

void AuthorizationCenter::removeAccountWithAccountId(const QString& accountId)
{
    QStringList stack = accountStack();
    const bool wasMostRecent = stack.endsWith(accountId);
    stack.removeOne(accountId);
    setAccountStack(stack);
    store(recordKey(accountId), QJsonValue::Undefined);

    // Otherwise the next start would sign in whichever account has come to lie on top.
    if (wasMostRecent && !stack.isEmpty())
        moveToTopOfStack(signedOutMarker);
}

QString AuthorizationCenter::noticeLatestVersion() const
{
    return preferences::value(noticeVersionKey(userId())).text();
}

void AuthorizationCenter::setNoticeLatestVersion(const QString& version)
{
    if (m_account)
        store(noticeVersionKey(userId()), version);
}

bool AuthorizationCenter::isDevelopment() const
{
    return preferences::value(developmentKey).flag();
}

void AuthorizationCenter::setIsDevelopment(bool development)
{
    preferences::setValue(developmentKey, development);
}
