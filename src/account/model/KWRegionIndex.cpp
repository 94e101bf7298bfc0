/*
 * Turns the region list into a name-to-code map and a plain list of names, building each anew from
 * KWRegion on every call.
 */
#include "account/model/KWRegionIndex.h"

#include "account/model/KWRegion.h"

QMap<QString, QString> KWRegionIndex::getAllRegionIndexs()
{
    QMap<QString, QString> codes;
    for (const KWRegion& region : KWRegion::listAllRegions())
        codes.insert(region.name, region.code);
    return codes;
}

QStringList KWRegionIndex::getAllRegionArray()
{
    QStringList names;
    for (const KWRegion& region : KWRegion::listAllRegions())
        names.append(region.name);
    return names;
}
