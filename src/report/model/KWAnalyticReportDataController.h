#pragma once

#include "net/KWCallback.h"
#include "report/model/KWQAAllReportViewModel.h"
#include "report/model/KWQASingleReportViewModel.h"

/// Fills the reports' view models: `updateViewModel` at once from the stored scores, and then `addModelTo…` from the
/// service. What the service sends is stored, and stands in for it when a later request fails; so the callback is
/// told of no error.
namespace KWAnalyticReportDataController {

KWQASingleReportViewModel updateViewModel(KWQASingleReportViewModel viewModel, const QString& examId);
void addModelToSingleViewModel(const KWQASingleReportViewModel& viewModel,
                               KWSuccess<KWQASingleReportViewModel> callBack);

/// Nothing when the exam is not stored.
std::optional<KWQAAllReportViewModel> updateViewModel(KWQAAllReportViewModel viewModel);
void addModelToAllViewModel(const KWQAAllReportViewModel& viewModel, KWSuccess<KWQAAllReportViewModel> callBack);

} // namespace KWAnalyticReportDataController
