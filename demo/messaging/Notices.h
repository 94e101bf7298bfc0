#pragma once

#include "demo/DemoService.h"

namespace demo {

class MessageBox;

/// The sample parent starts with these; every other account with none.
inline constexpr int sampleNoticeCount = 6;
inline constexpr int largeNoticeCount = 5000;

void addSampleNotices(DemoService& service, MessageBox& box);

/// Puts a notice with a page of its own into the user's box, and tells the user's devices.
void sendNotice(DemoService& service, const QString& text, const QString& userId = sample::parent.userId);

/// The page at "/notices/:number".
Response noticePage(DemoService& service, int number);

} // namespace demo
