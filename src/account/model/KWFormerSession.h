#pragma once

#include "VODFireWorks/VODCookieProperties.h"

#include <QString>

/// The session as it is before a request that opens a new one, to come back to when that one is refused.
class KWFormerSession {
public:
    KWFormerSession();

    /// Puts the session cookie and the current account's copy of it back.
    void restore() const;

private:
    VODCookieProperties session;
    QString userId;
    VODCookieProperties cookieProperty;
};
