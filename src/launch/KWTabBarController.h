#pragma once

#include "View/Base/View.h"
#include "app/Routes.h"
#include "platform/Json.h"

class BadgeView;
class Button;
class KWNavigationController;

/// The three tabs, each with a navigation stack of its own. The bar shows under a stack's root screen only. A tab's
/// screens are built when it is first shown or asked for; until then the events that reach it are left to its root
/// screen, which reads the present state when it loads.
class KWTabBarController : public View {
    Q_OBJECT

public:
    KWTabBarController();

    Routes::Tab selectedTab() const { return m_selectedTab; }
    void setSelectedTab(Routes::Tab tab);
    /// Builds the tab's stack if it has not been built yet.
    KWNavigationController* navigationController(Routes::Tab tab);

    /// Counts the unread notices for the dot on the last tab and for the icon's badge.
    void changeBadge();
    /// Opens the screen that a notification's "mode" and "data" name, on the first tab.
    void showClickJumpWith(const Json& notification);

private:
    struct Tab {
        std::function<KWViewController*()> makeRoot;
        Button* button;
        KWNavigationController* stack = nullptr;
    };

    void setUpViewControllersHierarchy();
    void addTab(const QString& name, const QString& title, std::function<KWViewController*()> makeRoot);

    QList<Tab> tabs;
    Routes::Tab m_selectedTab = Routes::Tab::Child;
    View* tabBar;
    BadgeView* badgeDot;
};
