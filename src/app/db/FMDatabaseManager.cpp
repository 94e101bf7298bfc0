#include "app/db/FMDatabaseManager.h"

#include "app/KWDataStorage.h"
#include "app/db/SqliteConnection.h"
#include "app/db/Table.h"

#include <QFile>

namespace {

constexpr int databaseVersion = 210;

QList<const Table*> tables;
std::unique_ptr<SqliteConnection> connection;
QString openPath;
bool isInMemory = false;
/// Whether the open file held what an earlier run stored when it was opened.
bool heldEarlierData = false;

/// Whether the open file holds any table, and so what an earlier run stored.
bool holdsStoredData()
{
    const auto tableCount = connection->query("select count(*) from sqlite_master");
    return tableCount && tableCount->value(0).value(0).integer().value_or(0) > 0;
}

/// Opens the database of that path, in the file unless another is given.
bool connectTo(const QString& path, const QString& file = {})
{
    connection = std::make_unique<SqliteConnection>(file.isEmpty() ? path : file);
    connection->onRefusedByDisk = KWDataStorage::announceRefusal;
    openPath = path;
    isInMemory = file == SqliteConnection::inMemory;
    heldEarlierData = !isInMemory && holdsStoredData();
    return connection->inTransaction([] {
        const StoredSchema stored = StoredSchema::of(*connection);
        for (const Table* table : std::as_const(tables))
            table->create(*connection, stored);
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

/// After a write that failed, starts the database over where that gives the write a place to succeed, and answers
/// whether it did. A damaged file is put aside for a new one. A file that this run made, and that the disk has stopped
/// taking, gives way to a copy in memory for the rest of the run, so that what arrives still shows. A file that holds
/// an earlier run's data stays, to be read as it is.
bool startOverAfterFailure()
{
    if (!connection || isInMemory)
        return false;
    if (connection->isCorrupt()) {
        const QString path = openPath;
        FMDatabaseManager::close();
        FMDatabaseManager::open(path);
        return connection != nullptr;
    }
    if (!connection->wasRefusedByDisk() || heldEarlierData)
        return false;
    auto memory = std::make_unique<SqliteConnection>(SqliteConnection::inMemory);
    if (!connection->copyInto(*memory))
        return false;
    memory->onRefusedByDisk = KWDataStorage::announceRefusal;
    connection = std::move(memory);
    isInMemory = true;
    return true;
}

} // namespace

bool FMDatabaseManager::open(const QString& path)
{
    if (connection && path == openPath)
        return true;
    close();
    if (connectTo(path))
        return true;
    if (connection->isCorrupt()) {
        close();
        return connectTo(path);
    }
    // A full or read-only disk is no reason to give up what can still be read. Where there is nothing to read, this
    // run keeps what arrives in memory, so that it still shows; nothing of it outlasts the run.
    if (!holdsStoredData())
        connectTo(path, SqliteConnection::inMemory);
    return false;
}

void FMDatabaseManager::close()
{
    const bool isCorrupt = connection && connection->isCorrupt();
    const QString path = std::exchange(openPath, {});
    connection.reset();
    isInMemory = heldEarlierData = false;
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
    if (!connection) {
        work();
        return false;
    }
    if (connection->isWithinTransaction())
        return connection->inTransaction(work);
    // The work holds what a reply brought: on a database started over it is written again, instead of being lost.
    return connection->inTransaction(work) || (startOverAfterFailure() && connection->inTransaction(work));
}

bool FMDatabaseManager::keepsWrites()
{
    return connection && !isInMemory;
}

bool FMDatabaseManager::isRefusedByDisk()
{
    return connection && connection->wasRefusedByDisk();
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
        table.create(*connection, StoredSchema::of(*connection));
}
