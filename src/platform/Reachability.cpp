/*
 * Maps Qt's reachability and transport signals to a NetworkState for the callback, starting only
 * once the launch hold releases, while a loopback service gets a single fixed answer.
 */
#include "platform/Reachability.h"

#include "platform/LaunchHold.h"

#include <QHostAddress>
#include <QNetworkInformation>

namespace reachability {
namespace {

void watchBackend(QObject* context, const std::function<void(NetworkState)>& report)
{
    if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
        report(NetworkState::WiFi);
        return;
    }

    const QNetworkInformation* network = QNetworkInformation::instance();
    const auto update = [network, report] {
        // Only Disconnected counts as unreachable; an unknown or local-only reachability falls
        // through to Cellular or WiFi.
        if (network->reachability() == QNetworkInformation::Reachability::Disconnected)
            report(NetworkState::NotReachable);
        else if (network->transportMedium() == QNetworkInformation::TransportMedium::Cellular)
            report(NetworkState::Cellular);
        else
            report(NetworkState::WiFi);
    };
    QObject::connect(network, &QNetworkInformation::reachabilityChanged, context, update);
    QObject::connect(network, &QNetworkInformation::transportMediumChanged, context, update);
    // The signals tell only of changes, so the first state is reported here.
    update();
}

} // namespace

void watch(const QUrl& service, QObject* context, const std::function<void(NetworkState)>& report)
{
    const bool isLocal = service.host() == u"localhost" || QHostAddress(service.host()).isLoopback();
    if (isLocal)
        report(NetworkState::WiFi);
    else
        launchHold::whenReleased(context, [context, report] { watchBackend(context, report); });
}

} // namespace reachability
