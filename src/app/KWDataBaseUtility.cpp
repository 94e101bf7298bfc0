#include "app/KWDataBaseUtility.h"

#include "app/AppConfig.h"
#include "app/AuthorizationCenter.h"
#include "app/db/FMDatabaseManager.h"

#include <QUrl>

namespace {

/// Ids come from the server, and must not lead out of the Library directory.
QString fileNamePart(const QString& id)
{
    return QUrl::toPercentEncoding(id, {}, "~");
}

QString pathInLibrary(const QString& baseName)
{
    const bool test = AuthorizationCenter::defaultCenter().isDevelopment();
    return AppConfig::libraryPath() + (test ? "/Test_" : "/") + baseName + ".sqlite";
}

void openDataBase(const QString& userId, const QString& studentId)
{
    if (userId.isEmpty() || studentId.isEmpty())
        return KWDataBaseUtility::closeDataBase();
    if (const QString path = KWDataBaseUtility::studentDataBasePath(userId, studentId);
        path != FMDatabaseManager::path())
        FMDatabaseManager::open(path);
}

} // namespace

void KWDataBaseUtility::setUpDataBaseWithAccount(const KWAccount& account)
{
    openDataBase(account.userId, account.studentId);
}

void KWDataBaseUtility::changeDataBaseWithStudentId(const QString& studentId)
{
    openDataBase(AuthorizationCenter::defaultCenter().userId(), studentId);
}

void KWDataBaseUtility::closeDataBase()
{
    FMDatabaseManager::close();
}

QString KWDataBaseUtility::studentDataBasePath(const QString& userId, const QString& studentId)
{
    return pathInLibrary(fileNamePart(userId) + "_StudentId" + fileNamePart(studentId));
}

QString KWDataBaseUtility::accountDataBasePath(const QString& accountId)
{
    return pathInLibrary(fileNamePart(accountId));
}
