#pragma once

#include "net/KWCallback.h"

#include <QVariantMap>

namespace KWHttpUtility {

/// Like `KWRequest::get`, but `success` is given the whole reply, with its "code", "data" and "msg".
void GET(const QString& path, const QVariantMap& params, KWSuccess<Json> success, KWFailure failure);

} // namespace KWHttpUtility
