#include "platform/Paths.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

namespace paths {
namespace {

QString homeLocation()
{
    return isRelocated() ? QDir(qEnvironmentVariable("QUILLMARK_HOME")).absolutePath()
                         : QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/quillmark";
}

constexpr auto preferencesFolder = "/Preferences";

} // namespace

QString folder(const QString& path)
{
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

bool writeAtomically(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // A failure of the last buffered write, which a full disk gives, would not stop the commit.
    return file.open(QIODevice::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
           file.write(bytes) == bytes.size() && file.flush() && file.commit();
}

QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace paths
