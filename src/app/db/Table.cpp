/*
 * Builds and runs the SQL for one table, whose rows travel as flat lists of values in the order of
 * its columns. The frequent statements are put together once in the constructor, and create()
 * brings the stored table and its indexes in line with the columns and notes which columns are
 * unique together. Reads take whatever connection the database manager gives and yield nothing
 * without one, while writes go through writer(), which also reports a class that was not
 * registered. After a bulk insert, idsTakenOver() uses the noted unique columns to find the rows
 * that replaced others.
 */
#include "app/db/Table.h"

#include "app/db/FMDatabaseManager.h"
#include "app/db/SqliteConnection.h"

#include <bit>
#include <cstring>

namespace {

// Some fields are named like SQL keywords.
QByteArray quoted(const QByteArray& column)
{
    return '`' + column + '`';
}

QByteArray joined(const QByteArrayList& columns, const char* suffix = "")
{
    // Two backquotes and ", " make 4. The sum is 2 too high, as the first column has no separator:
    // a and bb with " = ?" reserve 19 bytes for 17.
    const qsizetype extra = qsizetype(std::strlen(suffix)) + 4;
    qsizetype length = 0;
    for (const QByteArray& column : columns)
        length += column.size() + extra;
    QByteArray text;
    text.reserve(length);
    for (const QByteArray& column : columns) {
        if (!text.isEmpty())
            text.append(", ");
        text.append('`').append(column).append('`').append(suffix);
    }
    return text;
}

/// The name in a "create [unique] index if not exists NAME on ..." statement.
QString indexName(const QByteArray& statement)
{
    const QList<QByteArray> words = statement.simplified().split(' ');
    // Starts at 1 so that a word precedes "on". A statement without "on" gives a null name, which
    // is not found among the stored indexes, so create() runs it each time.
    for (qsizetype index = 1; index < words.size(); ++index) {
        if (words[index].compare("on", Qt::CaseInsensitive) == 0)
            return QString(words[index - 1]);
    }
    return {};
}

} // namespace

StoredSchema StoredSchema::of(SqliteConnection& connection)
{
    StoredSchema stored;
    // One read serves the checks of all tables. If it fails the schema stays empty, and create()
    // then takes its longer way for each table.
    const auto rows = connection.query("select type, name, sql from sqlite_master where type in ('table', 'index')");
    for (const SqlValues& row : rows.value_or(QList<SqlValues>())) {
        if (row.value(0).text() == u"table")
            stored.tables.insert(row.value(1).text(), row.value(2).text());
        else
            stored.indexes.insert(row.value(1).text());
    }
    return stored;
}

// Id comes last in the insert and the update, so that callers can append it to a row's values.
// nullif turns an Id of 0 into NULL, for which SQLite picks a new id; any other Id replaces the
// row that has it.
Table::Table(const QByteArray& name, const QByteArrayList& columns, const QByteArrayList& indexes)
    : name(name)
    , columns(columns)
    , indexes(indexes)
    , selectSql("select Id, " + joined(columns) + " from " + name + ' ')
    , insertSql("insert or replace into " + name + " (" + joined(columns) + ", Id) values (" +
                QByteArray("?, ").repeated(columns.size()) + "nullif(?, 0))")
    , updateSql("update " + name + " set " + joined(columns, " = ?") + " where Id = ?")
{
}

bool Table::create(SqliteConnection& connection, const StoredSchema& stored) const
{
    return connection.inTransaction([&] {
        // This text is compared with what SQLite has stored, so a change in its spacing or column
        // order sends existing tables through the column check below.
        const QByteArray definition = name + " (Id integer primary key autoincrement, " + joined(columns) + ')';
        // SQLite keeps the statement that made a table from its name on, and adds the columns that were added later
        // to it. A table that holds exactly the columns is left as it is.
        if (stored.tables.value(QString(name)) != QLatin1StringView("CREATE TABLE " + definition)) {
            connection.execute("create table if not exists " + definition);
            const auto present = connection.query("select name from pragma_table_info(?)", SqlValues{QString(name)});
            for (const QByteArray& column : columns) {
                if (present && !present->contains(SqlValues{QString(column)}))
                    connection.execute("alter table " + name + " add column " + quoted(column));
            }
        }
        for (const QByteArray& index : indexes) {
            if (!stored.indexes.contains(indexName(index)))
                connection.execute(index);
        }
        // Read after the indexes have been made, or a new unique index would be missed.
        uniqueKeys = uniqueKeysIn(connection);
    });
}

QList<QList<qsizetype>> Table::uniqueKeysIn(SqliteConnection& connection) const
{
    const auto rows = connection.query("select list.name, info.name from pragma_index_list(?) as list "
                                       "join pragma_index_info(list.name) as info "
                                       "where list.`unique` order by list.seq, info.seqno",
                                       SqlValues{QString(name)});
    QList<QList<qsizetype>> keys;
    QString index;
    for (const SqlValues& row : rows.value_or(QList<SqlValues>())) {
        // There is one row for each column of an index, and the order keeps those of an index
        // together. With the columns examId, kind, code, the rows (u1, examId), (u1, kind), (u2,
        // code) give the keys [0, 1] and [2].
        if (keys.isEmpty() || row.value(0).text() != index)
            keys.emplaceBack();
        index = row.value(0).text();
        keys.last().append(columns.indexOf(row.value(1).text().toUtf8()));
    }
    // An index on an expression has no column to compare.
    keys.removeIf([](const QList<qsizetype>& key) { return key.contains(-1); });
    return keys;
}

QList<SqlValues> Table::select(const QByteArray& criteria, const SqlValues& values) const
{
    // A missing connection and a failed statement both look like a table without matching rows.
    const auto rows = connection() ? connection()->query(selectSql + criteria, values) : std::nullopt;
    return rows.value_or(QList<SqlValues>());
}

QList<SqlValues> Table::selectWhereEqual(const QByteArray& column, const SqlValue& value) const
{
    // The name becomes part of the statement and so passes through checked(), while the value is
    // bound. "=" is not true for NULL, so a null value finds no row.
    return select("where " + checked(column) + " = ? order by Id", {value});
}

QList<SqlValues> Table::selectDescending(const QByteArray& column) const
{
    return select("order by " + checked(column) + " desc", {});
}

qint64 Table::count(const QByteArray& criteria, const SqlValues& values) const
{
    // The alias c is the key in the named row. After a failure there is no row, and the count is
    // 0.
    return query("select count(*) as c from " + name + ' ' + criteria, values).value(0)["c"].integer().value_or(0);
}

QList<SqlRow> Table::query(const QByteArray& sql, const SqlValues& values) const
{
    const auto rows = connection() ? connection()->query(sql, values) : std::nullopt;
    if (!rows)
        return {};
    // The names come from the statement that the query has just compiled and kept. Of two result
    // columns with the same name the later one stays in the row.
    const QStringList names = connection()->resultColumns(sql);
    QList<SqlRow> named;
    for (const SqlValues& row : *rows) {
        SqlRow& namedRow = named.emplaceBack();
        for (qsizetype index = 0; index < row.size(); ++index)
            namedRow.insert(names[index], row[index]);
    }
    return named;
}

bool Table::execute(const QByteArray& sql, const SqlValues& values) const
{
    SqliteConnection* const connection = writer();
    return connection && connection->execute(sql, values);
}

std::optional<qint64> Table::insert(qint64 id, SqlValues values) const
{
    // The id must be read straight after the insert, before another insert on the connection
    // changes it.
    return execute(insertSql, values << id) ? std::optional(writer()->lastInsertedId()) : std::nullopt;
}

// Takes at least one row, without Ids, and returns the id of the last. It opens no transaction of
// its own: when a later statement fails, the rows of earlier ones stay unless the caller wraps the
// call in one, as replaceAll does.
std::optional<qint64> Table::insertNew(const SqlValues& rows) const
{
    // Statements of a power of two rows, up to a size that shows no further gain, so that any number of rows needs
    // few statements and each connection prepares few of them.
    SqliteConnection* const connection = writer();
    const qsizetype width = columns.size();
    if (!connection || rows.size() % width != 0)
        return std::nullopt;
    // The most rows for one statement, limited by the parameters that SQLite accepts and by the
    // number of kept texts, and at least 1.
    const auto largest =
        std::clamp(quint64(connection->parameterLimit() / width), quint64(1), quint64(1) << (insertNewSqls.size() - 1));
    const std::span<const SqlValue> values(rows);
    for (qsizetype done = 0; done < rows.size();) {
        // Rounds down to a power of two: if the largest is 8, 13 rows go as 8, 4 and 1. A largest
        // of 5 gives statements of 4.
        const int exponent = std::bit_width(std::min(quint64((rows.size() - done) / width), largest)) - 1;
        const qsizetype count = width << exponent;
        if (!connection->execute(insertNewSql(exponent), values.subspan(done, count)))
            return std::nullopt;
        done += count;
    }
    return connection->lastInsertedId();
}

QHash<qint64, qint64> Table::idsTakenOver(const QList<qint64>& ids, const SqlValues& rows) const
{
    QHash<qint64, qint64> takenOver;
    if (uniqueKeys.isEmpty() || ids.isEmpty() || !connection())
        return takenOver;
    // One query over the whole span of ids replaces a query for each record. It may also return
    // ids that are not in the list, which does no harm to the lookup.
    const auto [lowest, highest] = std::ranges::minmax(ids);
    QSet<qint64> held;
    const auto heldRows =
        connection()->query("select Id from " + name + " where Id between ? and ?", SqlValues{lowest, highest});
    for (const SqlValues& row : heldRows.value_or(QList<SqlValues>()))
        held.insert(row.value(0).integer().value_or(0));
    for (qsizetype record = 0; record < ids.size(); ++record) {
        if (held.contains(ids[record]))
            continue;
        // The row that took its place holds its values in one of the unique indexes.
        for (const QList<qsizetype>& key : uniqueKeys) {
            QByteArray criteria;
            SqlValues values;
            // The rows lie one after another in the list: with 3 columns, column 1 of record 2 is
            // value 7.
            for (const qsizetype column : key) {
                criteria += QByteArray(criteria.isEmpty() ? "" : " and ") + quoted(columns[column]) + " is ?";
                values.append(rows.value(record * columns.size() + column));
            }
            const auto found = connection()->query("select Id from " + name + " where " + criteria, values);
            if (found && !found->isEmpty()) {
                // If rows 5 and 6 had the same unique values, only 6 is left, and 5 is mapped to
                // 6.
                takenOver.insert(ids[record], found->first().value(0).integer().value_or(ids[record]));
                break;
            }
        }
    }
    return takenOver;
}

bool Table::update(qint64 id, SqlValues values) const
{
    // True means that the statement ran, even if no row has this id.
    return execute(updateSql, values << id);
}

bool Table::updateColumn(qint64 id, const QByteArray& column, const SqlValue& value) const
{
    return execute("update " + name + " set " + checked(column) + " = ? where Id = ?", {value, id});
}

bool Table::remove(const QByteArray& criteria, const SqlValues& values) const
{
    // Empty criteria delete every row.
    return execute("delete from " + name + ' ' + criteria, values);
}

bool Table::removeAll() const
{
    SqliteConnection* const connection = writer();
    // Deleting rows does not reset an autoincrement counter, which SQLite keeps in
    // sqlite_sequence; with 0 there the next id is 1. The results inside need no check, because a
    // failed statement makes the transaction answer false.
    return connection && connection->inTransaction([this] {
        remove({}, {});
        execute("update sqlite_sequence set seq = 0 where name = ?", {QString(name)});
    });
}

SqliteConnection* Table::connection() const
{
    return FMDatabaseManager::connectionFor(*this);
}

SqliteConnection* Table::writer() const
{
    SqliteConnection* const connection = this->connection();
    // Without an open database, or with a stale one, a write just fails. Only when neither
    // explains the missing connection is the class taken to be unregistered.
    if (!connection && !FMDatabaseManager::path().isEmpty() && !FMDatabaseManager::isStale()) {
        qCritical("The record class %s is not registered with the database, so it cannot be stored", name.constData());
        Q_ASSERT_X(false, "Table::writer", "a record class is written that the database was not given");
    }
    return connection;
}

const QByteArray& Table::insertNewSql(int exponent) const
{
    // Built at the first use of each exponent and kept. For the columns a and b, exponent 1 gives
    // the values (?, ?, null), (?, ?, null), where each null asks for a new id.
    QByteArray& sql = insertNewSqls[exponent];
    if (sql.isEmpty()) {
        const QByteArray row = '(' + QByteArray("?, ").repeated(columns.size()) + "null)";
        sql = "insert or replace into " + name + " (" + joined(columns) + ", Id) values " +
              QByteArrayList(qsizetype(1) << exponent, row).join(", ");
    }
    return sql;
}

QByteArray Table::checked(const QByteArray& column) const
{
    const bool isKnown = columns.contains(column) || column.compare("Id", Qt::CaseInsensitive) == 0;
    // An unknown name is replaced by a column that does not exist, so the statement fails to
    // compile and the given text never enters it. SQLite may read an unknown name in double quotes
    // as a text, but not one in backquotes.
    return quoted(isKnown ? column : "unknown column");
}
