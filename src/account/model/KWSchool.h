#pragma once

#include "app/db/KWRecord.h"

/// A school and where it lies.
struct KWSchool : KWRecord<KWSchool> {
    QString schoolId;
    QString name;
    QString provinceName;
    QString cityName;
    QString regionCode;

    KW_FIELDS(schoolId, name, provinceName, cityName, regionCode)
};
