#pragma once

#include <QString>

/// Facts about this application and its installation.
namespace AppConfig {

/// The preference that holds the version at the last launch.
inline constexpr auto lastLaunchedVersionKey = "appVersion";

QString version();
/// The version and the build number, marked in the test environment: "2.1.0.1(测试)".
QString appVersionWithBuild();
/// A UUID made on first use, which stays with the installation.
QString deviceId();
QString libraryPath();

} // namespace AppConfig
