#pragma once

#include "VODFireWorks/VODFirework.h"

/// The requests that decide whose data the service answers with.
namespace KWSessionRequest {

inline constexpr auto sessionPath = "/v1/user/user-session";
inline constexpr auto studentTokenPath = "/v1/user/student-token";

/// The "deviceType" and "roleType" under which this client introduces itself.
inline constexpr int deviceType = 2;
inline constexpr int roleType = 2;

/// The `tag` of a session request that is made for whoever is signed in, and not for someone who typed a login.
/// A sign-out or another sign-in drops it.
inline constexpr int renewalTag = 1;

/// Opens a session on the account's default child.
VODFirework session(const QString& loginName, const QString& password);
/// Moves the session to another of the account's children.
VODFirework studentToken(const QString& studentId);

} // namespace KWSessionRequest
