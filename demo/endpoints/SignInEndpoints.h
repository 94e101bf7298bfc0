#pragma once

#include "demo/DemoService.h"

namespace demo {

/// The signed-in account with its current child, as the account-information reply describes them.
QJsonObject accountInformation(const Call& call);

} // namespace demo
