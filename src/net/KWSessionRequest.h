#pragma once

#include "VODFireWorks/VODFirework.h"
#include "net/KWRequestRole.h"

/// The requests that decide whose data the service answers with.
namespace KWSessionRequest {

inline constexpr auto sessionPath = "/v1/user/user-session";
inline constexpr auto studentTokenPath = "/v1/user/student-token";

/// The "deviceType" and "roleType" under which this client introduces itself.
inline constexpr int deviceType = 2;
inline constexpr int roleType = 2;

/// Opens a session on the account's default child. With `renews`, it is made for whoever is signed in.
VODFirework session(const QString& loginName, const QString& password, bool renews = false);
/// Moves the session to another of the account's children.
VODFirework studentToken(const QString& studentId);

} // namespace KWSessionRequest
