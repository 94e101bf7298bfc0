#pragma once

#include "app/db/SqlValue.h"

#include <QHash>
#include <QSet>

#include <array>

class SqliteConnection;

/// What a database file holds already: the statement of each table as SQLite keeps it, and the names of the indexes.
struct StoredSchema {
    static StoredSchema of(SqliteConnection& connection);

    QHash<QString, QString> tables;
    QSet<QString> indexes;
};

/// The table of one record class in the current student's database: the row id `Id` and an untyped column per field.
/// While no database is open, queries find nothing and writes fail. A class that is not registered with the open
/// database is a fault of the program: writing it fails too, loudly.
class Table {
public:
    /// `indexes` are whole "create index if not exists" statements.
    Table(const QByteArray& name, const QByteArrayList& columns, const QByteArrayList& indexes);

    /// Makes the table, or adds the columns that an older one lacks, and makes its missing indexes. What the file
    /// holds already is not made again. Then reads the unique indexes that the file holds for it.
    bool create(SqliteConnection& connection, const StoredSchema& stored) const;

    /// Rows of `Id` followed by the columns.
    QList<SqlValues> select(const QByteArray& criteria, const SqlValues& values) const;
    QList<SqlValues> selectWhereEqual(const QByteArray& column, const SqlValue& value) const;
    QList<SqlValues> selectDescending(const QByteArray& column) const;
    qint64 count(const QByteArray& criteria, const SqlValues& values) const;
    QList<SqlRow> query(const QByteArray& sql, const SqlValues& values) const;

    bool execute(const QByteArray& sql, const SqlValues& values) const;
    /// Adds a row, or with an id other than 0 replaces that row. Answers the row's id.
    std::optional<qint64> insert(qint64 id, SqlValues values) const;
    /// Adds rows that all take new ids, given as the values of one row after those of the other, and answers the last
    /// row's id: the others have the ids before it. Many rows go into each statement, which SQLite runs much faster
    /// than as many statements of one row.
    std::optional<qint64> insertNew(const SqlValues& rows) const;
    /// The ids of rows that a later row of the same write has replaced in a unique index, each given the id of the row
    /// that now holds its key; `rows` are the written rows' values, one row after the other, in the order of `ids`.
    bool hasUniqueKeys() const { return !uniqueKeys.isEmpty(); }
    QHash<qint64, qint64> idsTakenOver(const QList<qint64>& ids, const SqlValues& rows) const;
    bool update(qint64 id, SqlValues values) const;
    bool updateColumn(qint64 id, const QByteArray& column, const SqlValue& value) const;
    bool remove(const QByteArray& criteria, const SqlValues& values) const;
    /// Also starts the row ids again at 1.
    bool removeAll() const;

private:
    SqliteConnection* connection() const;
    /// The connection for a write. Null, and an error logged, when the class is not registered with the open database.
    SqliteConnection* writer() const;
    /// The quoted name of a column. Any other name gives a statement that fails.
    QByteArray checked(const QByteArray& column) const;
    /// Adds 2 to the power of `exponent` rows that take new ids.
    const QByteArray& insertNewSql(int exponent) const;

    QByteArray name;
    QByteArrayList columns;
    QByteArrayList indexes;
    /// The unique indexes that the open file holds for the table, as SQLite gives them.
    QList<QList<qsizetype>> uniqueKeysIn(SqliteConnection& connection) const;

    /// The positions among the columns of each unique index's columns, read from the file that the table was last
    /// made in.
    mutable QList<QList<qsizetype>> uniqueKeys;
    QByteArray selectSql;
    QByteArray insertSql;
    QByteArray updateSql;
    /// Made when first needed: most tables never take more than a few rows at once.
    mutable std::array<QByteArray, 7> insertNewSqls;
};
