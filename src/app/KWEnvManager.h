#pragma once

#include <QList>
#include <QString>

/// The settings of the current environment: production, or the test one while `AuthorizationCenter::isDevelopment`.
/// Each text has a compiled-in default that the environment variable named beside it overrides.
class KWEnvManager {
public:
    struct TestAccount {
        QString loginName;
        QString password;
    };

    static KWEnvManager& sharedInstance();

    /// Reads every value anew. Runs at start-up and at every sign-in.
    void setEnvironmentParams();

    // Addresses, without a trailing slash.
    QString baseURL;          ///< QUILLMARK_BASE_URL
    QString feBaseURL;        ///< QUILLMARK_FE_BASE_URL: the web pages
    QString NAME_SERVICE_URL; ///< QUILLMARK_NAME_SERVICE_URL
    QString avatarImageHost;  ///< QUILLMARK_AVATAR_HOST: with its scheme; an avatar is this, "/" and its id
    QString answerBannerHost; ///< QUILLMARK_ANSWER_BANNER_HOST: with its scheme; empty by default
    QString storePageURL;     ///< QUILLMARK_STORE_PAGE_URL
    QString feedbackURL;      ///< QUILLMARK_FEEDBACK_URL

    QString siteHost; ///< QUILLMARK_SITE_HOST
    QString hotline;  ///< QUILLMARK_HOTLINE

    QString imConnectCookie;        ///< QUILLMARK_IM_COOKIE
    QString objectStoreBucket;      ///< QUILLMARK_OBJECT_STORE_BUCKET
    QString objectStoreDomain;      ///< QUILLMARK_OBJECT_STORE_DOMAIN: the host is the bucket, a dot and this
    QString objectStoreAccessKeyId; ///< QUILLMARK_OBJECT_STORE_KEY_ID; empty by default
    QString objectStoreSecretKey;   ///< QUILLMARK_OBJECT_STORE_SECRET_KEY; empty by default
    QString fallbackQQGroupNumber;  ///< QUILLMARK_QQ_GROUP_NUMBER
    QString fallbackQQGroupKey;     ///< QUILLMARK_QQ_GROUP_KEY

    QList<TestAccount> testAccounts; ///< QUILLMARK_TEST_ACCOUNTS, as "name:password,name:password"; none by default

    QString sessionCookieName;

    // The messaging client's time-outs and interval (seconds) and retry counts; 0 until `setEnvironmentParams`.
    int TCP_CONN_TIMEOUT = 0;
    int IM_CONN_TIMEOUT = 0;
    int IM_DISCONN_TIMEOUT = 0;
    int CONTENT_TIMEOUT = 0;
    int CONNECT_RETRY = 0;
    int CONTENT_RETRY = 0;
    int PING_INTERVAL = 0;
    int PING_TIMEOUT = 0;
    int PING_RETRY = 0;

private:
    KWEnvManager();
    Q_DISABLE_COPY_MOVE(KWEnvManager)

    void readTexts();
};
