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
    /// Nothing was sent to an address that is not private (`VODTransport::isPrivate`): the request's own, or that of
    /// a redirect from a private one.
    bool refusedInClear = false;
    /// The adapter gave the request up, sent or not: there is no reply to read, and the request only fails.
    bool isDropped = false;
};
