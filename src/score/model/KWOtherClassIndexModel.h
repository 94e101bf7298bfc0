#pragma once

#include "app/db/KWModel.h"

/// Where the child's total would rank in another class of the grade.
struct KWOtherClassIndexModel : KWModel<KWOtherClassIndexModel> {
    QString examId;
    QString className;
    std::optional<double> rank;

    KW_FIELDS(examId, className, rank)
};
