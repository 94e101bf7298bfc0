/*
 * Requests the wrong-question book from the service, stores it in the local database and reads it
 * back grouped by semester. Both requests hand getAndStore a check of the reply's form and a
 * function that stores it. The storing functions replace old rows inside one transaction, so that
 * removal and insertion belong together.
 */
#include "wrongbook/model/KWWrongQuestionService.h"

#include "platform/Format.h"
#include "question/model/StoringRequest.h"

namespace KWWrongQuestionService {
namespace {

void removeSubjects()
{
    // storeSubjects calls this within its own transaction, so the two calls of inTransaction nest
    // there.
    FMDatabaseManager::inTransaction([] {
        KWWQSubjectsModel::removeAll();
        KWWQExamInfoModel::removeAll();
    });
}

void storeSubject(const Json& entry, const QMap<QString, KWWQSubjectsModel>& earlierFolders)
{
    KWWQSubjectsModel folder;
    folder.subject = entry["subject"].text();
    for (KWWQExamInfoModel& semester : KWWQExamInfoModel::listFromJson(entry["semesterList"])) {
        semester.subject = folder.subject;
        semester.insertOrReplace();
        folder.wrongNum += semester.wrongNum.value_or(0);
    }
    const auto earlier = earlierFolders.find(folder.subject);
    // A subject stored with 5 and now counted as 7 is flagged, and so is a new one. If the count
    // is still 7 next time, the earlier flag is kept, so a change the parent has not seen outlives
    // further refreshes.
    folder.showFlag = earlier == earlierFolders.end() || earlier->wrongNum != folder.wrongNum || earlier->showFlag;
    folder.insertOrReplace();
}

bool storeSubjects(const Json& entries)
{
    // Read before the tables are emptied, since the earlier counts and flags are needed for
    // comparison.
    QMap<QString, KWWQSubjectsModel> earlierFolders;
    for (const KWWQSubjectsModel& folder : KWWQSubjectsModel::listAllObjects())
        earlierFolders.insert(folder.subject, folder);
    // A reply that is not an array counts as stored.
    return !entries.isArray() || FMDatabaseManager::inTransaction([&] {
        removeSubjects();
        for (const Json& entry : entries.items())
            storeSubject(entry, earlierFolders);
    });
}

qint64 timestampOf(const QString& examTime)
{
    const QDateTime time = format::dateFromString(examTime, "yyyy-MM-dd'T'HH:mm:ss.zzzt");
    // With 0, an unreadable time ranks as the oldest and does not move its semester forward.
    return time.isValid() ? time.toSecsSinceEpoch() : 0;
}

bool storeQuestions(const QString& subject, const Json& data)
{
    return !data["questions"].isArray() || FMDatabaseManager::inTransaction([&] {
        // Removing the whole subject also drops questions that the reply no longer lists.
        KWWQQuestionModel::removeWithCriteria("where subject = ?", {subject});
        // Parsing a time is slow, and an exam's questions share theirs.
        QHash<QString, qint64> timestamps;
        for (KWWQQuestionModel& question : KWWQQuestionModel::listFromJson(data["questions"])) {
            if (!timestamps.contains(question.examTime))
                timestamps.insert(question.examTime, timestampOf(question.examTime));
            question.timestamp = timestamps[question.examTime];
            // Rows are removed and found by the subject that was asked for, so it overrides
            // whatever the reply held.
            question.subject = subject;
            question.insertOrReplace();
        }
    });
}

qint64 newestTimestamp(const SemesterQuestions& questions)
{
    // Needs at least one question, as the result of max_element is dereferenced unchecked.
    return std::ranges::max_element(questions, {}, &KWWQQuestionModel::timestamp)->timestamp;
}

} // namespace

void getSubjectsListSuccess(KWSuccess<> success, KWFailure failure)
{
    getAndStore("/mapi/v1/wrong-info", {}, canReadAnyList<KWWQSubjectsModel>, storeSubjects, success,
                clearingOnNoData(removeSubjects, failure));
}

void getQuestionListWithSubjectName(const QString& subject, KWSuccess<> success, KWFailure failure)
{
    const auto canRead = [](const Json& data) { return canReadAnyList<KWWQQuestionModel>(data["questions"]); };
    getAndStore("/v1/wrong-items", {{"subject", subject}, {"index", -1}}, canRead,
                std::bind_front(storeQuestions, subject), success, failure);
}

QList<SemesterQuestions> fetchQuestionListFromDBWithSubject(const QString& subject)
{
    // Groups come into being only by an append, so none is empty. The map orders them by name, and
    // the stable sort keeps that order for semesters whose newest timestamps are equal.
    QMap<QString, SemesterQuestions> byName;
    for (KWWQQuestionModel& question : KWWQQuestionModel::findObjectsByProperty("subject", subject))
        byName[question.semesterName].append(std::move(question));
    QList<SemesterQuestions> semesters = byName.values();
    std::ranges::stable_sort(semesters, std::greater(), newestTimestamp);
    return semesters;
}

} // namespace KWWrongQuestionService
