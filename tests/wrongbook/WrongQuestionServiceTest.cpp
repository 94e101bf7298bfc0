/*
 * Runs the wrong-question sync functions against scripted service replies and checks what they
 * leave in the local tables. Each sync helper queues one reply, calls the function under test and
 * reports whether its success callback ran. The tests then read the tables back through helpers
 * that flatten rows into short strings, so a whole table can be compared in one expectation. Steps
 * within a test build on each other: later replies act on rows that earlier ones stored, so their
 * order matters.
 */
#include "app/db/FMDatabaseManager.h"
#include "support/ServiceTest.h"
#include "wrongbook/model/KWWrongQuestionService.h"

using namespace KWWrongQuestionService;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr auto summary = "/mapi/v1/wrong-info";
constexpr auto items = "/v1/wrong-items";

class WrongQuestionService : public ServiceTest {
protected:
    WrongQuestionService()
    {
        FMDatabaseManager::registerClasses<KWWQSubjectsModel, KWWQExamInfoModel, KWWQQuestionModel>();
        signIn();
    }

    testing::AssertionResult syncFolders(const QByteArray& data)
    {
        // The reply has to be queued before the call below, which is what consumes it.
        service.once(summary).answerData(json(data).value());
        const Outcome<> outcome;
        getSubjectsListSuccess(outcome.success(), outcome.failure());
        return outcome.succeeds();
    }

    testing::AssertionResult syncQuestions(const QString& subject, const QByteArray& data)
    {
        service.once(items).answerData(json(data).value());
        const Outcome<> outcome;
        getQuestionListWithSubjectName(subject, outcome.success(), outcome.failure());
        return outcome.succeeds();
    }

    /// "subject count flag" for every folder, in table order.
    static QStringList folders()
    {
        // The flag is printed as a number, so "数学 5 1" is a folder with five questions and its
        // flag set.
        QStringList lines;
        for (const KWWQSubjectsModel& folder : KWWQSubjectsModel::listAllObjects())
            lines << QString("%1 %2 %3").arg(folder.subject).arg(folder.wrongNum).arg(folder.showFlag);
        return lines;
    }

    /// Each semester as its name followed by its questions' ids.
    static QStringList semesters(const QString& subject)
    {
        QStringList lines;
        for (const SemesterQuestions& semester : fetchQuestionListFromDBWithSubject(subject)) {
            QStringList ids;
            for (const KWWQQuestionModel& question : semester)
                ids << question.questionId;
            // Reading the name from the first question relies on every group holding at least one.
            lines << '[' + semester.first().semesterName + "] " + ids.join(' ');
        }
        return lines;
    }
};

} // namespace

TEST_F(WrongQuestionService, FlagsAFolderWhoseCountChangedAndKeepsTheFlagOfOneThatDidNot)
{
    ASSERT_TRUE(syncFolders(R"([
        {"subject": "数学", "semesterList": [{"name": "上", "wrongNum": 3}, {"name": "下", "wrongNum": "2"}]},
        {"subject": "语文", "semesterList": []}, {"subject": "英语"}])"));
    // The count is the sum over the semesters, 3 + 2 = 5, with the text "2" read as a number. An
    // empty or absent semester list gives 0, and a new folder starts flagged.
    EXPECT_THAT(folders(), ElementsAre("数学 5 1", "语文 0 1", "英语 0 1"));
    EXPECT_EQ(KWWQExamInfoModel::findObjectsByProperty("subject", "数学").size(), 2);

    // Both flags are cleared first, since otherwise a flag left from the first sync would look the
    // same as one set by the second.
    KWWQSubjectsModel::firstWithCriteria("where subject = ?", {"数学"})->updateProperty("showFlag", false);
    KWWQSubjectsModel::firstWithCriteria("where subject = ?", {"语文"})->updateProperty("showFlag", false);
    ASSERT_TRUE(syncFolders(R"([
        {"subject": "数学", "semesterList": [{"name": "上", "wrongNum": 5}]},
        {"subject": "语文", "semesterList": [{"name": "上", "wrongNum": 1}]}, {"subject": "物理"}])"));
    // 数学 still totals 5, now from one semester, so its flag stays cleared. 语文 goes from 0 to 1 and
    // is flagged again, while 英语 is absent from the reply and loses its row.
    EXPECT_THAT(folders(), ElementsAre("数学 5 0", "语文 1 1", "物理 0 1"));

    // A successful reply that carries no data leaves the folders alone.
    service.once(summary).answerData(QJsonValue::Undefined);
    const Outcome<> withoutData;
    getSubjectsListSuccess(withoutData.success(), withoutData.failure());
    ASSERT_TRUE(withoutData.succeeds());
    EXPECT_EQ(folders().size(), 3);

    service.once(summary).failWith(500);
    const Outcome<> failed;
    getSubjectsListSuccess(failed.success(), failed.failure());
    ASSERT_TRUE(failed.fails());
    EXPECT_EQ(folders().size(), 3);

    // Unlike the 500 above, this code empties both tables, although the caller still gets the
    // failure callback.
    service.once(summary).failWith(KWReplyCode::noData);
    const Outcome<> noData;
    getSubjectsListSuccess(noData.success(), noData.failure());
    ASSERT_TRUE(noData.fails());
    EXPECT_THAT(folders(), IsEmpty());
    EXPECT_THAT(KWWQExamInfoModel::listAllObjects(), IsEmpty());
}

TEST_F(WrongQuestionService, GroupsTheQuestionsBySemesterNewestFirstWithThoseWithoutASemesterInAGroupOfTheirOwn)
{
    ASSERT_TRUE(syncQuestions("数学", R"({"questions": [
        {"questionId": "1", "semesterName": "2025-2026学年下学期", "examTime": "2026-04-20T09:00:00.000+0800"},
        {"questionId": "2", "examTime": "2026-12-01T09:00:00.000+0800"},
        {"questionId": "3", "semesterName": "2026-2027学年上学期", "examTime": "2026-11-10T09:00:00.000+0800",
         "subject": "物理", "xbAnswer": ["http://a/1.png", "http://a/2.png"]},
        {"questionId": "4", "semesterName": "", "examTime": "2020-01-01"},
        {"questionId": "5", "semesterName": "2025-2026学年下学期", "examTime": "2026-06-20T09:00:00.000+0800"},
        {"questionId": "6", "semesterName": "O'Neil", "examTime": "2027-01-01T09:00:00.000+0800"}]})"));
    // This shares a semester name with question 3 but belongs to another subject, so it must stay
    // out of the 数学 groups.
    ASSERT_TRUE(
        syncQuestions("物理", R"({"questions": [{"questionId": "7", "semesterName": "2026-2027学年上学期"}]})"));

    // Groups are ordered by their newest question: 6 (January 2027), 2 (December 2026), 3
    // (November), 5 (June). Inside a group the newest does not lead, as 1 precedes 5. A missing
    // and an empty semester name share one group.
    EXPECT_THAT(semesters("数学"),
                ElementsAre("[O'Neil] 6", "[] 2 4", "[2026-2027学年上学期] 3", "[2025-2026学年下学期] 1 5"));
    const KWWQQuestionModel third = fetchQuestionListFromDBWithSubject("数学")[2][0];
    EXPECT_EQ(third.subject, "数学") << "the subject of the request holds";
    EXPECT_EQ(third.xbAnswer, "http://a/1.png,http://a/2.png");
    // 09:00 at +0800 is 01:00 UTC.
    EXPECT_EQ(third.timestamp, QDateTime(QDate(2026, 11, 10), QTime(1, 0), Qt::UTC).toSecsSinceEpoch());
    EXPECT_EQ(fetchQuestionListFromDBWithSubject("数学")[1][1].timestamp, 0) << "a time in another pattern";

    ASSERT_TRUE(syncQuestions("数学", R"({"total": 0})"));
    EXPECT_EQ(semesters("数学").size(), 4) << "a reply without questions keeps them";
    ASSERT_TRUE(syncQuestions("数学", R"({"questions": []})"));
    EXPECT_THAT(fetchQuestionListFromDBWithSubject("数学"), IsEmpty());
    // The empty list cleared only the subject that was requested.
    EXPECT_THAT(semesters("物理"), ElementsAre("[2026-2027学年上学期] 7"));
    // Question 7 is still stored here, so a subject spliced into the query as SQL would return it;
    // the quote must be treated as plain text.
    EXPECT_THAT(fetchQuestionListFromDBWithSubject("' or 1 = 1 --"), IsEmpty());
}

TEST_F(WrongQuestionService, KeepsTheStoredQuestionsWhenTheSyncFails)
{
    ASSERT_TRUE(syncQuestions("数学", R"({"questions": [{"questionId": "1", "semesterName": "上"}]})"));
    service.once(items).failWith(500, "服务器开小差了");
    const Outcome<> outcome;
    getQuestionListWithSubjectName("数学", outcome.success(), outcome.failure());
    ASSERT_TRUE(outcome.fails());
    EXPECT_EQ(outcome.error().msg, "服务器开小差了");
    EXPECT_THAT(semesters("数学"), ElementsAre("[上] 1"));
    const demo::Request sent = service.lastRequest(items);
    EXPECT_EQ(std::pair(sent["subject"], sent["index"]), std::pair(QString("数学"), QString("-1")));
}
