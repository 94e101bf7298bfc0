/*
 * Checks that the notices in the database and the stored version of the notice box stay in step
 * when a sync is cut short. One test starts its own executable as a child process, kills it at
 * several moments of its first sync, and compares what the child left behind with a complete sync
 * made beforehand. It then launches on the same data and expects the gap to be filled. The other
 * test blocks the database's writes and expects the version to stay put until a later sync
 * delivers both notices.
 */
#include "app/KWIMService.h"
#include "app/KWNotice.h"
#include "app/db/FMDatabaseManager.h"
#include "app/db/SqliteConnection.h"
#include "demo/messaging/Notices.h"
#include "platform/Preferences.h"
#include "support/gui/AppTest.h"

#include <QDir>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

// Vectors, for Qt's comparison of two empty lists of numbers hands null to memcmp.
std::vector<qint64> storedNoticeVersions()
{
    std::vector<qint64> versions;
    for (const KWNotice& notice : KWNotice::listAllObjects())
        versions.push_back(notice.version.toLongLong());
    // Sorted so that back() is the highest version and two lists compare by content. Duplicates
    // stay in, so a notice stored twice makes a comparison fail.
    std::ranges::sort(versions);
    return versions;
}

// Takes its list by value, so the caller's stays whole for the next round: {3, 5, 8} up to 5 gives
// {3, 5}.
std::vector<qint64> upTo(std::vector<qint64> versions, qint64 last)
{
    std::erase_if(versions, [last](qint64 version) { return version > last; });
    return versions;
}

/// The version of the notice box from which the device goes on.
qint64 storedBoxVersion()
{
    // Text that is no number, empty text included, reads as 0.
    return preferences::value(QString(demo::sample::parent.userId) + "_im2_version_key").text().toLongLong();
}

std::string testName()
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    return std::string(test->test_suite_name()) + '.' + test->name();
}

void wait(std::chrono::milliseconds time)
{
    QEventLoop loop;
    QTimer::singleShot(time, &loop, &QEventLoop::quit);
    loop.exec();
}

/// The test runs itself as its child: with SOUND_CHILD_HOME set, it signs in on that data folder, against a school
/// with thousands of notices, and runs until it is killed.
class KilledNoticeSyncTest : public AppTest {
protected:
    KilledNoticeSyncTest()
        : AppTest({.large = true})
    {
        // Runs after the base class constructor, so this folder stands over one set there.
        if (isChild())
            qputenv("QUILLMARK_HOME", qgetenv("SOUND_CHILD_HOME"));
        FMDatabaseManager::registerClasses<KWNotice>();
    }

    static bool isChild() { return qEnvironmentVariableIsSet("SOUND_CHILD_HOME"); }

    void signInUntilKilled()
    {
        QObject::connect(&service, &demo::DemoService::requestReceived, [](const demo::Request& request) {
            if (request.path == "/msg_box/syncMsgPb") {
                std::printf("syncing\n");
                // A piped stdout is usually buffered in full, so without the flush the parent
                // could wait in vain for this line.
                std::fflush(stdout);
            }
        });
        launch();
        signInByClicks();
        QEventLoop().exec();
    }

    static QStringList databasesIn(const QString& home)
    {
        return QDir(home + "/Library").entryList({"*.sqlite"}, QDir::Files);
    }

    /// Quits, and leaves the database closed as a new process finds it.
    void quitAll()
    {
        quit();
        FMDatabaseManager::close();
    }
};

TEST_F(KilledNoticeSyncTest, ARestartFindsEveryNoticeUpToTheStoredVersionAndTheBadgeCountsThem)
{
    // The child is started with this test's own name as its filter, so it enters the same body and
    // must turn off here, before it would start children itself.
    if (isChild())
        return signInUntilKilled();

    launch();
    signInByClicks();
    const std::vector<qint64> allNotices = storedNoticeVersions();
    ASSERT_GT(allNotices.size(), 1000);
    ASSERT_EQ(storedBoxVersion(), allNotices.back());
    quitAll();

    for (const int delay : {0, 30, 60, 90, 120, 150, 200, 300, 500}) {
        const QTemporaryDir home;
        // The parent reads the stored version and later launches from the folder that the child
        // used.
        qputenv("QUILLMARK_HOME", home.path().toLocal8Bit());
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("SOUND_CHILD_HOME", home.path());
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=" + QString::fromStdString(testName())});
        // Other lines on the child's output are read and passed over, one at each poll. The delay
        // counts from this request.
        ASSERT_TRUE(waitUntil([&] { return child.canReadLine() && child.readLine() == "syncing\n"; }));
        wait(std::chrono::milliseconds(delay));
        child.kill();
        ASSERT_TRUE(child.waitForFinished());

        const qint64 version = storedBoxVersion();
        const QStringList databases = databasesIn(home.path());
        ASSERT_LE(databases.size(), 1) << databases.join(", ").toStdString();
        if (databases.isEmpty()) {
            EXPECT_EQ(version, 0) << "killed after " << delay << " ms";
        } else {
            ASSERT_TRUE(FMDatabaseManager::open(home.path() + "/Library/" + databases.first()));
            // Rows beyond the stored version are allowed, for they can come again: version 40 with
            // notices up to 55 passes, but version 55 with notices only up to 40 fails.
            EXPECT_EQ(upTo(storedNoticeVersions(), version), upTo(allNotices, version))
                << "killed after " << delay << " ms, with version " << version << " stored";
            FMDatabaseManager::close();
        }

        launch();
        EXPECT_EQ(storedNoticeVersions(), allNotices) << "killed after " << delay << " ms";
        const qint64 unread = KWNotice::unreadCount();
        EXPECT_EQ(unread, qint64(allNotices.size()));
        EXPECT_EQ(app->window.windowTitle(), QString("Quillmark (%1)").arg(unread))
            << "killed after " << delay << " ms";
        quitAll();
    }
}

class NoticeSyncTest : public AppTest {};

TEST_F(NoticeSyncTest, NoticesThatCouldNotBeStoredComeAgainWithTheNextSync)
{
    launchSignedIn();
    const qint64 stored = KWNotice::count();
    const qint64 version = storedBoxVersion();
    ASSERT_GT(version, 0);

    // Another connection that holds the file makes every write of the application fail, and nothing else.
    auto other = std::make_unique<SqliteConnection>(FMDatabaseManager::path());
    ASSERT_TRUE(other->execute("begin exclusive"));
    service.clearRequests();
    demo::sendNotice(service, "下周一停课");
    // The request list was cleared before sending, so this sees only the new sync; settling then
    // lets the failed write finish before the version is compared.
    ASSERT_TRUE(waitUntil([&] { return !service.requests("/msg_box/syncMsgPb").isEmpty(); }));
    settle();
    EXPECT_EQ(storedBoxVersion(), version);

    ASSERT_TRUE(other->execute("rollback"));
    other.reset();
    demo::sendNotice(service, "下周二停课");
    // Counts the notice refused under the lock as well as the new one.
    ASSERT_TRUE(waitUntil([&] { return KWNotice::count() == stored + 2; }));
    settle();
    EXPECT_EQ(storedBoxVersion(), version + 2);
    EXPECT_EQ(app->window.windowTitle(), QString("Quillmark (%1)").arg(KWNotice::unreadCount()));
}

} // namespace
