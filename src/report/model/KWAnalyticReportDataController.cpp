#include "report/model/KWAnalyticReportDataController.h"

#include "report/model/KWAnalysisReportService.h"
#include "score/model/KWScoreRankService.h"

namespace KWAnalyticReportDataController {
namespace {

template<class Record>
QList<Record> storedRowsOf(const QString& paperId)
{
    return Record::excuteQueryWithCriteria("where paperId = ? order by Id ASC", {paperId});
}

template<class Record>
void replaceRowsOf(const QString& paperId, QList<Record> records)
{
    for (Record& record : records)
        record.paperId = paperId;
    Record::removeWithCriteria("where paperId = ?", {paperId});
    Record::saveModelObjectsInArray(records);
}

void adoptStatistics(KWQASingleReportViewModel& viewModel, const Json& data)
{
    const auto details = KWQASingleReportDetailModel::listFromJson(data["questionDetails"]);
    const auto questions = KWQASingleReportStatusModel::listFromJson(data["questionStats"]);
    viewModel.setUpNetworkContent(details, questions);
    FMDatabaseManager::inTransaction([&] {
        replaceRowsOf(viewModel.paperId, details);
        replaceRowsOf(viewModel.paperId, questions);
        replaceRowsOf(viewModel.paperId, QList{viewModel.model});
    });
}

void adoptStoredStatistics(KWQASingleReportViewModel& viewModel)
{
    viewModel.setUpNetworkContent(storedRowsOf<KWQASingleReportDetailModel>(viewModel.paperId),
                                  storedRowsOf<KWQASingleReportStatusModel>(viewModel.paperId));
}

void adoptDeepReport(KWQAAllReportViewModel& viewModel, const Json& data)
{
    viewModel.setUpNetworkContent(data);
    FMDatabaseManager::inTransaction([&] {
        KWQAAllReportModel::removeWithCriteria("where examId = ?", {viewModel.examId});
        viewModel.model.insertOrReplace();
    });
}

void adoptStoredDeepReport(KWQAAllReportViewModel& viewModel)
{
    KWQAAllReportModel& model = viewModel.model;
    if (const auto stored = KWQAAllReportModel::firstWithCriteria("where examId = ?", {viewModel.examId}))
        model = *stored;
    else
        model.isShowClassAvg = model.isShowClassRank = model.isShowGradeAvg = model.isShowGradeRank = true;
}

void adoptConfiguration(KWQAAllReportModel& model, const Json& data)
{
    model.isShowClassAvg = data["classAvg"].flag();
    model.isShowClassRank = data["classRank"].flag();
    model.isShowGradeAvg = data["gradeAvg"].flag();
    model.isShowGradeRank = data["gradeRank"].flag();
    // It holds for every exam: no stored report may show what the school has hidden since.
    KWQAAllReportModel::excuteUpdateWithSql(
        "update KWQAAllReportModel set isShowClassAvg = ?, isShowClassRank = ?, isShowGradeAvg = ?, isShowGradeRank = "
        "?",
        {model.isShowClassAvg, model.isShowClassRank, model.isShowGradeAvg, model.isShowGradeRank});
}

} // namespace

KWQASingleReportViewModel updateViewModel(KWQASingleReportViewModel viewModel, const QString& examId)
{
    const auto score =
        KWSubjectScoreModel::firstWithCriteria("where subject = ? and examId = ?", {viewModel.subject, examId});
    viewModel.subjectScoreModel = score.value_or(KWSubjectScoreModel());
    viewModel.examModel = KWExamModel::firstWithCriteria("where examId = ?", {examId}).value_or(KWExamModel());
    viewModel.setUpDataBaseContent(
        score ? KWSubjectScoreModel::excuteQueryWithCriteria("where subject = ? order by Id DESC", {score->subject})
              : QList<KWSubjectScoreModel>());
    return viewModel;
}

void addModelToSingleViewModel(const KWQASingleReportViewModel& viewModel,
                               KWSuccess<KWQASingleReportViewModel> callBack)
{
    const auto finish = [viewModel, callBack](const Json& data) {
        KWQASingleReportViewModel completed = viewModel;
        if (data.isObject())
            adoptStatistics(completed, data);
        else
            adoptStoredStatistics(completed);
        callBack(completed);
    };
    KWAnalysisReportService::getAnalysisReportWithPaperId(viewModel.paperId, finish, [finish] { finish({}); });
}

std::optional<KWQAAllReportViewModel> updateViewModel(KWQAAllReportViewModel viewModel)
{
    const auto exam = KWScoreRankService::fetchExamInfoWithExamId(viewModel.examId);
    if (!exam)
        return std::nullopt;
    viewModel.examModel = *exam;
    if (const auto previous = KWExamModel::objectWithId(exam->Id + 1))
        viewModel.previousExamModel = KWScoreRankService::fetchExamInfoWithExamId(previous->examId);
    viewModel.setUpDataBaseContent();
    return viewModel;
}

void addModelToAllViewModel(const KWQAAllReportViewModel& viewModel, KWSuccess<KWQAAllReportViewModel> callBack)
{
    const auto completed = std::make_shared<KWQAAllReportViewModel>(viewModel);
    const auto deepFailure = [completed] { adoptStoredDeepReport(*completed); };
    const auto deepSuccess = [completed, deepFailure](const Json& data) {
        if (data.isObject())
            adoptDeepReport(*completed, data);
        else
            deepFailure();
    };
    KWAnalysisReportService::getDeepAnalysisReportChainWithConfigirationWithExamId(
        viewModel.examId, deepSuccess, deepFailure,
        [completed](const Json& data) { adoptConfiguration(completed->model, data); },
        [completed, callBack] { callBack(*completed); });
}

} // namespace KWAnalyticReportDataController
