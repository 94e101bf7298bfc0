#pragma once

#include "app/db/KWModel.h"

/// A notice from the school or the service. Only those that lead to a web page are stored.
struct KWNotice : KWModel<KWNotice> {
    /// The id and the version of its message in the notice box.
    QString noticeId;
    QString version;
    QString title;
    QString type;
    QString url;
    /// Seconds since 1970.
    QString timestamp;
    /// Where a tap leads, and that screen's argument: "0" and the address for a web page.
    QString mode;
    QString data;
    bool isRead = false;

    KW_FIELDS(noticeId, version, title, type, url, timestamp, mode, data, isRead)

    static KWKeyMap modelCustomPropertyMapper() { return {{"title", "body"}, {"timestamp", "time_stamp"}}; }
    static QByteArrayList indexes() { return {"create index if not exists noticeIdIndex on KWNotice (noticeId)"}; }

    static QList<KWNotice> newestFirst();
    static qint64 unreadCount();
    /// The greatest stored version; empty without a notice.
    static QString latestVersion();
    /// Where the next pull of the notice box starts: after the stored notices, or else after those that were cleared.
    static QString pullVersion();
};
