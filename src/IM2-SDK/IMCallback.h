#pragma once

#include "platform/Callback.h"

#include <QString>

using IMSuccess = Callback<>;
/// A negative code and a message.
using IMFailure = Callback<int, const QString&>;
/// A message alone.
using IMTextFailure = Callback<const QString&>;
