#pragma once

#include "platform/Json.h"

#include <QNetworkCookie>

/// What came back for a request.
struct VODResponse {
    /// Null when the body was no JSON.
    Json json{};
    /// What went wrong on the way, an HTTP error status included; empty when nothing did.
    QString transportError{};
    /// The cookies that the reply sets. They are not in the cookie storage until someone puts them there.
    QList<QNetworkCookie> cookies{};
    /// Nothing was sent: the request would have carried a secret over plain HTTP to another machine.
    bool refusedInClear = false;
};
