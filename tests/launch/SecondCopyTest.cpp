#include "demo/DemoService.h"
#include "platform/Paths.h"
#include "support/Testing.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QProcess>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTcpServer>
#include <QThread>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr auto alreadyRunning = "Quillmark 已在运行";
constexpr auto notWritten = "The preferences could not be written";

/// Everything in the data folder: each entry with its kind, and a file's size, time and contents, so that any write
/// shows. Nothing but a plain file is opened.
QStringList snapshotOf(const QString& folder)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        if (entry.isSymLink())
            entries << entry.filePath() + " -> " + entry.symLinkTarget();
        else if (entry.isDir())
            entries << entry.filePath() + "/";
        else if (!entry.isFile())
            entries << entry.filePath() + " (special)";
        else
            entries << QString("%1 %2 %3 %4")
                           .arg(entry.filePath(), QString::number(entry.size()),
                                QString::number(entry.lastModified().toMSecsSinceEpoch()),
                                QString::fromLatin1(
                                    QCryptographicHash::hash(paths::read(entry.filePath()), QCryptographicHash::Md5)
                                        .toHex()));
    }
    entries.sort();
    return entries;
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

    QProcess* start(const QString& dataFolder = {}, const QString& platform = {})
    {
        auto* copy = new QProcess;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (!dataFolder.isEmpty())
            environment.insert("QUILLMARK_HOME", dataFolder);
        if (!platform.isEmpty())
            environment.insert("QT_QPA_PLATFORM", platform);
        environment.insert("QUILLMARK_BASE_URL", service.url());
        copy->setProcessEnvironment(environment);
        copy->start(QCoreApplication::applicationDirPath() + "/quillmark");
        EXPECT_TRUE(copy->waitForStarted());
        copies.append(copy);
        return copy;
    }

    /// Waits until the copy has taken the folder and written the account store.
    bool holdsTheFolder(QProcess* copy) const { return holds(copy, home); }

    static bool holds(QProcess* copy, const QString& folder)
    {
        return waitUntil([&] {
            return paths::read(folder + "/quillmark.lock").startsWith(QByteArray::number(copy->processId()) + '\n') &&
                   QFile::exists(folder + "/Preferences/preferences.json");
        });
    }

    /// Waits until the copy, running, has said all of `words` on its terminal, and gives what it said.
    static QString saysAll(QProcess* copy, const QStringList& words)
    {
        QString said;
        std::ignore = waitUntil([&] {
            said += QString::fromUtf8(copy->readAllStandardError());
            return copy->state() != QProcess::Running ||
                   std::ranges::all_of(words, [&](const QString& word) { return said.contains(word); });
        });
        return said;
    }

    static void end(QProcess* copy)
    {
        copy->kill();
        copy->waitForFinished();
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

    // It quits as usual on a signal, and lets the folder go; the lock's file stays for the next copy to lock.
    next->terminate();
    ASSERT_TRUE(waitUntil([&] { return next->state() == QProcess::NotRunning; }));
    EXPECT_EQ(next->exitCode(), 0);
    EXPECT_TRUE(QFile::exists(home + "/quillmark.lock"));
    EXPECT_TRUE(holdsTheFolder(start()));
}

TEST_F(SecondCopy, ASecondStartRaisesTheRunningCopyAndEnds)
{
    QProcess* first = start();
    ASSERT_TRUE(holdsTheFolder(first));
    const QStringList before = snapshotOf(home);

    QProcess* second = start();
    ASSERT_TRUE(waitUntil([&] { return second->state() == QProcess::NotRunning; }));
    EXPECT_EQ(second->exitCode(), 0) << "the running copy answered that it has raised its window";
    EXPECT_FALSE(QString::fromUtf8(second->readAllStandardError()).contains(alreadyRunning));
    EXPECT_EQ(first->state(), QProcess::Running);
    EXPECT_TRUE(snapshotOf(home).filter("quillmark.lock").size() == 1);
    EXPECT_EQ(paths::read(home + "/quillmark.lock"), QByteArray::number(first->processId()) + '\n');
    EXPECT_EQ(before.filter("Preferences"), snapshotOf(home).filter("Preferences"));
}

TEST_F(SecondCopy, OfTwoCopiesCaughtBetweenMakingTheLockAndLockingItOnlyOneHoldsTheFolder)
{
    if (QStandardPaths::findExecutable("strace").isEmpty())
        GTEST_SKIP() << "strace is not installed";
    if (sanitizerSlowdown > 1)
        GTEST_SKIP() << "a sanitized copy under a tracer starts too slowly for the timing that this forces";
    // The first copy makes the lock's file and then waits 0.3 s before it locks it; the second starts in between.
    auto* delayed = new QProcess;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QUILLMARK_BASE_URL", service.url());
    // The leak checker of a sanitized build cannot run under a tracer, and ends the traced copy with a failure.
    environment.insert("ASAN_OPTIONS", QStringList{environment.value("ASAN_OPTIONS"), "detect_leaks=0"}.join(':'));
    delayed->setProcessEnvironment(environment);
    delayed->start("strace",
                   {"-f", "-qq", "-o", "/dev/null", "-e", "trace=flock", "-e", "inject=flock:delay_enter=300000",
                    QCoreApplication::applicationDirPath() + "/quillmark"});
    ASSERT_TRUE(delayed->waitForStarted());
    copies.append(delayed);
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(home + "/quillmark.lock"); }, 5s));
    QThread::msleep(100);
    QProcess* prompt = start();

    ASSERT_TRUE(waitUntil([&] { return delayed->state() == QProcess::NotRunning; }))
        << "the delayed copy finds the folder held and ends";
    EXPECT_EQ(delayed->exitCode(), 0) << qPrintable(QString::fromUtf8(delayed->readAllStandardError()));
    EXPECT_TRUE(holdsTheFolder(prompt));
    EXPECT_EQ(prompt->state(), QProcess::Running);
    prompt->terminate();
    ASSERT_TRUE(waitUntil([&] { return prompt->state() == QProcess::NotRunning; }));
    EXPECT_EQ(prompt->exitCode(), 0);
    EXPECT_TRUE(QFile::exists(home + "/quillmark.lock"));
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

TEST_F(SecondCopy, TakesOverALockThatNamesNoRunningCopy)
{
    QProcess ended;
    ended.start("true");
    ASSERT_TRUE(ended.waitForFinished());
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    const QByteArray notQuillmark = QByteArray::number(QCoreApplication::applicationPid());
    const struct {
        const char* name;
        QByteArray lock;
    } locks[]{
        {"empty", ""},
        {"cut short while written", "4"},
        {"garbled", "\xff\xfe\n\n\x01garbled"},
        {"left by a copy that ended", QByteArray::number(ended.processId()) + "\nquillmark\n" + host + "\n"},
        {"naming a process that is no copy", notQuillmark + "\nquillmark\n" + host + "\n"},
    };
    for (const auto& [name, lock] : locks) {
        SCOPED_TRACE(name);
        const QString folder = paths::folder(home + "/" + name);
        QFile file(folder + "/quillmark.lock");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(lock);
        file.close();

        QProcess* copy = start(folder);
        EXPECT_TRUE(holds(copy, folder));
        EXPECT_EQ(copy->state(), QProcess::Running);
        EXPECT_FALSE(QString::fromUtf8(copy->readAllStandardError()).contains(alreadyRunning));
        end(copy);
    }
}

TEST_F(SecondCopy, WhatIsNoPlainFileAtTheLocksPathIsLeftAsItIsAndNothingIsWritten)
{
    const auto makeFifo = [](const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; };
    const struct {
        const char* name;
        std::function<bool(const QString&)> make;
    } things[]{
        {"a folder", [](const QString& path) { return QDir().mkdir(path); }},
        {"a link to nothing", [](const QString& path) { return QFile::link("no-such-file", path); }},
        {"a link to a file",
         [](const QString& path) {
             return paths::writeAtomically(path + ".target", "1\nquillmark\n") && QFile::link(path + ".target", path);
         }},
        {"a pipe", makeFifo},
    };
    for (const auto& [name, make] : things) {
        SCOPED_TRACE(name);
        const QString folder = paths::folder(home + "/" + name);
        ASSERT_TRUE(make(folder + "/quillmark.lock"));
        const QStringList before = snapshotOf(folder);

        QProcess* copy = start(folder);
        const QString said = saysAll(copy, {"is not a plain file", notWritten});
        EXPECT_EQ(copy->state(), QProcess::Running) << qPrintable(said);
        EXPECT_TRUE(said.contains(folder + "/quillmark.lock is not a plain file")) << qPrintable(said);
        EXPECT_FALSE(said.contains(alreadyRunning));
        EXPECT_EQ(snapshotOf(folder), before);
        end(copy);
    }
}

/// Makes a folder take no new entries, while what lies in it can still be written: an owner's permissions do that,
/// and for the superuser, whom they do not stop, the file system's own mark.
class ClosedFolder {
public:
    explicit ClosedFolder(QString path)
        : path(std::move(path))
    {
        closed = QProcess::execute(::geteuid() == 0 ? "chattr" : "chmod",
                                   {::geteuid() == 0 ? "+i" : "500", this->path}) == 0;
    }
    ~ClosedFolder()
    {
        QProcess::execute(::geteuid() == 0 ? "chattr" : "chmod", {::geteuid() == 0 ? "-i" : "700", path});
    }
    Q_DISABLE_COPY_MOVE(ClosedFolder)

    const QString path;
    bool closed = false;
};

TEST_F(SecondCopy, CopiesThatCannotTakeTheLockOfAClosedFolderWriteNothingUnderIt)
{
    for (const bool withKilledCopysLock : {true, false}) {
        SCOPED_TRACE(withKilledCopysLock ? "with a killed copy's lock" : "without a lock");
        const QString folder = paths::folder(home + (withKilledCopysLock ? "/killed" : "/unlocked"));
        QProcess* killed = start(folder);
        ASSERT_TRUE(holds(killed, folder));
        ::kill(static_cast<pid_t>(killed->processId()), SIGKILL);
        ASSERT_TRUE(killed->waitForFinished());
        if (!withKilledCopysLock) {
            ASSERT_TRUE(QFile::remove(folder + "/quillmark.lock"));
        }
        // Which a copy that holds the folder writes again as it starts.
        ASSERT_TRUE(QFile::remove(folder + "/Preferences/preferences.json"));
        const ClosedFolder top(folder);
        if (!top.closed) {
            GTEST_SKIP() << "a folder cannot be closed to new entries here";
        }
        ASSERT_TRUE(paths::writeAtomically(folder + "/Preferences/writable", "yes"));
        const QStringList before = snapshotOf(folder);

        QProcess* first = start(folder);
        if (withKilledCopysLock) {
            // The lock's file is there to be locked, so the folder is held, and a second start only raises the first.
            EXPECT_TRUE(holds(first, folder));
            QProcess* second = start(folder);
            ASSERT_TRUE(waitUntil([&] { return second->state() == QProcess::NotRunning; }));
            EXPECT_EQ(second->exitCode(), 0);
            end(first);
            continue;
        }
        // Two at once: neither keeps the other out, and neither writes the stored account or databases.
        QProcess* second = start(folder);
        for (QProcess* copy : {first, second}) {
            const QString said = saysAll(copy, {"cannot hold", notWritten});
            EXPECT_EQ(copy->state(), QProcess::Running) << qPrintable(said);
            EXPECT_TRUE(said.contains("nothing is saved in this run")) << qPrintable(said);
            EXPECT_FALSE(said.contains(alreadyRunning));
        }
        EXPECT_EQ(snapshotOf(folder), before);
        end(first);
        end(second);
    }
}

TEST_F(SecondCopy, TheWindowThatSaysAnotherCopyRunsEndsOnASignal)
{
    QProcess* first = start();
    ASSERT_TRUE(holdsTheFolder(first));
    // A copy that is stopped cannot answer, so the second says that one runs.
    ::kill(static_cast<pid_t>(first->processId()), SIGSTOP);
    QTcpServer freePort;
    ASSERT_TRUE(freePort.listen(QHostAddress::LocalHost));
    const quint16 port = freePort.serverPort();
    freePort.close();

    // A platform with a screen, on which the window is shown and waits for a click.
    QProcess* second = start({}, QString("vnc:port=%1").arg(port));
    ASSERT_TRUE(saysAll(second, {alreadyRunning}).contains(alreadyRunning));
    ASSERT_EQ(second->state(), QProcess::Running);
    second->terminate();
    ASSERT_TRUE(waitUntil([&] { return second->state() == QProcess::NotRunning; }));
    EXPECT_NE(second->exitCode(), 0);
    ::kill(static_cast<pid_t>(first->processId()), SIGCONT);
    EXPECT_EQ(first->state(), QProcess::Running);
}

} // namespace