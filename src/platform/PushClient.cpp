/*
 * Writes one debug line per call and keeps no state, so the calls need no order.
 */
#include "platform/PushClient.h"

#include <QLoggingCategory>

namespace push {
namespace {

// The threshold is info, so the debug lines below stay silent until logging rules enable them.
Q_LOGGING_CATEGORY(category, "quillmark.push", QtInfoMsg)

} // namespace

void start()
{
    qCDebug(category) << "started";
}

void registerForRemoteNotifications()
{
    qCDebug(category) << "registered for remote notifications";
}

void registerDeviceToken(const QString& token)
{
    qCDebug(category) << "registered a device token of length" << token.size();
}

void bindAlias(const QString& alias)
{
    qCDebug(category) << "bound alias" << alias;
}

void unbindAlias(const QString& alias)
{
    qCDebug(category) << "unbound alias" << alias;
}

} // namespace push
