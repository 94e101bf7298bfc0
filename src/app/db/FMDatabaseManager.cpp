#include "app/db/FMDatabaseManager.h"

#include "app/db/SqliteConnection.h"
#include "app/db/Table.h"

#include <QFile>

namespace {

constexpr int databaseVersion = 210;

QList<const Table*> tables;
std::unique_ptr<SqliteConnection> connection;
QString openPath;

bool connectTo(const QString& path)
{
    connection = std::make_unique<SqliteConnection>(path);
    openPath = path;
    return connection->inTransaction([] {
        for (const Table* table : std::as_const(tables))
            table->create(*connection);
        if (connection->query("pragma user_version") == QList<SqlValues>{SqlValues{0}})
            connection->execute("pragma user_version = " + QByteArray::number(databaseVersion));
    });
}

/// A file that turns out to be damaged only once it is read is put aside too, as soon as no transaction is open on
/// it, so that the next writes start it anew instead of failing for good.
void startAnewIfDamaged()
{
    if (!connection || !connection->isCorrupt() || connection->isWithinTransaction())
        return;
    const QString path = openPath;
    FMDatabaseManager::close();
    connectTo(path);
}

} // namespace

bool FMDatabaseManager::open(const QString& path)
{
    if (connection && path == openPath)
        return true;
    close();
    if (connectTo(path))
        return true;
    // A full or read-only disk is no reason to give up what can still be read.
    if (!connection->isCorrupt())
        return false;
    close();
    return connectTo(path);
}

void FMDatabaseManager::close()
{
    const bool isCorrupt = connection && connection->isCorrupt();
    const QString path = std::exchange(openPath, {});
    connection.reset();
    if (!isCorrupt)
        return;
    for (const char* suffix : {"", "-wal", "-shm"}) {
        QFile::remove(path + ".damaged" + suffix);
        QFile::rename(path + suffix, path + ".damaged" + suffix);
    }
}

QString FMDatabaseManager::path()
{
    return openPath;
}

bool FMDatabaseManager::inTransaction(const std::function<void()>& work)
{
    startAnewIfDamaged();
    if (connection)
        return connection->inTransaction(work);
    work();
    return false;
}

SqliteConnection* FMDatabaseManager::connectionFor(const Table& table)
{
    startAnewIfDamaged();
    return tables.contains(&table) ? connection.get() : nullptr;
}

void FMDatabaseManager::registerTable(const Table& table)
{
    if (tables.contains(&table))
        return;
    tables.append(&table);
    if (connection)
        table.create(*connection);
}
