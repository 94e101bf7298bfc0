#pragma once

#include "VODFireWorks/VODChainFirework.h"
#include "net/KWCallback.h"

/// How a service asks. `success` is given the reply's "data".
///
///     void KWTeacherService::getTeacher(const QString& id, KWSuccess<KWTeacher> success, KWFailure failure)
///     {
///         KWRequest::get("/v1/teachers/" + KWRequest::segment(id), {},
///                        [success](const Json& data) { success(KWTeacher::fromJson(data)); }, failure);
///     }
///
/// One of the two callbacks runs, later, unless the user or the child changes first. The request is then *dropped*:
/// its callbacks are destroyed unrun, and each screen whose `whileAlive` callback was among them takes its loading
/// view down (see `whenAbandoned`). So neither a service nor a screen ever checks whose reply it holds.
/// `KWRequestGate` has the rules.
namespace KWRequest {

void get(const QString& path, const QVariantMap& parameters, KWSuccess<Json> success, KWFailure failure);
void post(const QString& path, const QVariantMap& parameters, KWSuccess<Json> success, KWFailure failure);
void put(const QString& path, const QVariantMap& parameters, KWSuccess<Json> success, KWFailure failure);
void patch(const QString& path, const QVariantMap& parameters, KWSuccess<Json> success, KWFailure failure);

/// The same request, not yet sent: a member for `chain`.
VODFirework make(VODHttpMethod method, const QString& path, const QVariantMap& parameters = {},
                 KWSuccess<Json> success = {}, KWFailure failure = {});
/// Sends the members one after the other, each after the callback of the one before. `success` is given every
/// member's "data", in their order; `failure` the error of the member that ended the chain.
void chain(const QList<VODFirework>& members, KWSuccess<QList<Json>> success = {}, KWFailure failure = {});

/// An id as one segment of a path. With "." or ".." the request fails without being sent.
QString segment(const QString& id);

} // namespace KWRequest
