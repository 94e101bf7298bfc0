/*
 * Checks how record structs pass between JSON, C++ values and SQLite rows. KWRecord classes are
 * read from and written to JSON, and KWModel classes also have a table whose row id is kept in Id.
 * FMDatabaseManager holds the one open database that the static calls work on, so a class is
 * registered first, then a file is opened, and the fixture closes it at the end. Writes report
 * success as a bool and put the resulting row ids into the caller's objects, which many of the
 * checks rely on.
 */
#include "app/db/KWModel.h"
#include "app/db/SqliteConnection.h"
#include "platform/Paths.h"
#include "support/Testing.h"

// Has no table of its own; marks are stored and read back as part of the paper that holds them.
struct Mark : KWRecord<Mark> {
    QString by;
    // Optional, so that a missing or unreadable number stays apart from a real 0.
    std::optional<float> points;

    KW_FIELDS(by, points)
};

/// A record that a reply's object stands for only with its key.
struct Keyed : KWRecord<Keyed> {
    // Text or a number can fill the key. If it is missing, empty or an object, fromReply gives
    // nothing for the whole item.
    QString key;
    bool flag = false;
    int count = 0;
    std::optional<double> rank;
    QList<Mark> marks;

    KW_FIELDS(key, flag, count, rank, marks)
    KW_KEY(key)
};

/// Two fields read from one key.
struct Caption : KWRecord<Caption> {
    QString text;
    QString title;

    KW_FIELDS(text, title)
    static KWKeyMap modelCustomPropertyMapper() { return {{"title", "text"}}; }
};

// The model most tests write. Its fields cover text, optionals, an enum, nested records, lists and
// a map, so that a change in how one kind is converted shows up here.
struct Paper : KWModel<Paper> {
    enum class Phase { Open, Marked };

    // Read from the JSON key "id"; a "paperId" member in the same object is ignored.
    QString paperId;
    QString title;
    std::optional<double> rank;
    float rate = 0;
    qint64 time = 0;
    int index = 0;
    bool isSigned = false;
    Phase phase = Phase::Open;
    QList<Mark> marks;
    std::optional<QStringList> pictures;
    QMap<QString, int> counts;

    KW_FIELDS(paperId, title, rank, rate, time, index, isSigned, phase, marks, pictures, counts)
    static KWKeyMap modelCustomPropertyMapper() { return {{"paperId", "id"}}; }
    // The statement has to bear being run on a file that already has the index. A paper with a
    // stored paperId replaces that row, while papers with a null paperId never collide, since
    // SQLite treats nulls in a unique index as distinct.
    static QByteArrayList indexes() { return {"create unique index if not exists paperIdIndex on Paper (paperId)"}; }
};

/// A unique index over two columns, in a statement that SQLite reads as it does any other.
struct Seat : KWModel<Seat> {
    QString room;
    int row = 0;
    // Not part of the index: two seats with the same room and row collide even if their holders
    // differ, and the later holder stays.
    QString holder;

    KW_FIELDS(room, row, holder)
    static QByteArrayList indexes()
    {
        return {"CREATE UNIQUE INDEX IF NOT EXISTS \"seatIndex\"\n    ON Seat(\"room\" COLLATE binary, `row` DESC)"};
    }
};

// Must never be passed to registerClasses, or the test of unregistered writes would have nothing
// to catch.
struct Unregistered : KWModel<Unregistered> {
    QString name;

    KW_FIELDS(name)
};

namespace {

class Records : public testing::Test {
protected:
    // Comes before any open, which creates the tables of the classes registered by then.
    Records() { FMDatabaseManager::registerClasses<Paper>(); }
    ~Records() override { FMDatabaseManager::close(); }

    static QStringList storedIds()
    {
        QStringList ids;
        // Joins the row id and the paper id: row 2 with "c" gives "2c", and a null paper id leaves
        // just "2".
        for (const Paper& paper : Paper::listAllObjects())
            ids.append(QString::number(paper.Id) + paper.paperId);
        return ids;
    }

    const QString path = paths::library() + "/student.sqlite";
};

TEST_F(Records, MapFromJsonLeniently)
{
    // A value that fits its field after conversion is taken: 17 becomes "17", "12.5" becomes 12.5
    // and 1 becomes true. One that does not fit leaves the default: 1e12 is too large for the int
    // index, 1e300 for the float points, and "none" is no list. Unfit entries inside lists and
    // maps, and the null and the text beside the object, are dropped.
    const auto papers = Paper::listFromJson(json(R"([
        {"id": 17, "paperId": "99", "title": {}, "rank": "12.5", "time": 1450000000000, "index": 1e12, "isSigned": 1,
         "phase": 1, "marks": [{"by": "王", "points": 1e300}, 3], "pictures": "none", "counts": {"a": 2, "b": []}},
        null, "text"])"));
    const Paper expected{.paperId = "17",
                         .rank = 12.5,
                         .time = 1450000000000,
                         .isSigned = true,
                         .phase = Paper::Phase::Marked,
                         .marks = {Mark{.by = "王"}},
                         .counts = {{"a", 2}}};
    ASSERT_EQ(papers.size(), 1);
    EXPECT_EQ(Json(papers[0].toJson()), Json(expected.toJson()));
    EXPECT_EQ(Paper::fromJson(expected.toJson()), expected);
    // A rank of 0 is not the same as no rank.
    EXPECT_NE(Paper{.rank = 0}, Paper{});
    // The extra parentheses keep the comma between the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(Caption::fromJson(json(R"({"text": "期中", "title": "x"})")), (Caption{.text = "期中", .title = "期中"}));
}

TEST_F(Records, ComeBackFromTheFileExactlyAsTheyWere)
{
    // Values that a careless round trip would change: a quote and a zero character inside the
    // text, a double that needs all its digits, and 9007199254740993, which is 2^53 + 1 and has no
    // exact double. An empty list or text must also stay apart from an unset one.
    QList<Paper> papers{
        {.paperId = "007",
         .title = QString("'); drop table Paper; --") + QChar(0) + "😀",
         .rank = 0.1 + 0.2,
         .rate = 0.85f,
         .time = 9007199254740993,
         .isSigned = true,
         .marks = {{.by = "李", .points = 0.1f}},
         .pictures = QStringList()},
        {.paperId = "b", .title = "", .rank = 0},
        {},
    };
    ASSERT_TRUE(FMDatabaseManager::open(path));
    ASSERT_TRUE(Paper::saveModelObjectsInArray(papers));
    // Closing and opening again makes the rows come from the file.
    FMDatabaseManager::close();
    ASSERT_TRUE(FMDatabaseManager::open(path));

    EXPECT_EQ(Paper::listAllObjects(), papers);
    // Only the third paper has an unset title; the empty title of the second is stored as text,
    // not as null.
    EXPECT_EQ(Paper::count("where title is null"), 1);
    EXPECT_EQ(Paper::findObjectsByProperty("title", papers[0].title), papers.first(1));
    EXPECT_EQ(Paper::excuteQueryWithSql("select sum(isSigned) from Paper")[0]["sum(isSigned)"].integer(), 1);
    EXPECT_EQ(Paper::excuteQueryWithSql("pragma journal_mode")[0].first().text(), "wal");
    EXPECT_EQ(Paper::excuteQueryWithSql("pragma user_version")[0].first().integer(), 210);
}

TEST_F(Records, RowIdsFollowTheWrites)
{
    ASSERT_TRUE(FMDatabaseManager::open(path));
    QList<Paper> papers{{.paperId = "a"}, {.paperId = "b"}};
    ASSERT_TRUE(Paper::saveModelObjectsInArray(papers));
    papers[1].paperId = "c";
    ASSERT_TRUE(Paper::saveModelObjectsInArray(papers));
    // The papers were given rows 1 and 2, and saving again kept those ids while row 2 took "c".
    // This insert collides with row 1 on "a", so that row goes and the paper gets the new id 3.
    ASSERT_TRUE(papers[0].insertOrReplace());
    EXPECT_EQ(storedIds(), QStringList({"2c", "3a"}));

    papers[0].rank = 4;
    ASSERT_TRUE(papers[0].update());
    ASSERT_TRUE(papers[0].updateProperty("index", 9));
    // The property name becomes part of the statement. Put between backquotes, this one would set
    // both index and rank, so it has to be refused; the rank of 4 checked next shows that nothing
    // was written.
    EXPECT_FALSE(papers[0].updateProperty("index` = 1, `rank", 9));
    EXPECT_EQ(Paper::objectWithId(3)->rank, 4);
    EXPECT_EQ(Paper::listAllObjectsDescOrderby("index")[0].index, 9);

    // Numbering starts again at 1 in list order, so the old ids 3 and 2 become 1 and 2.
    ASSERT_TRUE(Paper::replaceAll(papers));
    EXPECT_EQ(storedIds(), QStringList({"1a", "2c"}));
}

TEST_F(Records, ManyRowsReplacedAreNumberedInTheirOrder)
{
    ASSERT_TRUE(FMDatabaseManager::open(path));
    QList<Paper> papers(100);
    for (qsizetype index = 0; index < papers.size(); ++index)
        papers[index] = {.paperId = QString::number(index), .title = "第" + QString::number(index), .rank = 0.5};
    // Takes the unique key of the fourth row, which goes.
    papers[70].paperId = "3";
    ASSERT_TRUE(Paper::replaceAll(papers));

    // Paper 70 takes the key "3" from paper 3, which held row 4. That row goes and its id stays a
    // gap; the other rows keep the number of their place in the list.
    EXPECT_EQ(Paper::count(), 99);
    EXPECT_FALSE(Paper::objectWithId(4));
    for (qsizetype index = 0; index < papers.size(); ++index) {
        if (index != 3) {
            EXPECT_EQ(Paper::objectWithId(index + 1), papers[index]) << index;
        }
    }
    // Every record ends with an id that the database holds: the one that went, that of the row holding its key.
    const auto expectHeldIds = [](const QList<Paper>& written) {
        for (qsizetype index = 0; index < written.size(); ++index) {
            const auto stored = Paper::objectWithId(written[index].Id);
            ASSERT_TRUE(stored) << index << " has the id " << written[index].Id;
            EXPECT_EQ(stored->paperId, written[index].paperId) << index;
        }
    };
    expectHeldIds(papers);
    // Paper 70 has row 71, and paper 3, whose key is now there, ends with the same id.
    EXPECT_EQ(papers[3].Id, 71);
    QList<Paper> saved{{.paperId = "x"}, {.paperId = "y"}, {.paperId = "x", .title = "later"}};
    ASSERT_TRUE(Paper::saveModelObjectsInArray(saved));
    expectHeldIds(saved);
    EXPECT_EQ(saved[0].Id, saved[2].Id);
    EXPECT_TRUE(Paper{.paperId = "next"}.insertOrReplace());
    // The three saved papers used up 101 to 103, the last replacing the first because both are
    // "x". The next insert therefore gets 104.
    EXPECT_EQ(Paper::listAllObjects().last().Id, 104);
}

TEST_F(Records, AReplacementLeavesExactlyItsRowsWhateverTheTableHeld)
{
    ASSERT_TRUE(FMDatabaseManager::open(path));
    // The empty title and the rank of 0.0 are there for the changes below: null must not pass for
    // an empty text, nor -0.0 for 0.0, although the two zeros compare as equal. In the same way an
    // integer 2 equals the real 2.0 stored for "b".
    const QList<Paper> written{{.paperId = "a", .title = "", .rank = 0.0, .marks = {{.by = "王"}}},
                               {.paperId = "b", .rank = 2, .time = 7}};
    // Each leaves the table other than a replacement by `written` would.
    const std::pair<const char*, std::function<bool()>> changes[]{
        {"nothing", [] { return true; }},
        {"a value", [] { return Paper::excuteUpdateWithSql("update Paper set time = 8 where Id = 2"); }},
        {"an empty text made null", [] { return Paper::excuteUpdateWithSql("update Paper set title = null"); }},
        {"a real number's sign",
         [] { return Paper::excuteUpdateWithSql("update Paper set rank = -0.0 where Id = 1"); }},
        {"a number's kind", [] { return Paper::excuteUpdateWithSql("update Paper set rank = 2 where Id = 2"); }},
        {"a gap in the ids", [] { return Paper{.paperId = "a"}.insertOrReplace(); }},
        {"the next id",
         [] { return Paper{.paperId = "c"}.insertOrReplace() && Paper::removeWithCriteria("where Id = 3"); }},
        {"a row more", [] { return Paper{.paperId = "c"}.insertOrReplace(); }},
        {"a row less", [] { return Paper::removeWithCriteria("where Id = 2"); }},
    };
    // Inserting "a" again moves it from row 1 to row 3, which makes the gap. Inserting and
    // removing "c" leaves the rows as they were but uses up id 3. After the second replacement the
    // rows must be 1 and 2 again and the next insert must get 3, so the counter has to be set back
    // as well.
    for (const auto& [name, change] : changes) {
        QList<Paper> papers = written;
        ASSERT_TRUE(Paper::replaceAll(papers) && change()) << name;
        // A fresh copy without row ids, so that the ids checked below come from this replacement
        // alone.
        papers = written;
        ASSERT_TRUE(Paper::replaceAll(papers)) << name;
        EXPECT_EQ(Paper::listAllObjects(), papers) << name;
        EXPECT_EQ(papers[1].Id, 2) << name;
        Paper next{.paperId = "next"};
        // Row 3 is removed again, but its id stays used, so the next round also starts from a
        // counter that is ahead.
        ASSERT_TRUE(next.insertOrReplace() && Paper::removeWithCriteria("where Id = 3")) << name;
        EXPECT_EQ(next.Id, 3) << name;
    }
}

TEST_F(Records, ARecordWhoseRowALaterOneReplacedInAUniqueIndexTakesThatRowsId)
{
    // Only this test needs the class, and it has to be registered before the file is opened for
    // its table to exist.
    FMDatabaseManager::registerClasses<Seat>();
    ASSERT_TRUE(FMDatabaseManager::open(path));
    const QList<Seat> written{{.room = "A", .row = 1, .holder = "王"},
                              {.room = "A", .row = 2},
                              {.room = "B", .row = 1},
                              {.room = "A", .row = 1, .holder = "李"}};
    // Every record ends with an id that the database holds: the first, that of the last row, which took its key.
    const auto expectHeldIds = [](const QList<Seat>& seats) {
        EXPECT_EQ(Seat::count(), 3);
        EXPECT_EQ(seats[0].Id, seats[3].Id);
        for (const Seat& seat : seats) {
            const std::optional<Seat> stored = Seat::objectWithId(seat.Id);
            ASSERT_TRUE(stored) << seat.Id;
            // Only the indexed columns are compared, because the first record's id now leads to
            // the row of the last one, whose holder differs.
            EXPECT_EQ(std::pair(stored->room, stored->row), std::pair(seat.room, seat.row));
        }
        EXPECT_EQ(Seat::objectWithId(seats[0].Id)->holder, "李");
    };
    QList<Seat> saved = written;
    ASSERT_TRUE(Seat::saveModelObjectsInArray(saved));
    expectHeldIds(saved);
    // Starts from records without ids again, so that replaceAll has to find the shared row by
    // itself.
    QList<Seat> replaced = written;
    ASSERT_TRUE(Seat::replaceAll(replaced));
    expectHeldIds(replaced);
}

TEST_F(Records, AreReadFromAReplyOnlyWhereTheyCanBeReadAndThenAsFromJson)
{
    const char* const objects[]{
        R"({"key": "a", "flag": true, "count": 3, "rank": "1.5", "marks": [{"by": "王", "points": 2}]})",
        R"({"key": 7, "flag": 1, "count": "4", "rank": "2"})",
        R"({"key": "a", "rank": "x"})",
        R"({"key": "", "flag": false})",
        R"({"flag": "true"})",
        R"({"key": "a", "flag": "yes"})",
        R"({"key": "a", "flag": 2, "count": 1e12})",
        R"({"key": "a", "count": 2.5, "marks": null})",
        R"({"key": "a", "marks": [{"by": "王"}, 3]})",
        R"({"key": "a", "marks": [null]})",
        R"({"key": "a", "marks": {"by": "王"}})",
        R"({"key": {}, "rank": []})",
        R"([{"key": "a"}])",
        R"("a")",
        R"(null)",
    };
    QList<Json> readable;
    for (const char* object : objects) {
        const Json value = json(object);
        const std::optional<Keyed> read = Keyed::fromReply(value);
        // canRead must give the same verdict as fromReply, since it answers the question without
        // handing over a record.
        EXPECT_EQ(read.has_value(), Keyed::canRead(value)) << object;
        if (read) {
            EXPECT_EQ(*read, Keyed::fromJson(value)) << object;
            readable.append(value);
        }
    }
    // A member of another kind leaves its field unset and takes nothing from the item; a key cannot be left unset.
    EXPECT_EQ(readable.size(), 9);
    EXPECT_EQ(Keyed::fromReply(json(objects[2]))->rank, std::nullopt);
    EXPECT_EQ(Keyed::fromReply(json(objects[6]))->count, 0);
    EXPECT_EQ(Keyed::fromReply(json(objects[8]))->marks.size(), 1);
    EXPECT_EQ(Keyed::listFromReply(QJsonArray{readable[0].value(), readable[1].value()})->size(), 2);
    // A list is all or nothing: one item without a usable key, or a null, fails the whole list, as
    // does a value that is no array.
    EXPECT_FALSE(Keyed::listFromReply(QJsonArray{readable[0].value(), json(objects[3]).value()}));
    EXPECT_FALSE(Keyed::listFromReply(QJsonArray{readable[0].value(), QJsonValue()}));
    EXPECT_FALSE(Keyed::listFromReply(readable[0]));
    // Here a missing value or a text in place of the list counts as an empty list, but an array
    // with an unreadable item still fails.
    EXPECT_EQ(Keyed::partListFromReply(Json()), QList<Keyed>());
    EXPECT_EQ(Keyed::partListFromReply(json(R"("none")")), QList<Keyed>());
    EXPECT_FALSE(Keyed::partListFromReply(json(R"([{"key": "a"}, "none"])")));
}

TEST_F(Records, AFailedReplacementKeepsTheOldRowsAndSaysSo)
{
    ASSERT_TRUE(FMDatabaseManager::open(path));
    QList<Paper> papers{{.paperId = "old"}};
    ASSERT_TRUE(Paper::replaceAll(papers));
    // As a later run finds it: a file of this run would give way to one in memory.
    FMDatabaseManager::close();
    ASSERT_TRUE(FMDatabaseManager::open(path));
    // SQLite does not lower the limit below the file's present size, so the file stays as it is
    // but can no longer grow.
    ASSERT_FALSE(Paper::excuteQueryWithSql("pragma max_page_count = 1").isEmpty());

    // The first paper would fit and the second cannot, so both calls fail partway and must take
    // back what they had already written.
    papers = {{.paperId = "a"}, {.paperId = "too large", .title = QString(100'000, 'x')}, {.paperId = "c"}};
    EXPECT_FALSE(Paper::replaceAll(papers));
    EXPECT_FALSE(Paper::saveModelObjectsInArray(papers));
    EXPECT_EQ(storedIds(), QStringList({"1old"}));
}

TEST_F(Records, NothingHappensWithoutADatabase)
{
    // The fixture only registers the class, so no database is open here; writes report failure and
    // reads come back empty.
    EXPECT_FALSE(Paper().insertOrReplace());
    EXPECT_FALSE(Paper::removeAll());
    EXPECT_TRUE(Paper::listAllObjects().isEmpty());
}

TEST_F(Records, WritingAClassThatTheDatabaseWasNotGivenIsAFaultOfTheProgram)
{
    // In this style the child process runs the test again from its start instead of going on from
    // a fork, which matters when other threads may be running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ASSERT_TRUE(FMDatabaseManager::open(path));
    const std::pair<const char*, std::function<bool()>> writes[]{
        {"insert", [] { return Unregistered{.name = "a"}.insertOrReplace(); }},
        {"save",
         [] {
             QList<Unregistered> records(2);
             return Unregistered::saveModelObjectsInArray(records);
         }},
        {"replace",
         [] {
             QList<Unregistered> records(1);
             return Unregistered::replaceAll(records);
         }},
        {"remove", [] { return Unregistered::removeWithCriteria("where name = ?", {"a"}); }},
        {"remove all", &Unregistered::removeAll},
    };
    for (const auto& [name, write] : writes) {
        // Without assertions the write still fails, and says why in the log.
        EXPECT_DEBUG_DEATH(EXPECT_FALSE(write()), "Unregistered is not registered with the database") << name;
    }
    // Reading an unregistered class is no fault; it just finds no rows. The write after it shows
    // that registered classes still work.
    EXPECT_EQ(Unregistered::count(), 0);
    EXPECT_TRUE(Paper().insertOrReplace());
}

TEST_F(Records, WorkStartedForAnotherDatabaseNeitherReadsNorWritesThisOne)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto paperIds = [] {
        QStringList ids;
        for (const Paper& paper : Paper::listAllObjects())
            ids.append(paper.paperId);
        return ids;
    };
    ASSERT_TRUE(FMDatabaseManager::open(path));
    // The death tests below run it again from the start, on the same files.
    ASSERT_TRUE(Paper::removeAll() && Paper{.paperId = "first"}.insertOrReplace());
    // Names the database open at this moment; opening another file gives another number, by which
    // late work is told apart.
    const quint64 first = FMDatabaseManager::generation();
    ASSERT_TRUE(FMDatabaseManager::open(paths::library() + "/other.sqlite"));
    ASSERT_TRUE(Paper::removeAll() && Paper{.paperId = "other"}.insertOrReplace());
    EXPECT_NE(FMDatabaseManager::generation(), first);

    const std::pair<const char*, std::function<bool()>> accesses[]{
        {"read", [] { return !Paper::listAllObjects().isEmpty(); }},
        {"insert", [] { return Paper{.paperId = "stale"}.insertOrReplace(); }},
        {"remove all", &Paper::removeAll},
        {"transaction", [] { return FMDatabaseManager::inTransaction([] {}); }},
    };
    for (const auto& [name, access] : accesses) {
        // Applies until the end of its scope, so it needs a name: a temporary would be gone before
        // the access runs.
        const FMDatabaseManager::StartedUnder stale(first);
        // Without assertions the access still finds nothing and fails, and says why in the log.
        EXPECT_DEBUG_DEATH(EXPECT_FALSE(access()), "work started for one database reached another") << name;
    }
    {
        const FMDatabaseManager::StartedUnder current(FMDatabaseManager::generation());
        EXPECT_EQ(paperIds(), QStringList{"other"});
        {
            // Work without a database of its own, such as a sign-in's, takes whichever is open.
            const FMDatabaseManager::StartedUnder unowned(std::nullopt);
            // The inner scope lifts the outer one's tie for as long as it lasts.
            EXPECT_TRUE(Paper{.paperId = "second"}.insertOrReplace());
        }
    }
    EXPECT_EQ(paperIds(), QStringList({"other", "second"}));
    // Back in the first file, its single row shows that none of the stale accesses reached it
    // either.
    ASSERT_TRUE(FMDatabaseManager::open(path));
    EXPECT_EQ(paperIds(), QStringList{"first"});
}

TEST_F(Records, AnOlderTableGainsItsMissingColumns)
{
    {
        // The block closes this connection before the manager opens the same file.
        SqliteConnection older(path);
        ASSERT_TRUE(older.execute("create table Paper (Id integer primary key autoincrement, paperId)"));
        ASSERT_TRUE(older.execute("insert into Paper (paperId) values ('kept')"));
    }
    ASSERT_TRUE(FMDatabaseManager::open(path));
    // The rank goes into a column that the older table lacked, and the numbering goes on after the
    // kept row.
    EXPECT_TRUE(Paper{.rank = 1}.insertOrReplace());
    EXPECT_EQ(storedIds(), QStringList({"1kept", "2"}));
}

TEST_F(Records, AnOlderFileGainsItsMissingIndexesAndKeepsItsRows)
{
    ASSERT_TRUE(FMDatabaseManager::open(path));
    ASSERT_TRUE((Paper{.paperId = "a", .title = "kept"}.insertOrReplace()));
    FMDatabaseManager::close();
    {
        // Brings the file back to a state without the index, which only the open below can
        // restore.
        SqliteConnection older(path);
        ASSERT_TRUE(older.execute("drop index paperIdIndex"));
    }

    ASSERT_TRUE(FMDatabaseManager::open(path));
    // The unique index makes a paper with the same id replace the stored one.
    ASSERT_TRUE(Paper{.paperId = "b"}.insertOrReplace());
    // Without the index this would add a second "b" beside the first.
    ASSERT_TRUE((Paper{.paperId = "b", .title = "new"}.insertOrReplace()));
    QStringList titles;
    for (const Paper& paper : Paper::listAllObjects())
        titles.append(paper.paperId + paper.title);
    EXPECT_EQ(titles, QStringList({"akept", "bnew"}));
}

TEST_F(Records, ADamagedFileIsPutAsideAndStartedAnew)
{
    // 5600 bytes without a SQLite header, so the file exists but cannot be read as a database.
    const QByteArray damage = QByteArray("not a database").repeated(400);
    ASSERT_TRUE(paths::writeAtomically(path, damage));
    ASSERT_TRUE(FMDatabaseManager::open(path));
    EXPECT_TRUE(Paper().insertOrReplace());
    // The old content must survive byte for byte beside the new file.
    EXPECT_EQ(paths::read(path + ".damaged"), damage);
}

} // namespace
