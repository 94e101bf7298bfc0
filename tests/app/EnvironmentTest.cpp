#include "app/AppConfig.h"
#include "app/AuthorizationCenter.h"
#include "app/KWEnvManager.h"
#include "support/Testing.h"

#include <QUuid>

TEST(EnvironmentTest, VariablesOverrideTheDefaultsOfEitherEnvironment)
{
    qunsetenv("QUILLMARK_BASE_URL");
    KWEnvManager& env = KWEnvManager::sharedInstance();
    env.setEnvironmentParams();
    const QString production = env.baseURL;
    EXPECT_TRUE(production.startsWith("https://") && production.endsWith(".example"));
    EXPECT_TRUE(env.testAccounts.isEmpty());
    EXPECT_EQ(env.PING_INTERVAL, 60);

    AuthorizationCenter::defaultCenter().setIsDevelopment(true);
    qputenv("QUILLMARK_FE_BASE_URL", "http://pages.example/app/");
    qputenv("QUILLMARK_TEST_ACCOUNTS", "one:a:b,two:c");
    env.setEnvironmentParams();
    EXPECT_NE(env.baseURL, production);
    EXPECT_EQ(env.feBaseURL, "http://pages.example/app");
    EXPECT_EQ(env.sessionCookieName, "qvk-test-session-id");
    EXPECT_EQ(env.PING_INTERVAL, 50);
    ASSERT_EQ(env.testAccounts.size(), 2);
    EXPECT_EQ(env.testAccounts[0].password, "a:b");
    EXPECT_TRUE(AppConfig::appVersionWithBuild().endsWith("(测试)"));
}

TEST(EnvironmentTest, TheDeviceIdIsALastingUuid)
{
    const QString id = AppConfig::deviceId();
    EXPECT_FALSE(QUuid(id).isNull());
    EXPECT_EQ(AppConfig::deviceId(), id);
}
