/*
 * Runs SQL texts on one SQLite handle: a text is compiled at its first use and kept until the
 * connection closes, its values are bound, its rows are read in full, and the statement is reset
 * for its next use. A failure is noted in one place, which also marks an open transaction as
 * failed. From then on queries are refused, the commit included, so that the outermost transaction
 * rolls back as a whole.
 */
#include "app/db/SqliteConnection.h"

#include <QFile>
#include <QScopeGuard>
#include <QUrl>

#include <sqlite3.h>

namespace {

/// Texts are bound in place, so `texts` keeps their UTF-8 until the statement has run.
int bind(sqlite3_stmt* statement, int index, const SqlValue& value, QByteArrayList& texts)
{
    if (const auto* integer = std::get_if<qint64>(&value.variant()))
        return sqlite3_bind_int64(statement, index, *integer);
    if (const auto* real = std::get_if<double>(&value.variant()))
        return sqlite3_bind_double(statement, index, *real);
    if (const auto* text = std::get_if<QString>(&value.variant())) {
        // An empty string is still bound as an empty text, since constData() gives no null
        // pointer. When the list grows it moves only the QByteArray handles, so characters bound
        // earlier stay where they are.
        const QByteArray& utf8 = texts.emplaceBack(text->toUtf8());
        return sqlite3_bind_text64(statement, index, utf8.constData(), utf8.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    return sqlite3_bind_null(statement, index);
}

SqlValue column(sqlite3_stmt* statement, int index)
{
    switch (sqlite3_column_type(statement, index)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return sqlite3_column_int64(statement, index);
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, index);
    default:
        // The text is asked for before its size, because SQLite may have to convert the value to
        // UTF-8 first. Blobs are read here as well.
        const auto* utf8 = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
        return QString::fromUtf8(utf8, sqlite3_column_bytes(statement, index));
    }
}

} // namespace

SqliteConnection::SqliteConnection(const QString& path)
{
    // SQLite gives its journal files the permissions of the database file.
    if (path != inMemory)
        QFile(path).open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner);
    // Without SQLITE_OPEN_CREATE SQLite does not make a missing file itself. SQLITE_OPEN_NOMUTEX
    // leaves out the connection's own lock, so two threads must not use it at once.
    sqlite3_open_v2(path.toUtf8().constData(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    // On a read-only disk SQLite falls back to reading, but cannot make the files of the write-ahead log, without which
    // it reads nothing either. Nobody can change the file there, so it is read as a file that does not change.
    if (sqlite3_db_readonly(handle, "main") == 1 &&
        sqlite3_exec(handle, "select count(*) from sqlite_master", nullptr, nullptr, nullptr) == SQLITE_CANTOPEN) {
        sqlite3_close(handle);
        const QByteArray unchanging = QUrl::fromLocalFile(path).toEncoded() + "?immutable=1";
        sqlite3_open_v2(unchanging.constData(), &handle, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
                        nullptr);
    }
    execute("pragma journal_mode = wal");
    execute("pragma synchronous = normal");
}

SqliteConnection::~SqliteConnection()
{
    // sqlite3_close refuses a handle that still has statements, so they go first.
    for (sqlite3_stmt* statement : std::as_const(statements))
        sqlite3_finalize(statement);
    sqlite3_close(handle);
}

std::optional<QList<SqlValues>> SqliteConnection::query(const QByteArray& sql, std::span<const SqlValue> values)
{
    // After some errors SQLite rolls back by itself, and what followed would be committed piece by piece.
    sqlite3_stmt* statement = hasTransactionFailed ? nullptr : prepared(sql);
    if (!statement)
        return std::nullopt;
    QByteArrayList texts;
    const auto reset = qScopeGuard([statement, &texts] {
        sqlite3_reset(statement);
        if (!texts.isEmpty())
            sqlite3_clear_bindings(statement);
    });

    const auto count = qsizetype(values.size());
    // A wrong number of values fails before the first step, so nothing runs with a parameter left
    // unbound.
    int status = sqlite3_bind_parameter_count(statement) == count ? SQLITE_OK : SQLITE_RANGE;
    for (int index = 0; index < count && status == SQLITE_OK; ++index)
        status = bind(statement, index + 1, values[index], texts);

    QList<SqlValues> rows;
    if (status == SQLITE_OK) {
        while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
            SqlValues& row = rows.emplaceBack(sqlite3_column_count(statement));
            for (int index = 0; index < row.size(); ++index)
                row[index] = column(statement, index);
        }
    }
    if (status == SQLITE_DONE)
        return rows;
    noteFailure(sql);
    return std::nullopt;
}

QStringList SqliteConnection::resultColumns(const QByteArray& sql)
{
    sqlite3_stmt* statement = prepared(sql);
    QStringList names;
    for (int index = 0; index < sqlite3_column_count(statement); ++index)
        names.append(sqlite3_column_name(statement, index));
    return names;
}

qint64 SqliteConnection::lastInsertedId() const
{
    return sqlite3_last_insert_rowid(handle);
}

int SqliteConnection::parameterLimit() const
{
    return sqlite3_limit(handle, SQLITE_LIMIT_VARIABLE_NUMBER, -1);
}

bool SqliteConnection::copyInto(SqliteConnection& other)
{
    sqlite3_backup* backup = sqlite3_backup_init(other.handle, "main", handle, "main");
    if (!backup)
        return false;
    // -1 copies all pages in one step. The finish must follow whatever the result, to release the
    // backup.
    const int status = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    return status == SQLITE_DONE;
}

bool SqliteConnection::inTransaction(const std::function<void()>& work)
{
    if (isInTransaction) {
        work();
        return !hasTransactionFailed;
    }

    // Set before "begin", so that a failing "begin" already marks the transaction as failed and
    // the work's statements are refused.
    isInTransaction = true;
    execute("begin");
    work();
    const bool isCommitted = execute("commit");
    // Cleared before the rollback, which query() would otherwise refuse. If autocommit is on
    // again, SQLite has already rolled back by itself and nothing is left to undo.
    isInTransaction = hasTransactionFailed = false;
    if (!isCommitted && !sqlite3_get_autocommit(handle))
        execute("rollback");
    return isCommitted;
}

sqlite3_stmt* SqliteConnection::prepared(const QByteArray& sql)
{
    sqlite3_stmt* statement = statements.value(sql);
    if (statement)
        return statement;
    // A text that fails to compile is not kept, so its next use tries again.
    if (sqlite3_prepare_v3(handle, sql.constData(), -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) == SQLITE_OK)
        statements.insert(sql, statement);
    else
        noteFailure(sql);
    return statement;
}

bool SqliteConnection::wasRefusedByDisk() const
{
    static constexpr int refusals[]{SQLITE_READONLY, SQLITE_FULL, SQLITE_CANTOPEN, SQLITE_IOERR, SQLITE_PERM};
    // Extended codes hold the primary one in their low byte: 778, a failed write, gives 10, which
    // is SQLITE_IOERR.
    return std::ranges::find(refusals, lastFailure & 0xff) != std::end(refusals);
}

void SqliteConnection::noteFailure(const QByteArray& sql)
{
    const int code = sqlite3_errcode(handle);
    lastFailure = code;
    m_isCorrupt |= code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
    hasTransactionFailed = isInTransaction;
    qWarning("SQLite: %s, in \"%.80s\"", sqlite3_errmsg(handle), sql.constData());
    // Comes last, when the state above is up to date, but may still run inside an open
    // transaction.
    if (onRefusedByDisk && wasRefusedByDisk())
        onRefusedByDisk();
}
