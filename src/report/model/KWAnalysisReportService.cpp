/*
 * Sends the requests behind the analysis reports and leaves the replies to the caller's callbacks.
 * One report takes a single request, the other a chain of two.
 */
#include "report/model/KWAnalysisReportService.h"

#include "net/KWRequest.h"

namespace KWAnalysisReportService {

void getAnalysisReportWithPaperId(const QString& paperId, KWSuccess<Json> success, KWFailure failure)
{
    KWRequest::get("/v1/analysis/question-stat", {{"paperId", paperId}}, success, failure);
}

void getDeepAnalysisReportChainWithConfigirationWithExamId(const QString& examId, KWSuccess<Json> deepSuccess,
                                                           KWFailure deepFailure, KWSuccess<Json> configSuccess,
                                                           KWCallback<> finalCallBack)
{
    // The configuration request has no failure handler of its own. `finalCallBack` fills both
    // ending slots of the chain, so the caller finishes in one place.
    KWRequest::chain({KWRequest::make(VODHttpMethod::Get, "/v1/analysis/deep-report", {{"examId", examId}}, deepSuccess,
                                      deepFailure),
                      KWRequest::make(VODHttpMethod::Get, "/v1/config/school", {}, configSuccess)},
                     finalCallBack, finalCallBack);
}

} // namespace KWAnalysisReportService
