/*
 * Fetches analysed exams, their questions and question details from the service and keeps them in
 * the local database. The get functions pass a store function to getAndStore, which runs it on the
 * reply and reports success only if it returns true; the fetch functions then read the tables.
 * Lists replace the stored rows of their scope, while a detail updates a row that a list has
 * created, so the question list has to be stored first. The paper statistics are the exception:
 * they go straight to the caller.
 */
#include "question/model/KWQuestionAnalysisService.h"

#include "question/model/StoringRequest.h"

#include <QHash>

namespace KWQuestionAnalysisService {
namespace {

// Runs as the first step of storeExams and also by itself after a "no data" failure. The
// transaction keeps exams and their subjects from being removed one without the other.
void removeExams()
{
    FMDatabaseManager::inTransaction([] {
        KWQASubjectsModel::removeAll();
        KWQAExamInfoModel::removeAll();
    });
}

void storeExam(const Json& entry)
{
    auto exam = KWQAExamInfoModel::fromJson(entry);
    exam.insertOrReplace();
    for (KWQASubjectsModel& subject : KWQASubjectsModel::listFromJson(entry["subjects"])) {
        // The exam's id is written into each subject because fetchExamInfosFromDB joins the two
        // tables by it.
        subject.examId = exam.examId;
        subject.insertOrReplace();
    }
}

bool storeExams(const Json& entries)
{
    // Data that is not a list counts as success and leaves the tables alone. An empty list, by
    // contrast, removes all exams and adds none.
    return !entries.isArray() || FMDatabaseManager::inTransaction([&] {
        removeExams();
        for (const Json& entry : entries.items())
            storeExam(entry);
    });
}

bool storeQuestions(const QString& subject, const QString& examId, const Json& entries)
{
    return !entries.isArray() || FMDatabaseManager::inTransaction([&] {
        // Only this subject of this exam is replaced. Details fetched earlier and measured row
        // heights go with the old rows, so they have to be obtained again.
        KWQAQuestionModel::removeWithCriteria("where subject = ? and examId = ?", {subject, examId});
        for (KWQAQuestionModel& question : KWQAQuestionModel::listFromJson(entries)) {
            // Both keys come from the request, since the queries below select by them.
            question.subject = subject;
            question.examId = examId;
            question.insertOrReplace();
        }
    });
}

bool storeDetail(const QString& paperId, const QString& questionId, const Json& data)
{
    // The reply completes a stored row and never creates one. Without such a row, or without an
    // object in the reply, nothing is written and the request still counts as successful.
    auto question = fetchQuestionDetailInfoFromDBWithPaperId(paperId, questionId);
    if (!question || !data.isObject())
        return true;

    // The marks stay as they were listed. Whatever else the reply lacks is cleared, except the top students' answers.
    auto detail = KWQAQuestionModel::fromJson(data);
    // The reply carries a list of addresses, but the column holds one text: "a" and "b" are stored
    // as "a,b", which topAnswers() splits again.
    const QStringList topAnswers = data["xbAnswer"].texts();
    detail.xbAnswer = topAnswers.isEmpty() ? question->xbAnswer : topAnswers.join(',');
    detail.score = question->score;
    detail.realScore = question->realScore;
    // Copies only the QuestionFacts part. The ids, subject, isWrong, knowledge and cellHeight of
    // the stored row survive, so the name has to be copied separately.
    static_cast<QuestionFacts&>(*question) = detail;
    question->name = detail.name;
    return question->update();
}

} // namespace

void getAnalysisListSuccess(KWSuccess<> success, KWFailure failure)
{
    // On "no data" the stored exams are removed before the caller's failure callback runs, so a
    // caller that reads the database there finds none.
    getAndStore("/v1/analysis/list", {}, canReadAnyList<KWQAExamInfoModel>, storeExams, success,
                clearingOnNoData(removeExams, failure));
}

QList<KWQAExamInfoModel> fetchExamInfosFromDB()
{
    // The subjects of every exam in one read, in the order they were stored, in place of a read for each exam.
    QHash<QString, QList<KWQASubjectsModel>> subjectsOfExams;
    for (KWQASubjectsModel& subject : KWQASubjectsModel::listAllObjects())
        subjectsOfExams[subject.examId].append(std::move(subject));
    QList<KWQAExamInfoModel> exams = KWQAExamInfoModel::listAllObjectsDescOrderby("Id");
    // An exam without stored subjects gets an empty list.
    for (KWQAExamInfoModel& exam : exams)
        exam.subjectsArray = subjectsOfExams.value(exam.examId);
    return exams;
}

void getQuestionListWithSubject(const QString& subject, const QString& examId, KWSuccess<> success, KWFailure failure)
{
    getAndStore("/mapi/v1/analysis/items", {{"subject", subject}, {"examId", examId}},
                canReadAnyList<KWQAQuestionModel>, std::bind_front(storeQuestions, subject, examId), success, failure);
}

QList<KWQAQuestionModel> fetchQuestionListFromDBWithSubjectName(const QString& subject, const QString& examId, bool all)
{
    // The third parameter switches the filter off: when all is true the bracket holds for every
    // row, otherwise only for rows with isWrong = 1.
    return KWQAQuestionModel::excuteQueryWithCriteria(
        "where subject = ? and examId = ? and (? or isWrong = 1) order by Id", {subject, examId, all});
}

QList<double> fetchScoreSummaryWithSubjectName(const QString& subject, const QString& examId)
{
    // In SQL a sum skips nulls and is itself null only when no row has a figure. The check below
    // therefore asks whether each sum exists, and a total of 0 points still counts as known.
    const QList<SqlRow> sums = KWQAQuestionModel::excuteQueryWithSql(
        "select sum(realScore) as realScore, sum(score) as score from KWQAQuestionModel "
        "where subject = ? and examId = ?",
        {subject, examId});
    const auto realScore = sums.value(0)["realScore"].number();
    const auto score = sums.value(0)["score"].number();
    return realScore && score ? QList{*realScore, *score} : QList<double>();
}

void getQuestionDetailInfoWithPaperId(const QString& paperId, const QString& questionId, KWSuccess<> success,
                                      KWFailure failure)
{
    // The empty function skips getAndStore's check of the data; storeDetail itself turns away
    // anything but an object.
    getAndStore("/v1/analysis/question", {{"paperId", paperId}, {"questionId", questionId}}, {},
                std::bind_front(storeDetail, paperId, questionId), success, failure);
}

std::optional<KWQAQuestionModel> fetchQuestionDetailInfoFromDBWithPaperId(const QString& paperId,
                                                                          const QString& questionId)
{
    // Should several rows match, the one with the lowest Id is used, both for showing a detail and
    // for storing it.
    return KWQAQuestionModel::firstWithCriteria("where paperId = ? and questionId = ? order by Id",
                                                {paperId, questionId});
}

void getQuestionStatWithPaperId(const QString& paperId, KWSuccess<QuestionStat> success, KWFailure failure)
{
    // Captures by value, because the reply arrives after this function has returned. The result
    // combines the reply with the score stored at that moment.
    const auto received = [paperId, success](const Json& data) { success(QuestionStat::ofPaper(paperId, data)); };
    KWRequest::get("/v1/analysis/question-stat", {{"paperId", paperId}}, received, failure);
}

} // namespace KWQuestionAnalysisService
