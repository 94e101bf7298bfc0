#include "app/KWDataStorage.h"

#include "app/KWNotifications.h"
#include "platform/NotificationCenter.h"

#include <QCoreApplication>
#include <QTimer>

void KWDataStorage::announceRefusal()
{
    static bool isAnnouncing = false;
    if (std::exchange(isAnnouncing, true))
        return;
    // Not from within the write, which may be part of a transaction still under way.
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        isAnnouncing = false;
        NotificationCenter::post(KWNotification::storageUnavailable);
    });
}
