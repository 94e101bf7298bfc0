#pragma once

#include "VODFireWorks/VODCookieProperties.h"
#include "VODFireWorks/VODFirework.h"
#include "net/KWNetWorkError.h"

/// Sets the request framework up for the service, and looks after its cookies.
namespace KWNetworkUtil {

/// Points the host at the current environment and installs `KWRequestGate`. May be repeated.
void configNetWorkAdapater();

/// The envelope's "code"; absent when the reply is no JSON object with a numeric one.
std::optional<qint64> replyCode(const VODResponse& response);
bool isSuccess(const VODResponse& response);
bool isSessionExpired(const VODResponse& response);
KWNetWorkError filtedErrorWithOriginalResponse(const VODFirework& failed);

/// Sets the "region" cookie from the current account's school.
void manuallySetCookie();
/// Puts the current account's stored session cookie back into the cookie storage.
void setCookieForLocallyLogin();
/// Copies the session cookie, when there is one, into the current account.
void saveSessionCookie();

/// The properties of the session cookie; empty when there is none.
VODCookieProperties sessionCookie();
/// Replaces the session cookie; empty properties remove it.
void setSessionCookie(const VODCookieProperties& properties);

} // namespace KWNetworkUtil
