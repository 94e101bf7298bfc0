#pragma once

#include "platform/Json.h"

/// The user preferences: small values under any text as key. Every change is written to disk at once.
namespace preferences {

/// Null when the key was never set.
Json value(const QString& key);
/// Both answer whether the change reached the disk.
bool setValue(const QString& key, const QJsonValue& value);
bool remove(const QString& key);

} // namespace preferences
