#include "net/KWRequest.h"

#include "net/KWNetworkUtil.h"
#include "platform/URLEncode.h"

void KWRequest::get(const QString& path, const QVariantMap& parameters, KWSuccess<Json> success, KWFailure failure)
{
    make(VODHttpMethod::Get, path, parameters, std::move(success), std::move(failure)).fire();
}

void KWRequest::post(const QString& path, const QVariantMap& parameters, KWSuccess<Json> success, KWFailure failure)
{
    make(VODHttpMethod::Post, path, parameters, std::move(success), std::move(failure)).fire();
}

void KWRequest::put(const QString& path, const QVariantMap& parameters, KWSuccess<Json> success, KWFailure failure)
{
    make(VODHttpMethod::Put, path, parameters, std::move(success), std::move(failure)).fire();
}

void KWRequest::patch(const QString& path, const QVariantMap& parameters, KWSuccess<Json> success, KWFailure failure)
{
    make(VODHttpMethod::Patch, path, parameters, std::move(success), std::move(failure)).fire();
}

VODFirework KWRequest::make(VODHttpMethod method, const QString& path, const QVariantMap& parameters,
                            KWSuccess<Json> success, KWFailure failure)
{
    VODFirework firework(path, parameters, method);
    firework.setSuccessBlock(
        [success](const VODFirework& finished) { success(finished.responseJSONObject()["data"]); },
        [failure](const VODFirework& failed) { failure(KWNetworkUtil::filtedErrorWithOriginalResponse(failed)); });
    return firework;
}

void KWRequest::chain(const QList<VODFirework>& members, KWSuccess<QList<Json>> success, KWFailure failure)
{
    VODChainFirework(members).fireWithSuccessBlock(
        [success](const VODChainFirework& finished) {
            QList<Json> data;
            for (const VODFirework& member : finished.fireworkArr())
                data.append(member.responseJSONObject()["data"]);
            success(data);
        },
        [failure](const VODChainFirework&, const VODFirework& failed) {
            failure(KWNetworkUtil::filtedErrorWithOriginalResponse(failed));
        });
}

void KWRequest::join(const QList<VODFirework>& members, KWSuccess<QList<Json>> success, KWFailure failure)
{
    VODJoinFirework(members).fireWithSuccessBlock(
        [success](const VODJoinFirework& finished) {
            QList<Json> data;
            for (const VODFirework& member : finished.fireworkArr())
                data.append(member.responseJSONObject()["data"]);
            success(data);
        },
        [failure](const VODJoinFirework&, const VODFirework& failed) {
            failure(KWNetworkUtil::filtedErrorWithOriginalResponse(failed));
        });
}

QString KWRequest::segment(const QString& id)
{
    return URLEncode::encodeComponent(id);
}
