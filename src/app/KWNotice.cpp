/*
 * Queries over the stored notices: their order, the unread count and the version that the next
 * pull starts from.
 */
#include "app/KWNotice.h"

#include "app/AuthorizationCenter.h"

QList<KWNotice> KWNotice::newestFirst()
{
    return excuteQueryWithCriteria("order by cast(timestamp as real) desc, Id desc");
}

qint64 KWNotice::unreadCount()
{
    return count("where isRead = 0");
}

QString KWNotice::latestVersion()
{
    // Versions are text; without the cast "9" would rank above "10".
    const auto latest = firstWithCriteria("order by cast(version as integer) desc");
    return latest ? latest->version : QString("");
}

QString KWNotice::pullVersion()
{
    const QString latest = latestVersion();
    return latest.isEmpty() ? AuthorizationCenter::defaultCenter().noticeLatestVersion() : latest;
}
