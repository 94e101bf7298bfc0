#pragma once

#include "demo/Accounts.h"

namespace demo {

class DemoService;

/// The accounts that every service starts with.
namespace sample {
/// Has two children; may also sign in as "linjianguo".
inline constexpr Login parent{"13800138000", "demo1234", "500101"};
/// Has one child, a classmate of the sample parent's first.
inline constexpr Login otherParent{"13800138001", "demo1234", "500102"};
/// Is answered with code 11.
inline constexpr Login withoutChild{"13800138002", "demo1234", "500103"};
/// Was handed out by a school, and is answered with code 10.
inline constexpr Login withoutPhone{"jz-20250312", "demo1234", "500104"};
/// Has the role type 1.
inline constexpr Login student{"linxiaoyu", "demo1234", "500105"};
} // namespace sample

void addSampleAccounts(DemoService& service);

} // namespace demo
