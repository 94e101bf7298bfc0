#pragma once

#include "app/db/KWModel.h"

/// The service's official QQ group.
struct KWQQGroup : KWModel<KWQQGroup> {
    QString groupNumber;
    /// Lets a QQ client open the group's card for joining.
    QString groupKey;

    KW_FIELDS(groupNumber, groupKey)
};
