#pragma once

#include "app/db/KWRecord.h"

#include <optional>

/// What the device remembers for one account. `AuthorizationCenter` archives it.
struct KWAccountPerferenceSetting : KWRecord<KWAccountPerferenceSetting> {
    QString userId;
    /// As typed at the last sign-in; the silent sign-ins use them.
    QString userInputLoginName;
    QString userInputPassword;

    std::optional<int> localNotifiactionSelectedRow;
    std::optional<bool> localNotificationIsRing;
    std::optional<int> localNotificationHour;
    std::optional<int> localNotificationMinute;
    std::optional<bool> hasShowRankAlert;

    /// One-time markers; an absent key means not yet done.
    QMap<QString, bool> userKeyValue;
    /// The current child's row in the children list.
    int childIndex = 0;

    KW_FIELDS(userId, userInputLoginName, userInputPassword, localNotifiactionSelectedRow, localNotificationIsRing,
              localNotificationHour, localNotificationMinute, hasShowRankAlert, userKeyValue, childIndex)
};
