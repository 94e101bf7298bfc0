#include "platform/DataFolderLock.h"

#include "platform/Paths.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const DataFolderLock* current = nullptr;

} // namespace

DataFolderLock::DataFolderLock()
    : file(path())
{
    // Staleness is decided here, by whether a running copy holds the lock, however long it has been running.
    file.setStaleLockTime(0);
    m_state = take();
    current = this;
}

DataFolderLock::~DataFolderLock()
{
    if (current == this)
        current = nullptr;
}

QString DataFolderLock::path()
{
    return paths::home() + "/quillmark.lock";
}

bool DataFolderLock::mayWrite()
{
    return !current || current->m_state == State::Held;
}

QString DataFolderLock::whyNothingIsSaved()
{
    return current && current->m_state == State::NotAFile ? "数据文件夹中的 quillmark.lock 不是普通文件，数据无法保存"
                                                          : QString();
}

DataFolderLock::State DataFolderLock::take()
{
    // A few turns at most: another copy may take or let go of the lock between two looks.
    for (int turn = 0; turn < 4; ++turn) {
        switch (examine()) {
        case Found::Running:
            return State::TakenByAnotherCopy;
        case Found::NotAFile:
            return State::NotAFile;
        case Found::Stuck:
            return State::CannotBeHeld;
        case Found::Nothing:
        case Found::Removed:
            break;
        }
        if (file.tryLock())
            return State::Held;
        if (file.error() != QLockFile::LockFailedError)
            return State::CannotBeHeld;
    }
    return State::TakenByAnotherCopy;
}

/// Looks at what lies at the lock's path without following a link or waiting on a pipe, and removes a lock that no
/// running copy holds.
DataFolderLock::Found DataFolderLock::examine()
{
    const QByteArray name = QFile::encodeName(file.fileName());
    const int descriptor = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return errno == ENOENT ? Found::Nothing : errno == ELOOP ? Found::NotAFile : Found::Stuck;
    const auto closing = qScopeGuard([descriptor] { ::close(descriptor); });
    struct stat found {};
    if (::fstat(descriptor, &found) != 0)
        return Found::Stuck;
    if (!S_ISREG(found.st_mode))
        return Found::NotAFile;
    if (isHeldByAnotherProcess(descriptor))
        return Found::Running;
    // Where the file system keeps no such locks, the process that the lock names tells.
    if (namesARunningCopy())
        return Found::Running;
    // Removed while it is locked here, unless another copy has already put a lock of its own in its place.
    struct stat there {};
    if (::stat(name.constData(), &there) != 0)
        return errno == ENOENT ? Found::Removed : Found::Stuck;
    if (there.st_dev != found.st_dev || there.st_ino != found.st_ino)
        return Found::Removed;
    return ::unlink(name.constData()) == 0 || errno == ENOENT ? Found::Removed : Found::Stuck;
}

/// Whether another process keeps the file locked. A running copy keeps its lock locked for as long as it runs, and
/// the system lets go of it when the copy ends; a copy that starts at the same time holds it only for the moment it
/// looks, as this one does.
bool DataFolderLock::isHeldByAnotherProcess(int descriptor)
{
    for (int look = 0; look < 10; ++look) {
        if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK)
            return false;
        QThread::msleep(20);
    }
    return true;
}

bool DataFolderLock::namesARunningCopy()
{
    qint64 pid = 0;
    QString host;
    QString application;
    if (!file.getLockInfo(&pid, &host, &application) || pid <= 0 || pid == QCoreApplication::applicationPid())
        return false;
    // A copy on another machine that shares the folder cannot be seen from here.
    if (!host.isEmpty() && host != QSysInfo::machineHostName())
        return true;
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
        return false;
    const QString program = QFileInfo(QString("/proc/%1/exe").arg(pid)).symLinkTarget();
    return program.isEmpty() || QFileInfo(program).fileName() == application;
}
