#include "app/AuthorizationCenter.h"
#include "app/AppConfig.h"
#include "app/KWDataBaseUtility.h"
#include "app/db/KWModel.h"
#include "platform/Preferences.h"
#include "support/Testing.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

struct ChildNote : KWModel<ChildNote> {
    QString text;

    KW_FIELDS(text)
};

namespace {

class AuthorizationCenterTest : public testing::Test {
protected:
    void signIn(const QString& userId, const QString& studentId = {})
    {
        KWAccount account;
        account.userId = userId;
        account.studentId = studentId;
        account.password = "secret of " + userId;
        KWAccountPerferenceSetting setting;
        setting.userId = userId;
        setting.userInputLoginName = "name of " + userId;
        setting.userInputPassword = account.password;
        center.setAccount(account);
        center.setAccountPerferenceSetting(setting);
        ASSERT_TRUE(center.updateAccountLocalStore());
    }

    QStringList history() const
    {
        QStringList rows;
        for (const auto& [id, name, password] : center.fetchUserInputLoginNameAndInputPassword())
            rows << id + '|' + name + '|' + password;
        return rows;
    }

    AuthorizationCenter& center = AuthorizationCenter::defaultCenter();
};

TEST_F(AuthorizationCenterTest, TheStackKeepsEachAccountOnceWithTheMostRecentLast)
{
    EXPECT_FALSE(center.restoreRecentUsedAccount());
    signIn("1");
    signIn("2");
    center.logout();
    EXPECT_EQ(center.listAllAccountId(), (QStringList{"1", "2", "Device"}));
    EXPECT_FALSE(center.restoreRecentUsedAccount());
    EXPECT_EQ(center.accountPerferenceSetting(), nullptr);

    signIn("1");
    EXPECT_EQ(center.loginWithRecentUsedAccount()->accountId, "1");
    EXPECT_EQ(history(), (QStringList{"2|name of 2|secret of 2", "1|name of 1|secret of 1"}));

    center.removeAccountWithAccountId("2");
    EXPECT_EQ(center.listAllAccountId(), (QStringList{"Device", "1"}));
    EXPECT_TRUE(preferences::value("AccountLocalStore_AccountId:2").isNull());
}

TEST_F(AuthorizationCenterTest, RemovingTheMostRecentAccountDoesNotSignInTheOneBefore)
{
    signIn("1");
    signIn("2");
    center.removeAccountWithAccountId("2");
    EXPECT_FALSE(center.loginWithRecentUsedAccount());
}

TEST_F(AuthorizationCenterTest, QuittingStoresBothRecordsAsTheyAre)
{
    signIn("1", "10");
    center.account()->bindingStudentNumber = {"07", "07"};
    center.account()->cookieProperty = {{"Name", "session"}, {"Value", "abc"}};
    center.accountPerferenceSetting()->localNotificationHour = 0;
    center.accountPerferenceSetting()->userKeyValue["guide"] = true;
    const KWAccount account = *center.account();
    const KWAccountPerferenceSetting setting = *center.accountPerferenceSetting();

    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(); });
    QCoreApplication::exec();
    center.setAccount(std::nullopt);

    ASSERT_TRUE(center.restoreRecentUsedAccount());
    EXPECT_EQ(*center.account(), account);
    EXPECT_EQ(*center.accountPerferenceSetting(), setting);
    EXPECT_EQ(FMDatabaseManager::path(), AppConfig::libraryPath() + "/1_StudentId10.sqlite");
}

TEST_F(AuthorizationCenterTest, SecretsThatCannotBeUnsealedRestoreNobodyAndDeleteNothing)
{
    signIn("1", "10");
    center.setAccount(std::nullopt);
    const QString key = "AccountLocalStore_AccountId:1";
    const Json record = preferences::value(key);

    // The same record in a data folder with another key.
    const QTemporaryDir otherHome;
    qputenv("QUILLMARK_HOME", otherHome.path().toLocal8Bit());
    preferences::setValue(key, record.value());
    preferences::setValue("AccountStack", QJsonArray{"1"});

    EXPECT_FALSE(center.restoreRecentUsedAccount());
    EXPECT_EQ(center.account(), nullptr);
    EXPECT_EQ(history(), QStringList{"1|name of 1|"});
    EXPECT_EQ(preferences::value(key), record);
}

TEST_F(AuthorizationCenterTest, OnlyTheCurrentChildsDatabaseIsEverOpen)
{
    FMDatabaseManager::registerClasses<ChildNote>();
    ChildNote note;
    signIn("1", "10");
    ASSERT_TRUE(note.insertOrReplace());
    center.account()->setStudentId("11");
    EXPECT_EQ(ChildNote::count(), 0);

    for (const auto& leave : std::array<std::function<void()>, 2>{[&] { signIn("2"); }, [&] { center.logout(); }}) {
        signIn("1", "10");
        ASSERT_EQ(ChildNote::count(), 1);
        leave();
        EXPECT_EQ(ChildNote::count(), 0);
        EXPECT_FALSE(note.insertOrReplace());
    }
}

TEST_F(AuthorizationCenterTest, IdsCannotLeadADatabaseOutOfTheLibrary)
{
    const QString library = AppConfig::libraryPath();
    signIn("../u", "a/b~%学-_.9");
    EXPECT_TRUE(QFile::exists(library + "/..%2Fu_StudentIda%2Fb%7E%25%E5%AD%A6-_.9.sqlite"));
    EXPECT_EQ(KWDataBaseUtility::accountDataBasePath("../u"), library + "/..%2Fu.sqlite");

    center.setIsDevelopment(true);
    KWDataBaseUtility::changeDataBaseWithStudentId("7");
    EXPECT_EQ(FMDatabaseManager::path(), library + "/Test_..%2Fu_StudentId7.sqlite");
}

TEST_F(AuthorizationCenterTest, EachAccountHasItsOwnNoticeVersion)
{
    signIn("1");
    center.setNoticeLatestVersion("42");
    signIn("2");
    EXPECT_EQ(center.noticeLatestVersion(), "");
    signIn("1");
    EXPECT_EQ(center.noticeLatestVersion(), "42");
}

} // namespace
