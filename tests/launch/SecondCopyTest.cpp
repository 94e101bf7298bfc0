#include "demo/DemoService.h"
#include "platform/Paths.h"
#include "support/Testing.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QProcess>

#include <csignal>

namespace {

constexpr auto alreadyRunning = "Quillmark 已在运行";

/// Every file of the data folder with its size, time and contents, so that any write shows.
QStringList snapshotOf(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo file(it.next());
        files << QString("%1 %2 %3 %4")
                     .arg(file.filePath(), QString::number(file.size()),
                          QString::number(file.lastModified().toMSecsSinceEpoch()),
                          QString::fromLatin1(
                              QCryptographicHash::hash(paths::read(file.filePath()), QCryptographicHash::Md5).toHex()));
    }
    files.sort();
    return files;
}

/// Copies of the built application, on the test's own data folder and the demo service.
class SecondCopy : public testing::Test {
protected:
    ~SecondCopy() override
    {
        for (QProcess* copy : copies) {
            copy->kill();
            copy->waitForFinished();
            delete copy;
        }
    }

    QProcess* start(const QString& dataFolder = {})
    {
        auto* copy = new QProcess;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (!dataFolder.isEmpty())
            environment.insert("QUILLMARK_HOME", dataFolder);
        environment.insert("QUILLMARK_BASE_URL", service.url());
        copy->setProcessEnvironment(environment);
        copy->start(QCoreApplication::applicationDirPath() + "/quillmark");
        EXPECT_TRUE(copy->waitForStarted());
        copies.append(copy);
        return copy;
    }

    /// Waits until the copy has taken the folder and written the account store.
    bool holdsTheFolder(QProcess* copy) const
    {
        return waitUntil([&] {
            return paths::read(home + "/quillmark.lock").startsWith(QByteArray::number(copy->processId()) + '\n') &&
                   QFile::exists(home + "/Preferences/preferences.json");
        });
    }

    demo::DemoService service;
    const QString home = paths::home();
    QList<QProcess*> copies;
};

TEST_F(SecondCopy, QuitsWithoutTouchingTheFolderThatARunningCopyHolds)
{
    QProcess* first = start();
    ASSERT_TRUE(holdsTheFolder(first));
    // Stopped, the first copy writes nothing more of its own while it holds the lock.
    ::kill(static_cast<pid_t>(first->processId()), SIGSTOP);
    const QStringList before = snapshotOf(home);

    QProcess* second = start();
    ASSERT_TRUE(waitUntil([&] { return second->state() == QProcess::NotRunning; }));
    EXPECT_NE(second->exitCode(), 0);
    EXPECT_TRUE(QString::fromUtf8(second->readAllStandardError()).contains(alreadyRunning));
    EXPECT_EQ(snapshotOf(home), before);
    ::kill(static_cast<pid_t>(first->processId()), SIGCONT);
    EXPECT_EQ(first->state(), QProcess::Running);
}

TEST_F(SecondCopy, TakesOverTheLockOfACopyThatWasKilled)
{
    QProcess* killed = start();
    ASSERT_TRUE(holdsTheFolder(killed));
    ::kill(static_cast<pid_t>(killed->processId()), SIGKILL);
    ASSERT_TRUE(killed->waitForFinished());
    ASSERT_TRUE(QFile::exists(home + "/quillmark.lock"));
    // The next copy writes it again once it has started.
    ASSERT_TRUE(QFile::remove(home + "/Preferences/preferences.json"));

    QProcess* next = start();
    ASSERT_TRUE(holdsTheFolder(next));
    EXPECT_EQ(next->state(), QProcess::Running);
    EXPECT_FALSE(QString::fromUtf8(next->readAllStandardError()).contains(alreadyRunning));

    // It quits as usual on a signal, and lets the folder go.
    next->terminate();
    ASSERT_TRUE(waitUntil([&] { return next->state() == QProcess::NotRunning; }));
    EXPECT_EQ(next->exitCode(), 0);
    EXPECT_FALSE(QFile::exists(home + "/quillmark.lock"));
}

TEST_F(SecondCopy, AFolderThatCannotBeWrittenStopsNoCopy)
{
    QProcess* copy = start("/proc/no-such-folder");
    QString errors;
    ASSERT_TRUE(waitUntil([&] {
        errors += QString::fromUtf8(copy->readAllStandardError());
        return errors.contains("The preferences could not be written");
    }));
    EXPECT_EQ(copy->state(), QProcess::Running);
    EXPECT_FALSE(errors.contains(alreadyRunning));
}

} // namespace
