#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class SqliteConnection;
class Table;

/// Holds the one database that is open, the current student's, and the record classes registered with it.
class FMDatabaseManager {
public:
    /// The classes that have a table in every database: `registerClasses<KWExamModel, KWNotice>()`. Adds to those
    /// registered before.
    template<class... Records>
    static void registerClasses()
    {
        (registerTable(Records::table()), ...);
    }

    /// Closes the open database and opens this one, making its tables. A damaged file is put aside and started anew.
    /// False when the file cannot be written: then what it holds can still be read, and where it holds nothing an
    /// empty database in memory stands in for it until it is closed. A disk that fills later does the same to a file
    /// that this run made.
    static bool open(const QString& path);
    static void close();
    /// Empty while no database is open.
    static QString path();
    /// Which database is open: every `open` of another file and every `close` makes it another number.
    static quint64 generation();

    /// While one lives, the work that runs belongs to the database of that generation, for which it was started. When
    /// another is open by then, each of its reads finds nothing and each of its writes and transactions fails, and in
    /// a debug build either is a fault of the program. Without a generation, the work belongs to whichever is open.
    class StartedUnder {
    public:
        explicit StartedUnder(std::optional<quint64> generation);
        ~StartedUnder();
        Q_DISABLE_COPY_MOVE(StartedUnder)

    private:
        std::optional<quint64> outer;
    };
    /// The generation of the innermost `StartedUnder`; nothing outside any.
    static std::optional<quint64> startedUnder();
    /// Whether the work under way was started for another database than the open one.
    static bool isStale();

    /// Keeps the work's writes only when all of them succeeded, and answers whether it did. Where the write finds the
    /// file damaged, or a disk that has filled under a file of this run, the database is started over and the work
    /// runs once more on it; so the work must do the same the second time.
    static bool inTransaction(const std::function<void()>& work);
    /// Whether what is written now outlasts the run: false while no database is open, and while the one open lives
    /// in memory only.
    static bool keepsWrites();
    /// Whether the last write that failed did so because the disk refused it, being read-only or full. Each refusal
    /// is announced through `KWDataStorage`.
    static bool isRefusedByDisk();

    /// Null while no database is open or the table is not registered.
    static SqliteConnection* connectionFor(const Table& table);

private:
    static void registerTable(const Table& table);
};
