/*
 * Parses the bundled region resource once, on first use, and answers from that shared table; the
 * full list follows the sorted keys of QJsonObject, which gives the order of codes.
 */
#include "account/model/KWRegion.h"

#include "platform/Paths.h"

namespace {

const QJsonObject& namesByCode()
{
    static const QJsonObject table = Json::parse(paths::read(":/data/RegionList.json")).object();
    return table;
}

} // namespace

QString KWRegion::regionNameWithCode(const QString& code)
{
    return namesByCode().value(code).toString();
}

QList<KWRegion> KWRegion::listAllRegions()
{
    QList<KWRegion> regions;
    for (const QString& code : namesByCode().keys()) {
        KWRegion& region = regions.emplace_back();
        region.code = code;
        region.name = regionNameWithCode(code);
    }
    return regions;
}
