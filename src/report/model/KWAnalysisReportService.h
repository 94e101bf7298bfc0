#pragma once

#include "net/KWCallback.h"

/// The requests behind the analysis reports. Each hands over its reply's "data" and stores nothing.
namespace KWAnalysisReportService {

/// The statistics of one paper: "questionDetails" by question type and "questionStats" by question.
void getAnalysisReportWithPaperId(const QString& paperId, KWSuccess<Json> success, KWFailure failure);

/// The exam's deep report and, once that has arrived, what the school lets parents see. A failure of the second
/// request goes unreported. `finalCallBack` runs last, however the two ended.
void getDeepAnalysisReportChainWithConfigirationWithExamId(const QString& examId, KWSuccess<Json> deepSuccess,
                                                           KWFailure deepFailure, KWSuccess<Json> configSuccess,
                                                           KWCallback<> finalCallBack);

} // namespace KWAnalysisReportService
