/*
 * Sends a GET that carries no role mark and passes the whole envelope on, while failures are
 * translated by `KWNetworkUtil` like those of `KWRequest`.
 */
#include "net/KWHttpUtility.h"

#include "net/KWNetworkUtil.h"

void KWHttpUtility::GET(const QString& path, const QVariantMap& params, KWSuccess<Json> success, KWFailure failure)
{
    VODFirework(path, params, VODHttpMethod::Get)
        .fireWithSuccessBlock(
            [success](const VODFirework& finished) { success(finished.responseJSONObject()); },
            [failure](const VODFirework& failed) { failure(KWNetworkUtil::filtedErrorWithOriginalResponse(failed)); });
}
