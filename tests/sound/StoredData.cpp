#include "sound/StoredData.h"

#include "platform/Paths.h"

#include <QDir>
#include <QStringList>

#include <sqlite3.h>

namespace {

/// The rows of a query, a line each with the columns split by tabs.
QStringList rowsOf(sqlite3* db, const QString& query)
{
    QStringList rows;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, query.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK)
        return {"cannot prepare " + query};
    while (sqlite3_step(statement) == SQLITE_ROW) {
        QStringList columns;
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            columns.append(text ? QString::fromUtf8(text) : QString("NULL"));
        }
        rows.append(columns.join('\t'));
    }
    sqlite3_finalize(statement);
    return rows;
}

template<class Work>
QString withDatabase(const QString& path, Work work)
{
    sqlite3* db = nullptr;
    QString result;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
        result = work(db);
    sqlite3_close(db);
    return result;
}

} // namespace

QString storedData(const QString& path)
{
    return withDatabase(path, [](sqlite3* db) {
        QStringList lines;
        for (const QString& table : rowsOf(db, "select name from sqlite_master where type = 'table' order by name")) {
            lines.append("[" + table + "]");
            lines += rowsOf(db, "select * from \"" + table + "\" order by rowid");
        }
        return lines.join('\n');
    });
}

QMap<QString, qint64> rowCounts(const QString& path)
{
    QMap<QString, qint64> counts;
    withDatabase(path, [&](sqlite3* db) {
        for (const QString& table : rowsOf(db, "select name from sqlite_master where type = 'table'"))
            counts.insert(table, rowsOf(db, "select count(*) from \"" + table + "\"").value(0).toLongLong());
        return QString();
    });
    return counts;
}

QString integrityOf(const QString& path)
{
    return withDatabase(path, [](sqlite3* db) { return rowsOf(db, "pragma integrity_check").join('\n'); });
}

QMap<QString, QString> everyStoredRow()
{
    QMap<QString, QString> rows;
    const QDir library(paths::library());
    for (const QString& file : library.entryList({"*.sqlite"}, QDir::Files))
        rows.insert(file, storedData(library.filePath(file)));
    return rows;
}
