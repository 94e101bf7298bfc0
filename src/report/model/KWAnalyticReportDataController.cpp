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

/// The question types and questions of a statistics reply, either of whose lists may be missing and then holds none;
/// nothing when the reply is no object or a list holds an item that cannot be read.
std::optional<std::pair<QList<KWQASingleReportDetailModel>, QList<KWQASingleReportStatusModel>>>
statisticsOf(const Json& data)
{
    if (!data.isObject())
        return std::nullopt;
    auto details = KWQASingleReportDetailModel::partListFromReply(data["questionDetails"]);
    auto questions = KWQASingleReportStatusModel::partListFromReply(data["questionStats"]);
    if (!details || !questions)
        return std::nullopt;
    return std::pair(std::move(*details), std::move(*questions));
}

void adoptStatistics(KWQASingleReportViewModel& viewModel, const QList<KWQASingleReportDetailModel>& details,
                     const QList<KWQASingleReportStatusModel>& questions)
{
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

/// Without a stored report, the view model keeps what the database step made under the child's stored choice of
/// figures. A report stored under another choice said what that one let it say: its figures are kept, and its texts
/// are composed again under the child's choice.
void adoptStoredDeepReport(KWQAAllReportViewModel& viewModel)
{
    const auto stored = KWQAAllReportModel::firstWithCriteria("where examId = ?", {viewModel.examId});
    const auto school = KWSchoolConfigModel::stored();
    if (stored && (!school || stored->school().hidesTheSameAs(*school)))
        viewModel.model = *stored;
    else if (stored)
        viewModel.setUpStoredContent(*stored);
}

/// The texts were composed under the child's stored choice of figures; a new one composes them again.
void adoptConfiguration(KWQAAllReportViewModel& viewModel, const Json& deepReport, const Json& data)
{
    if (!data.isObject())
        return;
    KWSchoolConfigModel school = KWSchoolConfigModel::fromConfiguration(data);
    school.store();
    if (deepReport.isObject() && !school.hidesTheSameAs(viewModel.model.school())) {
        viewModel.setUpDataBaseContent(school);
        adoptDeepReport(viewModel, deepReport);
    }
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
        if (const auto statistics = statisticsOf(data))
            adoptStatistics(completed, statistics->first, statistics->second);
        else
            adoptStoredStatistics(completed);
        callBack(completed);
    };
    // Stored statistics stand in for a failed request, but not for a dropped one, which belongs to another child.
    const auto failed = [viewModel, callBack, finish](const KWNetWorkError& error) {
        if (error.isDropped)
            return callBack(viewModel);
        finish({});
    };
    KWAnalysisReportService::getAnalysisReportWithPaperId(viewModel.paperId, finish, failed);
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
    const auto deepReport = std::make_shared<Json>();
    // As for the statistics, the stored report stands in for a failed request but not for a dropped one.
    const auto deepFailure = [completed](const KWNetWorkError& error) {
        if (!error.isDropped)
            adoptStoredDeepReport(*completed);
    };
    const auto deepSuccess = [completed, deepReport](const Json& data) {
        *deepReport = data;
        if (data.isObject())
            adoptDeepReport(*completed, data);
        else
            adoptStoredDeepReport(*completed);
    };
    const auto configSuccess = [completed, deepReport](const Json& data) {
        adoptConfiguration(*completed, *deepReport, data);
    };
    KWAnalysisReportService::getDeepAnalysisReportChainWithConfigirationWithExamId(
        viewModel.examId, deepSuccess, deepFailure, configSuccess, [completed, callBack] { callBack(*completed); });
}

} // namespace KWAnalyticReportDataController
