/*
 * Fetches the child's exams, signatures, ranks and flags from the service and keeps them in the
 * database. A call prepares a `received` callback and sends its request; the callback reads the
 * reply, writes what is to be kept in one transaction and then reports. Both score downloads go
 * through downloadWithSchoolConfig to a Download, which works out the figures before it replaces
 * the tables. Exams are stored newest first and their row ids stand for their order in time, so
 * order and duplicates matter throughout.
 */
#include "score/model/KWScoreRankService.h"

#include "net/KWHttpUtility.h"
#include "net/KWRequest.h"
#include "score/model/KWSchoolConfigModel.h"
#include "score/model/ScoreFigures.h"

#include <QSet>

namespace KWScoreRankService {
namespace {

constexpr auto fullScorePath = "/mapi/v1/score/full-score";
constexpr auto signPath = "/v1/sign/exam";
constexpr auto schoolConfigPath = "/v1/config/school";

KWNetWorkError storageError()
{
    return KWNetWorkError::notStored("成绩保存失败");
}

/// Runs the writes as one transaction and reports how it ended.
void store(const std::function<void()>& writes, const KWSuccess<>& success, const KWFailure& failure)
{
    // The callbacks run after the transaction has ended, so whoever is told of a success can read
    // the new rows.
    if (FMDatabaseManager::inTransaction(writes))
        success();
    else
        failure(storageError());
}

/// The exams of one full-score reply, newest first.
class Download {
public:
    Download(const Json& data, figures::Road road)
        : replacesTables(data.isArray())
    {
        // Each exam and subject is read once; a list with one that cannot be read stores nothing.
        const std::optional<ExamList> read = KWExamModel::listFromReply(data);
        isReadable = read.has_value();
        if (!read)
            return;
        // A row that replaced another would leave a gap in the row ids, by which an exam finds the one before it.
        const QList<Json> items = data.items();
        // `items` and `read` are paired by index, so both have to keep the reply's order and
        // length.
        ExamList unique;
        QSet<QString> seen;
        for (qsizetype index = 0; index < read->size(); ++index) {
            const QString& examId = read->at(index).examId;
            // The first of several exams with one id wins. Ids 9, 8, 8, 7 leave 9, 8, 7, and exam
            // 8 is then compared with 7 instead of with itself.
            if (examId.isEmpty() || seen.contains(examId))
                continue;
            seen.insert(examId);
            objects.append(items[index]);
            unique.append(read->at(index));
        }
        // This needs the finished list: the entry after an exam is the one before it in time. Past
        // the end, value() gives a default record without ranks, so the oldest exam wins no
        // progress medal.
        for (qsizetype index = 0; index < unique.size(); ++index) {
            exams.append(figures::examWithFigures(unique[index], unique.value(index + 1), road));
            // Subjects have a table of their own. They are taken from the copy in `exams`;
            // `unique` keeps its subjects, which the comparison reads.
            subjects.append(std::exchange(exams.last().subjectScoreModels, {}));
        }
    }

    bool replaces() const { return replacesTables; }
    ExamList oldestFirst() const { return {exams.crbegin(), exams.crend()}; }

    QString examIds() const
    {
        QStringList ids;
        for (const KWExamModel& exam : exams)
            ids.append(exam.examId);
        return ids.join(',');
    }

    // Calls exactly one of the callbacks, and does so before it returns. A reply that is no list
    // counts as a success without a write, and an unreadable list fails with the tables untouched.
    void save(const KWSuccess<>& success, const KWFailure& failure)
    {
        if (!replacesTables)
            return success();
        if (!isReadable)
            return failure(KWNetWorkError::unreadable());
        // Has to come before replaceAll, which discards the rows that it reads.
        keepStoredSignatures();
        store(
            [this] {
                // Both tables change in the same transaction, so a failed write cannot leave exams
                // beside the subjects of another download.
                KWSubjectScoreModel::replaceAll(subjects);
                KWExamModel::replaceAll(exams);
            },
            success, failure);
    }

private:
    // A status in the reply wins. Where the reply has none, the stored one is carried over, and an
    // exam that was not stored gets 0.
    void keepStoredSignatures()
    {
        QHash<QString, qint64> stored;
        for (const SqlRow& row : KWExamModel::excuteQueryWithSql("select examId, signStatus from KWExamModel"))
            stored.insert(row["examId"].text(), row["signStatus"].integer().value_or(0));
        for (qsizetype index = 0; index < exams.size(); ++index) {
            if (objects[index]["signStatus"].isNull())
                exams[index].signStatus = stored.value(exams[index].examId);
        }
    }

    bool replacesTables;
    bool isReadable = false;
    // Runs parallel to `exams`. The JSON is kept because a record's plain number cannot tell a
    // missing signStatus from a 0.
    QList<Json> objects;
    ExamList exams;
    // The subjects of all exams in one list; each finds its exam again by examId.
    QList<KWSubjectScoreModel> subjects;
};

/// Gives the newest exam its stored row's id, which takes part in the comparison.
bool differsFromStored(KWExamModel& newest)
{
    const auto stored = KWExamModel::firstWithCriteria("where examId = ?", {newest.examId});
    newest.Id = stored ? stored->Id : 0;
    // An empty `stored` is unequal to any exam, so an exam that was not stored counts as changed.
    return stored != newest;
}

void storeSignStatus(const QString& examId, qint64 status)
{
    // An id without a stored exam is skipped.
    if (auto exam = fetchExamInfoWithExamId(examId)) {
        exam->signStatus = status;
        exam->update();
    }
}

void storeVisibleFlags(const Json& exam)
{
    for (const Json& subject : exam["subjects"].items()) {
        // Both ids are needed to find the row of one subject in one exam. A subject without a row
        // is skipped.
        const auto row = KWSubjectScoreModel::firstWithCriteria("where examId = ? and paperId = ?",
                                                                {exam["examId"].text(), subject["paperId"].text()});
        if (row)
            row->updateProperty("visible", subject["visible"].integer());
    }
}

/// Downloads the scores together with the school's configuration, and hands the download's "data" on only once that
/// answer is stored or has failed, so that whoever is given the exams knows what it may show of them. A drop of either
/// request fails the download as dropped.
void downloadWithSchoolConfig(KWSuccess<Json> received, KWFailure failure)
{
    // A reply that is no object leaves the previously stored choice in force.
    const auto configured = [](const Json& data) {
        if (data.isObject())
            KWSchoolConfigModel::fromConfiguration(data).store();
    };
    VODFirework configuration = KWRequest::make(VODHttpMethod::Get, schoolConfigPath, {}, configured);
    // Without this, a failed configuration request would fail the whole download, though the
    // scores can be stored without it.
    configuration.allowFailure();
    // The scores have to stay the last request, because data.last() picks their reply by position.
    KWRequest::join(
        {configuration, KWRequest::make(VODHttpMethod::Get, fullScorePath)},
        [received](const QList<Json>& data) { received(data.last()); }, failure);
}

} // namespace

void getExamInfosSyncWithSuccess(KWSuccess<ExamList, bool> success, KWFailure failure)
{
    const auto received = [success, failure](const Json& data) {
        Download download(data, figures::Road::Immediate);
        ExamList exams = download.replaces() ? download.oldestFirst() : fetchTotalScoreInfos();
        // The comparison has to precede save, after which the stored row would be the new one. An
        // empty list is reported as changed, as there is no newest exam to compare.
        const bool changed = exams.isEmpty() || differsFromStored(exams.last());
        // Capturing by reference holds because save calls back before it returns.
        download.save([&] { success(exams, changed); }, failure);
    };
    downloadWithSchoolConfig(received, failure);
}

void getExamInfosAsyncWithSuccess(KWSuccess<> success, KWFailure failure)
{
    getExamInfosAsyncWithSuccess(success, failure, failure);
}

void getExamInfosAsyncWithSuccess(KWSuccess<> success, KWFailure downloadFailure, KWFailure signatureFailure)
{
    const auto received = [=](const Json& data) {
        Download download(data, figures::Road::Stored);
        // The signatures are asked for once the new exams are stored, since storeSignStatus
        // updates existing rows.
        download.save([&] { getSignWithExamIds(download.examIds(), success, signatureFailure); }, downloadFailure);
    };
    downloadWithSchoolConfig(received, downloadFailure);
}

void refreshStoredExams()
{
    // Only the service's answer that there is no data empties the tables. After any other failure
    // the stored exams stay.
    const auto downloadFailed = [](const KWNetWorkError& error) {
        if (error.errorCode == KWReplyCode::noData)
            removeStoredExams();
    };
    getExamInfosAsyncWithSuccess({}, downloadFailed, {});
}

bool removeStoredExams()
{
    // One transaction for both tables, so that subjects do not outlive their exams.
    return FMDatabaseManager::inTransaction([] {
        KWExamModel::removeAll();
        KWSubjectScoreModel::removeAll();
    });
}

void getSignWithExamIds(const QString& examIds, KWSuccess<> success, KWFailure failure)
{
    // The reply is an object from exam id to status. {"12": 1, "13": null} stores 1 for exam 12
    // and 0 for exam 13.
    const auto received = [success, failure](const Json& statuses) {
        const auto writes = [&] {
            for (const QString& examId : statuses.object().keys())
                storeSignStatus(examId, statuses[examId].integer().value_or(0));
        };
        store(writes, success, failure);
    };
    KWRequest::get(signPath, {{"examIds", examIds}}, received, failure);
}

void signWithExamIds(const QString& examIds, KWSuccess<QString> success, KWFailure failure)
{
    // The rows are marked after the service has accepted the signature. For "12,13" both exams get
    // status 1 in one transaction.
    const auto received = [examIds, success, failure] {
        const auto writes = [&] {
            for (const QString& examId : examIds.split(','))
                storeSignStatus(examId, 1);
        };
        store(
            writes, [&] { success(examIds); }, failure);
    };
    KWRequest::post(signPath, {{"examId", examIds}}, received, failure);
}

void getRankOtherClassWithExamId(const QString& examId, double score, KWSuccess<> success, KWFailure failure)
{
    const auto received = [examId, success, failure](const Json& reply) {
        // Here the callback gets the whole reply and takes "data" out itself. When that is no
        // list, the call succeeds and the stored ranks stay as they are.
        if (!reply["data"].isArray())
            return success();
        auto ranks = KWOtherClassIndexModel::listFromReply(reply["data"]);
        if (!ranks)
            return failure(KWNetWorkError::unreadable());
        // The rows are tagged with the requested exam, because fetchRankOtherClassWithExamId finds
        // them by that id.
        for (KWOtherClassIndexModel& rank : *ranks)
            rank.examId = examId;
        store([&] { KWOtherClassIndexModel::replaceAll(*ranks); }, success, failure);
    };
    KWHttpUtility::GET("/v1/score/rank", {{"examId", examId}, {"score", score}}, received, failure);
}

void getScoreSimulationWithExamId(const QString& examId, const QString& paperId, qint64 value, int type,
                                  const QString& className, KWSuccess<KWScoreSimulation> success, KWFailure failure)
{
    const auto received = [success, failure](const Json& reply) {
        // The three figures are told apart by position alone, so a shorter list is refused and
        // further items are ignored.
        const QList<Json> items = reply["data"].items();
        if (items.size() < 3)
            return failure({.msg = "模拟结果不完整"});
        success({.realScore = items[0].number(), .classRank = items[1].number(), .gradeRank = items[2].number()});
    };
    KWHttpUtility::GET(
        "/v1/score/simulation",
        {{"examId", examId}, {"paperId", paperId}, {"value", value}, {"type", type}, {"className", className}},
        received, failure);
}

void getSubjectsVisibleStateWithExamId(const QString& examId, KWSuccess<> success, KWFailure failure)
{
    const auto received = [success, failure](const Json& reply) {
        const QList<Json> exams = reply["data"].items();
        // The flags of all exams in the reply are written together or not at all.
        if (!exams.isEmpty())
            store([&] { std::ranges::for_each(exams, storeVisibleFlags); }, success, failure);
    };
    KWHttpUtility::GET("/v1/analysis/list", {{"examIds", examId}}, received, failure);
}

} // namespace KWScoreRankService
