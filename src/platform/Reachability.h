#pragma once

#include <QUrl>

#include <functional>

class QObject;

enum class NetworkState { Unknown = -1, NotReachable = 0, Cellular = 1, WiFi = 2 };

namespace reachability {

inline bool isReachable(NetworkState state)
{
    return state > NetworkState::NotReachable;
}

/// Reports the state at once, or as soon as the launch releases its work (`launchHold`), and on every change while the
/// context lives. A service on this machine counts as Wi-Fi, and so does a desktop that cannot tell.
void watch(const QUrl& service, QObject* context, const std::function<void(NetworkState)>& report);

} // namespace reachability
