#pragma once

#include <QString>

/// Who the client is to the messaging server.
struct IMIdentity {
    QString userName;
    QString userId;
    QString deviceId;
    QString iOSToken;
    QString cookie;
    /// The same for all pings of one user.
    QString pingMsgId;
};
