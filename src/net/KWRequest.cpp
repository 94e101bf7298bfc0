/*
 * Builds requests that unwrap the reply's "data" and translate failures, then sends them alone or
 * in groups. The four verbs differ only in the method they give to `make`, and they fire what it
 * returns at once. `chain` and `join` take requests that `make` has prepared but not fired, and
 * collect their replies when the group finishes.
 */
#include "net/KWRequest.h"

#include "net/KWNetworkUtil.h"
#include "platform/URLEncode.h"

void KWRequest::get(const QString& path, const QVariantMap& parameters, KWSuccess<Json> success, KWFailure failure,
                    KWRequestRole role)
{
    make(VODHttpMethod::Get, path, parameters, std::move(success), std::move(failure), role).fire();
}

void KWRequest::post(const QString& path, const QVariantMap& parameters, KWSuccess<Json> success, KWFailure failure,
                     KWRequestRole role)
{
    make(VODHttpMethod::Post, path, parameters, std::move(success), std::move(failure), role).fire();
}

void KWRequest::put(const QString& path, const QVariantMap& parameters, KWSuccess<Json> success, KWFailure failure,
                    KWRequestRole role)
{
    make(VODHttpMethod::Put, path, parameters, std::move(success), std::move(failure), role).fire();
}

void KWRequest::patch(const QString& path, const QVariantMap& parameters, KWSuccess<Json> success, KWFailure failure,
                      KWRequestRole role)
{
    make(VODHttpMethod::Patch, path, parameters, std::move(success), std::move(failure), role).fire();
}

// The callbacks set here stay with the request, so as a group's member it still reports its own
// reply besides the group's result.
VODFirework KWRequest::make(VODHttpMethod method, const QString& path, const QVariantMap& parameters,
                            KWSuccess<Json> success, KWFailure failure, KWRequestRole role)
{
    VODFirework firework(path, parameters, method);
    // The mark must be on the request before it is fired, because `KWRequestGate` reads the role
    // from it when it takes the request on.
    role.mark(firework);
    firework.setSuccessBlock(
        [success](const VODFirework& finished) { success(finished.responseJSONObject()["data"]); },
        [failure](const VODFirework& failed) { failure(KWNetworkUtil::filtedErrorWithOriginalResponse(failed)); });
    return firework;
}

namespace {

/// The "data" of each member's reply, in the members' order.
QList<Json> dataOf(const QList<VODFirework>& members)
{
    // One entry is added for each member, even where a reply has no "data", so an index here is
    // the member's index in the group: the second member's data is at 1.
    QList<Json> data;
    for (const VODFirework& member : members)
        data.append(member.responseJSONObject()["data"]);
    return data;
}

/// A group's failure, which is that of the member that failed.
auto memberFailure(KWFailure failure)
{
    // The first parameter is generic so that the same handler fits a chain and a join; the error
    // is made from the failed member alone.
    return [failure = std::move(failure)](const auto&, const VODFirework& failed) {
        failure(KWNetworkUtil::filtedErrorWithOriginalResponse(failed));
    };
}

} // namespace

void KWRequest::chain(const QList<VODFirework>& members, KWSuccess<QList<Json>> success, KWFailure failure)
{
    VODChainFirework(members).fireWithSuccessBlock(
        [success](const VODChainFirework& finished) { success(dataOf(finished.fireworkArr())); },
        memberFailure(std::move(failure)));
}

void KWRequest::join(const QList<VODFirework>& members, KWSuccess<QList<Json>> success, KWFailure failure)
{
    // The data is gathered from the finished group and not as replies arrive, so their order of
    // arrival does not matter.
    VODJoinFirework(members).fireWithSuccessBlock(
        [success](const VODJoinFirework& finished) { success(dataOf(finished.fireworkArr())); },
        memberFailure(std::move(failure)));
}

// Meant for the id alone: a whole path passed through here would have its own separators encoded.
QString KWRequest::segment(const QString& id)
{
    return URLEncode::encodeComponent(id);
}
