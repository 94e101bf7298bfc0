#pragma once

#include "app/db/KWRecord.h"

/// A college entrance exam: its province and its stream.
struct KWCollegeEntranceExamination : KWRecord<KWCollegeEntranceExamination> {
    QString provinceCode;
    QString provinceName;
    QString scienceType;

    KW_FIELDS(provinceCode, provinceName, scienceType)
};
