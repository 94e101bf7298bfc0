#include "app/KWEnvManager.h"

#include "app/AuthorizationCenter.h"

namespace {

QString setting(const char* variable, const QString& fallback = {})
{
    const QString value = qEnvironmentVariable(variable);
    return value.isEmpty() ? fallback : value;
}

QString address(const char* variable, const QString& fallback = {})
{
    QString value = setting(variable, fallback);
    while (value.endsWith('/'))
        value.chop(1);
    return value;
}

QList<KWEnvManager::TestAccount> parseTestAccounts(const QString& pairs)
{
    QList<KWEnvManager::TestAccount> accounts;
    for (const QString& pair : pairs.split(',', Qt::SkipEmptyParts))
        accounts.append({pair.section(':', 0, 0), pair.section(':', 1)});
    return accounts;
}

} // namespace

KWEnvManager& KWEnvManager::sharedInstance()
{
    static KWEnvManager instance;
    return instance;
}

KWEnvManager::KWEnvManager()
{
    readTexts();
}

void KWEnvManager::setEnvironmentParams()
{
    readTexts();

    const bool test = AuthorizationCenter::defaultCenter().isDevelopment();
    TCP_CONN_TIMEOUT = 5;
    IM_CONN_TIMEOUT = test ? 500 : 5;
    IM_DISCONN_TIMEOUT = test ? 500 : 5;
    CONTENT_TIMEOUT = test ? 500 : 5;
    CONNECT_RETRY = 2;
    CONTENT_RETRY = test ? 0 : 1;
    PING_INTERVAL = test ? 50 : 60;
    PING_TIMEOUT = test ? 50 : 5;
    PING_RETRY = test ? 0 : 1;
}

void KWEnvManager::readTexts()
{
    const bool test = AuthorizationCenter::defaultCenter().isDevelopment();
    const QString domain = test ? "test.quillmark.example" : "quillmark.example";

    baseURL = address("QUILLMARK_BASE_URL", "https://api." + domain);
    feBaseURL = address("QUILLMARK_FE_BASE_URL", "https://m." + domain);
    NAME_SERVICE_URL = address("QUILLMARK_NAME_SERVICE_URL", "https://names." + domain);
    avatarImageHost = address("QUILLMARK_AVATAR_HOST", "https://avatars." + domain);
    answerBannerHost = address("QUILLMARK_ANSWER_BANNER_HOST");
    storePageURL = setting("QUILLMARK_STORE_PAGE_URL", "https://store.example/apps/quillmark");
    feedbackURL = setting("QUILLMARK_FEEDBACK_URL", feBaseURL + "/#/feedback");

    siteHost = setting("QUILLMARK_SITE_HOST", "www.quillmark.example");
    hotline = setting("QUILLMARK_HOTLINE", "400-000-0000");

    imConnectCookie = setting("QUILLMARK_IM_COOKIE", "00000000-0000-4000-8000-000000000000");
    objectStoreBucket = setting("QUILLMARK_OBJECT_STORE_BUCKET", "corvane-app");
    objectStoreDomain = setting("QUILLMARK_OBJECT_STORE_DOMAIN", "objects.example");
    objectStoreAccessKeyId = setting("QUILLMARK_OBJECT_STORE_KEY_ID");
    objectStoreSecretKey = setting("QUILLMARK_OBJECT_STORE_SECRET_KEY");
    fallbackQQGroupNumber = setting("QUILLMARK_QQ_GROUP_NUMBER", "100000000");
    fallbackQQGroupKey = setting("QUILLMARK_QQ_GROUP_KEY", QString(64, '0'));

    testAccounts = parseTestAccounts(setting("QUILLMARK_TEST_ACCOUNTS"));
    sessionCookieName = test ? "qvk-test-session-id" : "qvk-session-id";
}
