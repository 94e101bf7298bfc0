#pragma once

#include "app/db/KWRecord.h"

/// An exam paper in which a problem occurred.
struct KWProblemObjReference : KWRecord<KWProblemObjReference> {
    QString id;
    QString region;
    QString year;
    QString name;

    KW_FIELDS(id, region, year, name)
};
