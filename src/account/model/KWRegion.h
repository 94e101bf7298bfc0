#pragma once

#include "app/db/KWRecord.h"

/// An exam province, from the resource "RegionList".
struct KWRegion : KWRecord<KWRegion> {
    QString code;
    QString name;

    KW_FIELDS(code, name)

    /// Empty for a code that the resource does not hold.
    static QString regionNameWithCode(const QString& code);
    /// In the order of their codes.
    static QList<KWRegion> listAllRegions();
};
