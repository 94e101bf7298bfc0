#pragma once

#include "app/db/SqlValue.h"

#include <QHash>

#include <functional>
#include <span>

struct sqlite3;
struct sqlite3_stmt;

/// One open SQLite file. Statements are prepared once and kept.
class SqliteConnection {
public:
    /// The path of a database that lives in memory only, and goes with its connection.
    static constexpr auto inMemory = ":memory:";

    explicit SqliteConnection(const QString& path);
    ~SqliteConnection();
    Q_DISABLE_COPY_MOVE(SqliteConnection)

    /// Runs a statement and collects the rows that it yields. Absent when it failed, even part of the way through.
    std::optional<QList<SqlValues>> query(const QByteArray& sql, std::span<const SqlValue> values = {});
    bool execute(const QByteArray& sql, std::span<const SqlValue> values = {})
    {
        return query(sql, values).has_value();
    }
    QStringList resultColumns(const QByteArray& sql);
    qint64 lastInsertedId() const;
    /// The most values that one statement can take.
    int parameterLimit() const;

    /// Copies every table of this database into the other, in place of what it holds.
    bool copyInto(SqliteConnection& other);

    /// Keeps the work's writes only when every statement in it succeeded. A nested call joins the outer one.
    bool inTransaction(const std::function<void()>& work);

    /// Whether a statement has found the file to be damaged, or no database at all.
    bool isCorrupt() const { return m_isCorrupt; }
    /// Whether the last statement that failed did so because the disk refused it: read-only, full or unreadable.
    bool wasRefusedByDisk() const;
    /// Runs after each statement that the disk refused.
    std::function<void()> onRefusedByDisk;
    bool isWithinTransaction() const { return isInTransaction; }

private:
    sqlite3_stmt* prepared(const QByteArray& sql);
    void noteFailure(const QByteArray& sql);

    sqlite3* handle = nullptr;
    QHash<QByteArray, sqlite3_stmt*> statements;
    bool isInTransaction = false;
    bool hasTransactionFailed = false;
    bool m_isCorrupt = false;
    int lastFailure = 0;
};
