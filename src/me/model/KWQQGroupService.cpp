/*
 * Gets the QQ group from the service or from the local store, and opens its card through a link.
 * The network path writes the store that the local path reads, so a group received once serves
 * later reads. The group of the settings is built on demand and is not stored here.
 */
#include "me/model/KWQQGroupService.h"

#include "app/KWEnvManager.h"
#include "net/KWRequest.h"
#include "platform/ExternalApps.h"
#include "platform/Format.h"
#include "platform/URLEncode.h"

namespace KWQQGroupService {

void getQQGroupWithSuccess(Success success, KWFailure failure)
{
    const auto received = [=](const Json& data) {
        QList groups{KWQQGroup::fromJson(data)};
        // Checked before replaceAll, so that a reply without a group number leaves the stored
        // group in place.
        if (groups.first().groupNumber.isEmpty())
            failure({.msg = "没有群信息"});
        else if (!KWQQGroup::replaceAll(groups))
            failure(KWNetWorkError::notStored("群信息保存失败"));
        else
            success(groups, false);
    };
    KWRequest::get("/mapi/v1/setting/qqGroupKey", {{"deviceType", 2}}, received, failure);
}

void fetchQQGroupWithSuccess(Success success, KWCallback<> failure)
{
    const QList<KWQQGroup> groups = KWQQGroup::listAllObjects();
    groups.isEmpty() ? failure() : success(groups, true);
}

KWQQGroup fallbackGroup()
{
    KWQQGroup group;
    group.groupNumber = KWEnvManager::sharedInstance().fallbackQQGroupNumber;
    group.groupKey = KWEnvManager::sharedInstance().fallbackQQGroupKey;
    return group;
}

bool joinGroup(const QString& groupNumber, const QString& key)
{
    // Both values are encoded, since a character such as & inside the key would otherwise split
    // the query.
    return externalApps::open(QUrl(format::fill(
        "mqqapi://card/show_pslcard?src_type=internal&version=1&uin=%@&key=%@&card_type=group&source=external",
        URLEncode::encodeComponent(groupNumber), URLEncode::encodeComponent(key))));
}

} // namespace KWQQGroupService
