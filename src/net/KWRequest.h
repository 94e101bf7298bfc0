#pragma once

#include "VODFireWorks/VODChainFirework.h"
#include "VODFireWorks/VODJoinFirework.h"
#include "net/KWCallback.h"
#include "net/KWRequestRole.h"

/// How a service asks. `success` is given the reply's "data".
///
///     void KWTeacherService::getTeacher(const QString& id, KWSuccess<KWTeacher> success, KWFailure failure)
///     {
///         KWRequest::get("/v1/teachers/" + KWRequest::segment(id), {},
///                        [success](const Json& data) { success(KWTeacher::fromJson(data)); }, failure);
///     }
///
/// Exactly one of the two callbacks runs, later. A request is the current child's work unless its `role` makes it the
/// account's or one that changes who is current on the service. When its owner changes first, it is *dropped*:
/// `failure` is given an error that `isDropped`, which shows no text, and a chain fails with it. The `whileAlive`
/// callbacks of screens that it reaches don't run; each such screen only takes its loading view down (see
/// `whenAbandoned`). So neither a service nor a screen ever checks whose reply it holds, and a service that holds state
/// until its reply only lets it go on a dropped error. `KWRequestGate` has the rules.
namespace KWRequest {

void get(const QString& path, const QVariantMap& parameters, KWSuccess<Json> success, KWFailure failure,
         KWRequestRole role = {});
void post(const QString& path, const QVariantMap& parameters, KWSuccess<Json> success, KWFailure failure,
          KWRequestRole role = {});
void put(const QString& path, const QVariantMap& parameters, KWSuccess<Json> success, KWFailure failure,
         KWRequestRole role = {});
void patch(const QString& path, const QVariantMap& parameters, KWSuccess<Json> success, KWFailure failure,
           KWRequestRole role = {});

/// The same request, not yet sent: a member for `chain`.
VODFirework make(VODHttpMethod method, const QString& path, const QVariantMap& parameters = {},
                 KWSuccess<Json> success = {}, KWFailure failure = {}, KWRequestRole role = {});
/// Sends the members one after the other, each after the callback of the one before. `success` is given every
/// member's "data", in their order; `failure` the error of the member that ended the chain.
void chain(const QList<VODFirework>& members, KWSuccess<QList<Json>> success = {}, KWFailure failure = {});
/// Sends the members together. Each member's own callback runs as its reply arrives; once all have, `success` is given
/// every member's "data", in their order, or `failure` the error of the member that failed the join: the first that
/// was dropped, or else the first that failed without `allowFailure`. So a reply that waits for another never outlives
/// a drop of either.
void join(const QList<VODFirework>& members, KWSuccess<QList<Json>> success = {}, KWFailure failure = {});

/// An id as one segment of a path. With "." or ".." the request fails without being sent.
QString segment(const QString& id);

} // namespace KWRequest
