#pragma once

#include "app/db/FMDatabaseManager.h"
#include "app/db/KWRecord.h"
#include "app/db/ModelObject.h"
#include "app/db/Table.h"

#include <QMetaType>

/// The base of a record that is stored in the current student's database, in a table named after its class.
///
///     struct KWOtherClassIndexModel : KWModel<KWOtherClassIndexModel> {
///         QString examId;
///         std::optional<double> rank;
///
///         KW_FIELDS(examId, rank)
///     };
///
///     KWOtherClassIndexModel::excuteQueryWithCriteria("where examId = ? order by rank", {examId});
///
/// The class must be registered with FMDatabaseManager. It may bring `static QByteArrayList indexes()` with "create
/// index if not exists" statements. Every write answers whether it succeeded; several that belong together go into
/// `FMDatabaseManager::inTransaction`. A `void didLoadRow()` runs after a row has been read into the record.
template<class Record>
struct KWModel : ModelObject, KWRecord<Record> {
    static const Table& table()
    {
        static const Table table(QMetaType::fromType<Record>().name(), Record::properties(), Record::indexes());
        return table;
    }
    static QByteArrayList indexes() { return {}; }

    static QList<Record> excuteQueryWithCriteria(Sql criteria, const SqlValues& values = {})
    {
        return fromRows(table().select(criteria.text, values));
    }
    static std::optional<Record> firstWithCriteria(Sql criteria, const SqlValues& values = {})
    {
        const QList<Record> records = fromRows(table().select(QByteArray(criteria.text) + " limit 1", values));
        return records.isEmpty() ? std::nullopt : std::optional(records.first());
    }
    static std::optional<Record> objectWithId(qint64 id) { return firstWithCriteria("where Id = ?", {id}); }
    static QList<Record> listAllObjects() { return excuteQueryWithCriteria("order by Id"); }
    static QList<Record> listAllObjectsDescOrderby(const QByteArray& column)
    {
        return fromRows(table().selectDescending(column));
    }
    static QList<Record> findObjectsByProperty(const QByteArray& column, const SqlValue& value)
    {
        return fromRows(table().selectWhereEqual(column, value));
    }
    static qint64 count(Sql criteria = "", const SqlValues& values = {})
    {
        return table().count(criteria.text, values);
    }
    static QList<SqlRow> excuteQueryWithSql(Sql sql, const SqlValues& values = {})
    {
        return table().query(sql.text, values);
    }

    static bool excuteUpdateWithSql(Sql sql, const SqlValues& values = {}) { return table().execute(sql.text, values); }
    static bool removeWithCriteria(Sql criteria, const SqlValues& values = {})
    {
        return table().remove(criteria.text, values);
    }
    /// Also starts the row ids again at 1.
    static bool removeAll() { return table().removeAll(); }

    /// In one transaction. A record with an `Id` replaces that row; the others are added and take their new row's id.
    static bool saveModelObjectsInArray(QList<Record>& records)
    {
        QList<qint64> ids;
        const bool isSaved = FMDatabaseManager::inTransaction([&] {
            ids.clear();
            for (const Record& record : std::as_const(records))
                ids.append(table().insert(record.Id, record.toRow()).value_or(0));
        });
        if (!isSaved || ids.contains(0))
            return false;
        for (qsizetype index = 0; index < ids.size(); ++index)
            records[index].Id = ids[index];
        adoptHeldIds(records);
        return true;
    }

    /// Makes these records the table's only rows, numbered from 1, in one transaction.
    static bool replaceAll(QList<Record>& records)
    {
        SqlValues rows;
        rows.reserve(records.size() * Record::properties().size());
        for (const Record& record : std::as_const(records))
            record.appendRow(rows);
        std::optional<qint64> lastId;
        bool isWritten = false;
        const bool isCommitted = FMDatabaseManager::inTransaction(
            [&] { isWritten = removeAll() && (records.isEmpty() || (lastId = table().insertNew(rows))); });
        if (!isWritten || !isCommitted)
            return false;
        // Each row took the next id; one that replaced another in a unique index took a new one too.
        for (qsizetype index = 0; lastId && index < records.size(); ++index)
            records[index].Id = *lastId - (records.size() - 1 - index);
        adoptHeldIds(records, rows);
        return true;
    }

    /// Adds a row whatever the record's `Id`, replacing only one that collides in a unique index, and takes its id.
    bool insertOrReplace()
    {
        const auto id = table().insert(0, toRow());
        Id = id.value_or(Id);
        return id.has_value();
    }
    bool update() const { return table().update(Id, toRow()); }
    /// Changes the stored row only, not this record.
    bool updateProperty(const QByteArray& column, const SqlValue& value) const
    {
        return table().updateColumn(Id, column, value);
    }

private:
    /// A record whose row a later one of the same write replaced in a unique index takes the id of that row, so that
    /// every record ends with an id that the database holds.
    static void adoptHeldIds(QList<Record>& records, SqlValues rows = {})
    {
        if (!table().hasUniqueKeys())
            return;
        if (rows.isEmpty()) {
            for (const Record& record : std::as_const(records))
                record.appendRow(rows);
        }
        QList<qint64> ids;
        for (const Record& record : std::as_const(records))
            ids.append(record.Id);
        const QHash<qint64, qint64> takenOver = table().idsTakenOver(ids, rows);
        for (Record& record : records)
            record.Id = takenOver.value(record.Id, record.Id);
    }

    SqlValues toRow() const
    {
        SqlValues row;
        row.reserve(Record::properties().size() + 1);
        appendRow(row);
        return row;
    }
    void appendRow(SqlValues& row) const
    {
        this->forEachField(this->self(), [&](const auto& field, qsizetype) { row.append(field::toColumn(field)); });
    }

    static QList<Record> fromRows(const QList<SqlValues>& rows)
    {
        QList<Record> records;
        records.reserve(rows.size());
        for (const SqlValues& row : rows) {
            Record& record = records.emplaceBack();
            record.Id = row.first().integer().value_or(0);
            KWModel::forEachField(record, [&]<class T>(T& field, qsizetype index) {
                if (auto value = field::fromColumn<T>(row[index + 1]))
                    field = std::move(*value);
            });
            if constexpr (requires { record.didLoadRow(); })
                record.didLoadRow();
        }
        return records;
    }
};
