#pragma once

#include <QMap>
#include <QString>

/// Every row of every table in the SQLite database at the path, as text, read through a connection of its own. Empty
/// when the file cannot be read as a database.
QString storedData(const QString& path);
/// `storedData` of every database in the Library folder, by file name.
QMap<QString, QString> everyStoredRow();
/// How many rows each table holds.
QMap<QString, qint64> rowCounts(const QString& path);
/// What `pragma integrity_check` says of the file.
QString integrityOf(const QString& path);
