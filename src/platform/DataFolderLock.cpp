#include "platform/DataFolderLock.h"

#include "platform/Paths.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const DataFolderLock* current = nullptr;

} // namespace

DataFolderLock::DataFolderLock()
{
    m_state = take();
    current = this;
}

DataFolderLock::~DataFolderLock()
{
    if (current == this)
        current = nullptr;
    // The file stays: a copy that starts meanwhile may already wait on it, and removing it would let a third make
    // another in its place.
    if (descriptor >= 0)
        ::close(descriptor);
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

/// Opens what lies at the lock's path without following a link or waiting on a pipe, and locks it if it is a plain
/// file. Opening and locking are two steps, but the lock is on the file that both copies open: of two that start at
/// once, one locks it and the other finds it locked, whatever lies between their steps.
DataFolderLock::State DataFolderLock::take()
{
    const QByteArray name = QFile::encodeName(path());
    const int opened = ::open(name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (opened < 0)
        return errno == ELOOP || errno == EISDIR || errno == ENXIO ? State::NotAFile : State::CannotBeHeld;
    struct stat found {};
    if (::fstat(opened, &found) != 0 || !S_ISREG(found.st_mode)) {
        ::close(opened);
        return S_ISREG(found.st_mode) ? State::CannotBeHeld : State::NotAFile;
    }
    int locked = -1;
    do
        locked = ::flock(opened, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        const bool taken = errno == EWOULDBLOCK;
        ::close(opened);
        return taken ? State::TakenByAnotherCopy : State::CannotBeHeld;
    }
    descriptor = opened;
    // For whoever looks: the process that holds the folder.
    const QByteArray holder = QByteArray::number(QCoreApplication::applicationPid()) + '\n';
    if (::ftruncate(descriptor, 0) == 0)
        std::ignore = ::pwrite(descriptor, holder.constData(), size_t(holder.size()), 0);
    return State::Held;
}
