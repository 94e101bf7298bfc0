#pragma once

#include "View/Base/View.h"
#include "app/Routes.h"
#include "platform/Json.h"

class BadgeView;
class Button;
class KWNavigationController;

/// The three tabs, each with a navigation stack of its own. The bar shows under a stack's root screen only.
class KWTabBarController : public View {
    Q_OBJECT

public:
    KWTabBarController();

    Routes::Tab selectedTab() const { return m_selectedTab; }
    void setSelectedTab(Routes::Tab tab);
    KWNavigationController* navigationController(Routes::Tab tab) const;

    /// Counts the unread notices for the dot on the last tab and for the icon's badge.
    void changeBadge();
    /// Opens the screen that a notification's "mode" and "data" name, on the first tab.
    void showClickJumpWith(const Json& notification);

private:
    struct Tab {
        KWNavigationController* stack;
        Button* button;
    };

    void setUpViewControllersHierarchy();
    void addTab(const QString& name, const QString& title, KWViewController* root);

    QList<Tab> tabs;
    Routes::Tab m_selectedTab = Routes::Tab::Child;
    View* tabBar;
    BadgeView* badgeDot;
};
