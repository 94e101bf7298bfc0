#pragma once

#include "platform/Json.h"

#include <gmock/gmock.h>

#include <chrono>
#include <functional>

using namespace std::chrono_literals;

void PrintTo(const QString& text, std::ostream* stream);
void PrintTo(const QByteArray& bytes, std::ostream* stream);
void PrintTo(const Json& json, std::ostream* stream);

/// How many times longer the same work takes in a build with the address sanitizer, for the bounds that tests set on
/// time.
#ifdef __SANITIZE_ADDRESS__
inline constexpr int sanitizerSlowdown = 3;
#else
inline constexpr int sanitizerSlowdown = 1;
#endif

/// Runs the event loop until the condition holds. False when it still does not after a generous time.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds patience = 30s);

/// Runs what is already queued on the event loop, deferred deletions included.
void drainEvents();

/// JSON written out in a test; a typing error in it fails the test.
Json json(const QByteArray& text);

/// Collects everything that is logged while it lives, the application's silent categories included.
class LogRecorder {
public:
    LogRecorder();
    ~LogRecorder();
    Q_DISABLE_COPY_MOVE(LogRecorder)

    QStringList lines() const;
    /// The analytics events so far, each as its name followed by any attributes: "click_share type=qq".
    QStringList events() const;

private:
    QtMessageHandler previous;
};
