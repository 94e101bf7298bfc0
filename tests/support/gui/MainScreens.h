#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <ostream>

class KWNavigationController;
class KWTabBarController;

/// The ways to the main screens, by the taps a parent makes from the home page.
namespace mainScreens {

/// What a route needs of whoever drives the application.
struct Driver {
    KWTabBarController* tabs;
    /// Waits until the application has come to rest.
    std::function<void()> settle;
    /// Whether a reply is held back, at which a route stops: what follows would wait for it.
    std::function<bool()> isHeld = [] { return false; };
};

struct Route {
    QString name;
    /// Leads from the home page to where the tap is made.
    std::function<void(const Driver&)> before;
    /// Opens the screen.
    std::function<void(const Driver&)> tap;
};

QList<Route> routes();
/// The ways to the screens behind the main ones that ask the service for something, each a series of taps.
QList<Route> deeperRoutes();
void PrintTo(const Route& route, std::ostream* stream);
/// Goes back to the home page: every tab at its first screen, and the child's tab selected.
void home(const Driver& driver);
/// The screen on top of the selected tab.
KWNavigationController* stack(const Driver& driver);

} // namespace mainScreens
