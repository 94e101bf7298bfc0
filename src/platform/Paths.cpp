#include "platform/Paths.h"

#include "platform/DataFolderLock.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <cstdio>
#include <sys/stat.h>

namespace paths {
namespace {

QString homeLocation()
{
    return isRelocated() ? QDir(qEnvironmentVariable("QUILLMARK_HOME")).absolutePath()
                         : QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/quillmark";
}

constexpr auto preferencesFolder = "/Preferences";

bool isInHome(const QString& path)
{
    const QString home = homeLocation();
    const QString cleaned = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    return cleaned == home || cleaned.startsWith(home + '/');
}

} // namespace

QString folder(const QString& path)
{
    // A launch asks for its folders some fifty times; one look finds each made and closed to others already.
    struct stat found {};
    if (::stat(QFile::encodeName(path).constData(), &found) == 0 && S_ISDIR(found.st_mode) &&
        (found.st_mode & (S_IRWXG | S_IRWXO)) == 0)
        return path;
    if (!mayWrite(path))
        return path;
    constexpr auto forOthers =
        QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    QDir().mkpath(path);
    if (const auto permissions = QFile::permissions(path); permissions & forOthers)
        QFile::setPermissions(path, permissions & ~forOthers);
    return path;
}

bool isRelocated()
{
    return !qEnvironmentVariableIsEmpty("QUILLMARK_HOME");
}

QString home()
{
    return folder(homeLocation());
}

QString preferences()
{
    return folder(home() + preferencesFolder);
}

QString preferencesLocation()
{
    return homeLocation() + preferencesFolder;
}

QString library()
{
    return folder(home() + "/Library");
}

QString documents()
{
    return folder(home() + "/Documents");
}

QString caches()
{
    return folder(home() + "/Caches");
}

bool mayWrite(const QString& path)
{
    return DataFolderLock::mayWrite() || !isInHome(path);
}

bool remove(const QString& path)
{
    if (!mayWrite(path))
        return false;
    const QFileInfo entry(path);
    return entry.isDir() && !entry.isSymLink() ? QDir(path).removeRecursively() : QFile::remove(path);
}

bool writeAtomically(const QString& path, const QByteArray& bytes)
{
    if (!mayWrite(path))
        return false;
    QSaveFile file(path);
    const bool isOwnersAlone = isInHome(path);
    // A failure of the last buffered write, which a full disk gives, would not stop the commit.
    return file.open(QIODevice::WriteOnly) &&
           (!isOwnersAlone || file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) &&
           file.write(bytes) == bytes.size() && file.flush() && file.commit();
}

bool replaceWithoutSyncing(const QString& path, const QByteArray& bytes)
{
    if (!mayWrite(path))
        return false;
    // A file of its own beside the old one, made owner-only, takes its place once it is whole.
    QTemporaryFile file(path + ".XXXXXX");
    if (!file.open() || file.write(bytes) != bytes.size() || !file.flush())
        return false;
    file.close();
    if (std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        return false;
    file.setAutoRemove(false);
    return true;
}

QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace paths
