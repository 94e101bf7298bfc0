/*
 * Fetches practice and tutoring runs, their problems and their analyses from the service, and
 * keeps what the application needs offline. A reply is first read into records, then stored where
 * the call keeps it, and only then reported as a success, so a caller told of success can rely on
 * the stored rows. Both kinds of run share the same problem and analysis requests and differ only
 * in their base path. Weak subjects are also held on the account, which takes precedence over the
 * stored points once a reply has marked them current.
 */
#include "practice/model/KWPracticeService.h"

#include "app/AuthorizationCenter.h"
#include "app/KWUtility.h"
#include "net/KWRequest.h"
#include "platform/Paths.h"
#include "report/model/KWAnalysisReportService.h"
#include "report/model/KWKnowledgePointModel.h"
#include "score/model/KWSubjectScoreModel.h"

namespace KWPracticeService {
namespace {

constexpr int deviceType = 2;

KWNetWorkError storageError()
{
    return KWNetWorkError::notStored("练习数据保存失败");
}

QString tutoringPath(const QString& tutorId)
{
    return "/v1/practices/mentorings/" + KWRequest::segment(tutorId);
}

QString practicePath(const QString& practiceId)
{
    return "/v1/practices/specifics/" + KWRequest::segment(practiceId);
}

/// Problems and analyses are matched by position, so an entry that cannot be read keeps its place as an empty record.
template<class Record>
QList<Record> recordsInPlace(const Json& entries)
{
    QList<Record> records;
    for (const Json& entry : entries.items())
        records.append(Record::fromJson(entry));
    return records;
}

// `runPath` is the base path of either kind of run. Failures go to the caller unchanged.
void getProblems(const QString& runPath, KWSuccess<ProblemList> success, KWFailure failure)
{
    const auto received = [success](const Json& data) { success(recordsInPlace<KWPracticeProblemModel>(data)); };
    KWRequest::get(runPath + "/questions", {{"deviceType", deviceType}}, received, failure);
}

void getAnalyses(const QString& runPath, bool needAnalysis, KWSuccess<AnalysisList> success, KWFailure failure)
{
    const auto received = [success](const Json& data) {
        success(recordsInPlace<KWPracticeProblemAnalysisModel>(data));
    };
    // The flag travels as a number, 1 or 0.
    KWRequest::get(runPath + "/analyses", {{"deviceType", deviceType}, {"withObjs", int(needAnalysis)}}, received,
                   failure);
}

/// The weak points of a list of subjects, each with the list of its points; nothing when a subject is not an object or
/// has no list of points (missing and null included), since such a subject cannot say which of the stored points
/// still hold. A subject named by a value that is no text leaves its points' subject unset.
std::optional<QList<KWKnowledgePointModel>> weakPointsOf(const Json& groups)
{
    QList<KWKnowledgePointModel> points;
    for (const Json& group : groups.items()) {
        if (!group.isObject())
            return std::nullopt;
        std::optional<QList<KWKnowledgePointModel>> read = KWKnowledgePointModel::listFromReply(group["knowledges"]);
        if (!read)
            return std::nullopt;
        // The subject stands on the group and not on its points, so each point is given it here
        // before the groups are merged into one flat list.
        for (KWKnowledgePointModel& point : *read) {
            point.subject = group["subject"].text();
            points.append(std::move(point));
        }
    }
    return points;
}

// Only a reply that was read and stored comes here. Without an account nothing is kept. An empty
// reply still marks the list as current, so `fetchWeakSubjects` then answers with no subjects
// instead of falling back to the stored points.
void adoptWeakSubjects(const Json& groups)
{
    KWAccount* account = AuthorizationCenter::defaultCenter().account();
    if (!account)
        return;
    account->weakKnowledgePointSubjects.clear();
    for (const Json& group : groups.items()) {
        if (const QString subject = group["subject"].text(); !subject.isEmpty())
            account->weakKnowledgePointSubjects.append(subject);
    }
    account->areWeakSubjectsCurrent = true;
}

PracticeRun::Phase phaseOf(const KWTutorModel& run)
{
    // The correction is tested first, so a corrected run counts as reported whatever its submit
    // status says. Any value but 1 counts as not done: neither status at 1 gives `Begun`, a submit
    // status of 1 alone gives `AwaitingReport`.
    if (run.correctStatus == 1)
        return PracticeRun::Reported;
    return run.submitStatus == 1 ? PracticeRun::AwaitingReport : PracticeRun::Begun;
}

Json exampleData(const QString& name)
{
    // The path lies in the application's Qt resources, and the records stand under "data" in the
    // file.
    return Json::parse(paths::read(":/data/" + name + ".json"))["data"];
}

} // namespace

void getWeakKnowledgesWithSuccess(KWSuccess<> success, KWFailure failure)
{
    const auto received = [success, failure](const Json& groups) {
        std::optional<QList<KWKnowledgePointModel>> points = weakPointsOf(groups);
        // One unreadable subject rejects the whole reply, before the stored points or the account
        // are touched.
        if (!points)
            return failure(KWNetWorkError::unreadable());
        // A reply without subjects skips the replacement and leaves the stored points as they are.
        // If storing fails, the account keeps its earlier list too.
        if (!groups.items().isEmpty() && !KWKnowledgePointModel::replaceAll(*points))
            return failure(storageError());
        adoptWeakSubjects(groups);
        success();
    };
    KWRequest::get("/v1/practices/weak-knowledges", {}, received, failure);
}

QStringList fetchWeakSubjects()
{
    const KWAccount* account = AuthorizationCenter::defaultCenter().account();
    if (account && account->areWeakSubjectsCurrent)
        return account->weakKnowledgePointSubjects;

    // The subjects come from the stored points, each once and in the order of its first
    // appearance: points in "数学", "英语", "数学" give "数学", "英语". Points without a subject are passed
    // over.
    QStringList subjects;
    for (const KWKnowledgePointModel& point : KWKnowledgePointModel::listAllObjects()) {
        if (!point.subject.isEmpty() && !subjects.contains(point.subject))
            subjects.append(point.subject);
    }
    return subjects;
}

void getTutorListWithSuccess(KWSuccess<QList<KWTutorModel>> success, KWFailure failure)
{
    const auto received = [success](const Json& data) {
        QList<KWTutorModel> runs = KWTutorModel::listFromJson(data);
        // The phase is worked out from the two statuses on each load; these runs are not stored
        // here.
        for (KWTutorModel& run : runs)
            run.jumpToPhase(phaseOf(run));
        success(runs);
    };
    KWRequest::get("/v1/practices/mentorings/list", {}, received, failure);
}

void getTutorProblemWithTutorId(const QString& tutorId, KWSuccess<ProblemList> success, KWFailure failure)
{
    getProblems(tutoringPath(tutorId), success, failure);
}

void getTutorAnalysisWithTutorId(const QString& tutorId, bool needAnalysis, KWSuccess<AnalysisList> success,
                                 KWFailure failure)
{
    getAnalyses(tutoringPath(tutorId), needAnalysis, success, failure);
}

void postTutorAnswerWithTutorId(const QString& tutorId, KWSuccess<> success, KWFailure failure)
{
    KWRequest::post(tutoringPath(tutorId) + "/response", {}, success, failure);
}

void getPracticeListWithSuccess(KWSuccess<QList<KWPracticeModel>> success, KWFailure failure)
{
    const auto received = [success, failure](const Json& data) {
        // A reply that is no list falls back to the stored runs and still counts as a success. A
        // list that cannot be read is a failure and leaves the stored runs alone.
        if (!data.isArray())
            return success(fetchPracticeListFromDB());
        std::optional<QList<KWPracticeModel>> runs = KWPracticeModel::listFromReply(data);
        if (!runs)
            return failure(KWNetWorkError::unreadable());
        // Phases are set before storing, so that the rows read back later carry them. Unlike for
        // tutoring runs, the submit status alone decides: 1 gives `Reported`, anything else or no
        // value gives `AwaitingReport`.
        for (KWPracticeModel& run : *runs)
            run.jumpToPhase(run.submitStatus == 1 ? PracticeRun::Reported : PracticeRun::AwaitingReport);
        if (!KWPracticeModel::replaceAll(*runs))
            return failure(storageError());
        // These runs keep the order of the reply, while the stored list comes newest first.
        success(*runs);
    };
    KWRequest::get("/v1/practices/specifics/list", {}, received, failure);
}

QList<KWPracticeModel> fetchPracticeListFromDB()
{
    return KWPracticeModel::excuteQueryWithCriteria("order by time DESC");
}

void startPracticeProblemWithSubject(const QString& subject, KWSuccess<KWPracticeModel, ProblemList> success,
                                     KWFailure failure)
{
    const auto received = [success, failure](const Json& data) {
        KWPracticeModel run = data.isObject() ? KWPracticeModel::fromJson(data) : KWPracticeModel();
        // The run is stored before its problems are handed on, so a storage failure ends the start
        // and the caller gets no problems.
        if (!run.insertOrReplace())
            return failure(storageError());
        success(run, recordsInPlace<KWPracticeProblemModel>(data["questions"]));
    };
    // The service takes the subject's code, so the name is converted on the way out.
    KWRequest::post("/v1/practices/specifics",
                    {{"subject", KWUtility::getSubjectTypeWithSubjectName(subject)}, {"deviceType", deviceType}},
                    received, failure);
}

void getPracticeProblemWithPracticeId(const QString& practiceId, KWSuccess<ProblemList> success, KWFailure failure)
{
    getProblems(practicePath(practiceId), success, failure);
}

void getPracticeAnalysisWithPracticeId(const QString& practiceId, bool needAnalysis, KWSuccess<AnalysisList> success,
                                       KWFailure failure)
{
    getAnalyses(practicePath(practiceId), needAnalysis, success, failure);
}

void postPracticeAnswerWithPracticeId(const QString& practiceId, const QVariantMap& parameters, KWSuccess<> success,
                                      KWFailure failure)
{
    // Sends the given parameters to the run's "/response" path; the overload without parameters
    // posts an empty set to the run's own path instead.
    KWRequest::post(practicePath(practiceId) + "/response", parameters, success, failure);
}

void postPracticeAnswerWithPracticeId(const QString& practiceId, KWSuccess<> success, KWFailure failure)
{
    KWRequest::post(practicePath(practiceId), {}, success, failure);
}

void getReportLostPointWithSubject(const QString& subject, KWSuccess<LostPoints> success, KWFailure failure)
{
    // The newest exam's rows come first. Unlike "like", instr() gives no character a meaning of its own.
    const auto paper = KWSubjectScoreModel::firstWithCriteria("where instr(subject, ?) > 0 order by Id", {subject});
    // An empty subject is turned away because `instr` finds an empty text in every string, and so
    // would pick an unrelated paper. Without a match the failure is reported at once and no
    // request is sent.
    if (subject.isEmpty() || !paper)
        return failure({.msg = noSuchPaper});
    const auto received = [success](const Json& data) {
        success(LostPoints::fromQuestionStats(data["questionStats"]));
    };
    // The report is fetched by the id of the paper found above; only its question statistics go
    // into the lost points.
    KWAnalysisReportService::getAnalysisReportWithPaperId(paper->paperId, received, failure);
}

QList<KWPracticeProblemViewModel> getPracticeProblemViewModelsWithProblemModels(const ProblemList& problems)
{
    QList<KWPracticeProblemViewModel> viewModels;
    // `emplaceBack` returns the new entry, which is filled in place. The order of the problems is
    // kept, as analyses are matched to them by position, and no analysis is set yet.
    for (const KWPracticeProblemModel& problem : problems)
        viewModels.emplaceBack().setProblemModel(problem);
    return viewModels;
}

ProblemList getExampleProblem()
{
    // Read by position like a reply from the service, so the example problems line up with the
    // example analyses.
    return recordsInPlace<KWPracticeProblemModel>(exampleData("ExampleProblem"));
}

AnalysisList getExampleAnalysis()
{
    return recordsInPlace<KWPracticeProblemAnalysisModel>(exampleData("ExampleAnalysis"));
}

KWPracticeViewModel getExampleViewModel(PracticeType type)
{
    // The type decides which kind of model the run gets, and that model has nothing but its
    // subject set. Problems and analyses are the same for both types and come from the bundled
    // examples, so no request is made and nothing is stored.
    KWPracticeViewModel run(type);
    if (type == PracticeType::SelfPractice)
        run.setFocusPracticeModel({.subject = "数学"});
    else
        run.setTutorModel({.subject = "数学"});
    run.setProblemArr(getPracticeProblemViewModelsWithProblemModels(getExampleProblem()));
    run.setAnalysisArr(getExampleAnalysis());
    return run;
}

} // namespace KWPracticeService
