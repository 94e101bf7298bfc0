/*
 * Starts this test again as a child process that rewrites the score history without end, kills it
 * at varying moments, and inspects the database file it leaves. The child first stores both
 * versions of the history and prints them as JSON, which tells the parent the two states it may
 * find. After the kill the parent reads the file directly and accepts either version, but no
 * mixture of exams and subjects.
 */
#include "app/db/FMDatabaseManager.h"
#include "score/model/KWSchoolConfigModel.h"
#include "score/model/KWScoreRankService.h"
#include "sound/StoredData.h"
#include "support/ServiceTest.h"

#include <QDir>
#include <QEventLoop>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

constexpr auto fullScore = "GET /mapi/v1/score/full-score";

/// The score history as the child process stores it in turn: the old one, and a new one without the newest exam.
struct Histories {
    QStringList oldExams;
    QStringList newExams;
    qint64 oldSubjects = 0;
    qint64 newSubjects = 0;
};

// The order matters: these lists are later compared item by item with the rows in the order of the
// dump.
QStringList storedExamIds()
{
    QStringList ids;
    for (const SqlRow& row : KWExamModel::excuteQueryWithSql("select examId from KWExamModel order by Id"))
        ids.append(row["examId"].text());
    return ids;
}

/// The test runs itself as its child: with SOUND_CHILD_HOME set, it refreshes in that data folder until it is killed.
class KilledRefreshTest : public ServiceTest {
protected:
    KilledRefreshTest()
    {
        // Points the child at the parent's temporary folder, after the base constructor has run
        // and before the sign-in, so that the parent can find the database.
        if (isChild())
            qputenv("QUILLMARK_HOME", qgetenv("SOUND_CHILD_HOME"));
        FMDatabaseManager::registerClasses<KWExamModel, KWSubjectScoreModel, KWSchoolConfigModel>();
    }

    static bool isChild() { return qEnvironmentVariableIsSet("SOUND_CHILD_HOME"); }

    /// Once both histories have been stored, prints them as one line of JSON.
    void refreshUntilKilled();

    void refresh(bool dropsNewest)
    {
        // Removes the transform of an earlier call, which would otherwise shorten the full history
        // too.
        service.clearFaults();
        if (dropsNewest) {
            service.always(fullScore).transformData([](const QJsonValue& data) {
                QJsonArray exams = data.toArray();
                // Takes the first item for the newest exam; the list must not be empty here.
                exams.removeFirst();
                return exams;
            });
        }
        const Outcome<ExamList, bool> outcome;
        KWScoreRankService::getExamInfosSyncWithSuccess(outcome.success(), outcome.failure());
        ASSERT_TRUE(outcome.succeeds());
    }
};

void KilledRefreshTest::refreshUntilKilled()
{
    signIn();
    refresh(false);
    // Read between the two refreshes, because the second one is expected to replace these rows.
    const QJsonObject histories{{"old", QJsonArray::fromStringList(storedExamIds())},
                                {"oldSubjects", KWSubjectScoreModel::count()}};
    refresh(true);
    QJsonObject line = histories;
    line.insert("new", QJsonArray::fromStringList(storedExamIds()));
    line.insert("newSubjects", KWSubjectScoreModel::count());
    std::printf("%s\n", QJsonDocument(line).toJson(QJsonDocument::Compact).constData());
    // Output to a pipe is buffered, and the endless loop below would never flush it, leaving the
    // parent to wait in vain.
    std::fflush(stdout);
    // The database holds the short history at this point, so starting with the full one makes
    // every pass change the rows.
    for (bool dropsNewest = false;; dropsNewest = !dropsNewest)
        refresh(dropsNewest);
}

void wait(std::chrono::milliseconds time)
{
    // An event loop instead of a sleep keeps the events of the running `QProcess` handled
    // meanwhile.
    QEventLoop loop;
    QTimer::singleShot(time, &loop, &QEventLoop::quit);
    loop.exec();
}

/// What the killed child left: the exams and the subjects of the database, read without the application.
struct Leftover {
    QString integrity;
    QStringList exams;
    qint64 subjects = 0;
    QStringList subjectsOfOtherExams;
};

Leftover leftoverIn(const QString& home)
{
    const QStringList files = QDir(home + "/Library").entryList({"*.sqlite"}, QDir::Files);
    // The pattern must match the whole name, so a companion such as `x.sqlite-wal` is not counted.
    // The message takes the place of "ok" and so fails the caller's check.
    if (files.size() != 1)
        return {.integrity = "the Library holds " + files.join(", ")};
    const QString path = home + "/Library/" + files.first();
    Leftover leftover{.integrity = integrityOf(path)};
    const QString dump = storedData(path);
    // The dump lists each table's rows under its name in brackets.
    QString table;
    QStringList subjectExams;
    for (const QString& line : dump.split('\n')) {
        // A header line only switches the table. Below `[KWExamModel]`, a row of 1, E7 and more,
        // separated by tabs, adds E7, so both tables must keep the exam's id as their second
        // column.
        if (line.startsWith('[')) {
            table = line;
            continue;
        }
        const QStringList columns = line.split('\t');
        if (table == "[KWExamModel]")
            leftover.exams.append(columns.value(1));
        else if (table == "[KWSubjectScoreModel]")
            subjectExams.append(columns.value(1));
    }
    leftover.subjects = subjectExams.size();
    // Done after the whole dump has been read, since the subjects may be listed before their
    // exams.
    for (const QString& exam : subjectExams) {
        if (!leftover.exams.contains(exam))
            leftover.subjectsOfOtherExams.append(exam);
    }
    return leftover;
}

TEST_F(KilledRefreshTest, ARestartFindsASoundDatabaseWithTheOldHistoryOrTheNewOneWhole)
{
    if (isChild())
        return refreshUntilKilled();
    // All rounds share the folder, so each later child starts on what a killed one left behind.
    const QTemporaryDir home;
    for (const int delay : {0, 3, 7, 12, 20, 35, 50, 80, 120, 200}) {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("SOUND_CHILD_HOME", home.path());
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The filter must repeat this test's name exactly: after a renaming the child would run no
        // test and print no histories.
        child.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_filter=KilledRefreshTest.ARestartFindsASoundDatabaseWithTheOldHistoryOrTheNewOneWhole"});
        QByteArray output;
        // The output arrives in pieces and begins with the test runner's own lines, so it is
        // gathered until the JSON has begun and a line has ended.
        ASSERT_TRUE(waitUntil([&] {
            output += child.readAllStandardOutput();
            return output.contains("{\"") && output.endsWith('\n');
        })) << output.toStdString();
        const QJsonObject histories = QJsonDocument::fromJson(output.mid(output.indexOf("{\"")).trimmed()).object();
        wait(std::chrono::milliseconds(delay));
        child.kill();
        // Nothing may still be writing when the file is read.
        ASSERT_TRUE(child.waitForFinished());

        const Leftover leftover = leftoverIn(home.path());
        EXPECT_EQ(leftover.integrity, "ok") << "killed after " << delay << " ms";
        const QStringList oldExams = histories["old"].toVariant().toStringList();
        const QStringList newExams = histories["new"].toVariant().toStringList();
        // The two histories must differ by one exam, or the comparison below could not tell which
        // one was left.
        ASSERT_EQ(oldExams.size(), newExams.size() + 1);
        if (leftover.exams == oldExams) {
            EXPECT_EQ(leftover.subjects, histories["oldSubjects"].toInteger()) << "killed after " << delay << " ms";
        } else {
            // Exams that match neither history fail here, as this branch accepts the new one
            // alone.
            EXPECT_EQ(leftover.exams, newExams) << "killed after " << delay << " ms";
            EXPECT_EQ(leftover.subjects, histories["newSubjects"].toInteger()) << "killed after " << delay << " ms";
        }
        EXPECT_THAT(leftover.subjectsOfOtherExams, testing::IsEmpty());
    }
}

} // namespace
