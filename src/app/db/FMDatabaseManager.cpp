#include "app/db/FMDatabaseManager.h"

#include "app/KWDataStorage.h"
#include "app/db/SqliteConnection.h"
#include "app/db/Table.h"
#include "platform/Paths.h"

#include <QFile>
#include <QFileInfo>

namespace {

constexpr int databaseVersion = 210;

QList<const Table*> tables;
std::unique_ptr<SqliteConnection> connection;
QString openPath;
bool isInMemory = false;
/// Whether the open file held what an earlier run stored when it was opened.
bool heldEarlierData = false;
quint64 openGeneration = 0;
thread_local std::optional<quint64> workGeneration;

/// Refuses the work under way its access to another database than the one it was started for.
bool refusesStaleAccess()
{
    if (!FMDatabaseManager::isStale())
        return false;
    qCritical("Work started for one database reached another, which it may neither read nor write");
    Q_ASSERT_X(false, "FMDatabaseManager", "work started for one database reached another");
    return true;
}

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

/// Closes the connection, and puts a damaged file aside.
void putAside()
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

/// Opens the file, starting a damaged one anew. A full or read-only disk is no reason to give up what can still be
/// read; where there is nothing to read, this run keeps what arrives in memory, so that it still shows, and nothing of
/// it outlasts the run. False when the file cannot be written.
bool connectToFileOrMemory(const QString& path)
{
    // A copy that does not hold the data folder changes nothing in it. Where the folder takes writes, another copy may
    // be writing the file, so this one keeps what arrives in memory; where the folder takes none, nobody can change
    // the file, and it is read as on a read-only disk.
    if (!paths::mayWrite(path) && QFileInfo(QFileInfo(path).path()).isWritable()) {
        connectTo(path, SqliteConnection::inMemory);
        return false;
    }
    if (connectTo(path))
        return true;
    if (connection->isCorrupt()) {
        putAside();
        return connectTo(path);
    }
    if (!holdsStoredData())
        connectTo(path, SqliteConnection::inMemory);
    return false;
}

/// A file that turns out to be damaged only once it is read is put aside too, as soon as no transaction is open on
/// it, so that the next writes start it anew instead of failing for good.
void startAnewIfDamaged()
{
    if (!connection || !connection->isCorrupt() || connection->isWithinTransaction())
        return;
    const QString path = openPath;
    putAside();
    connectTo(path);
}

/// After a write that failed, starts the database over where that gives the write a place to succeed, and answers
/// whether it did. A damaged file is put aside for a new one. A file that this run made, and that the disk has stopped
/// taking, gives way to a copy in memory for the rest of the run, so that what arrives still shows. A file that holds
/// an earlier run's data stays, to be read as it is. Either way it is still the same child's database.
bool startOverAfterFailure()
{
    if (!connection || isInMemory)
        return false;
    if (connection->isCorrupt()) {
        const QString path = openPath;
        putAside();
        connectToFileOrMemory(path);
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
    putAside();
    ++openGeneration;
    return connectToFileOrMemory(path);
}

void FMDatabaseManager::close()
{
    if (connection)
        ++openGeneration;
    putAside();
}

QString FMDatabaseManager::path()
{
    return openPath;
}

quint64 FMDatabaseManager::generation()
{
    return openGeneration;
}

FMDatabaseManager::StartedUnder::StartedUnder(std::optional<quint64> generation)
    : outer(std::exchange(workGeneration, generation))
{
}

FMDatabaseManager::StartedUnder::~StartedUnder()
{
    workGeneration = outer;
}

std::optional<quint64> FMDatabaseManager::startedUnder()
{
    return workGeneration;
}

bool FMDatabaseManager::isStale()
{
    return workGeneration && *workGeneration != openGeneration;
}

bool FMDatabaseManager::inTransaction(const std::function<void()>& work)
{
    if (refusesStaleAccess())
        return false;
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
    if (refusesStaleAccess())
        return nullptr;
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
