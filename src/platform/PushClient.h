#pragma once

#include <QString>

/// Stands where a phone has its push service. A desktop has none, so each call only goes to the logging category
/// "quillmark.push".
namespace push {

void start();
void registerForRemoteNotifications();
void registerDeviceToken(const QString& token);
void bindAlias(const QString& alias);
void unbindAlias(const QString& alias);

} // namespace push
