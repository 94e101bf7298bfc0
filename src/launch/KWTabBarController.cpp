/*
 * Builds a three-button bar whose navigation stacks come into being on first use. Every switch, by
 * tap or from code, goes through setSelectedTab, which gets the stack from navigationController,
 * hides the others and hands the one shared bar to the stack it shows. The constructor must add
 * the tabs before it lays out their buttons or selects one. Notice and account events lead to
 * changeBadge, and a notification's jump ends as a screen pushed on the first tab's stack.
 */
#include "launch/KWTabBarController.h"

#include "app/AuthorizationCenter.h"
#include "app/KWNotice.h"
#include "app/KWNotifications.h"
#include "improve/view/KWImproveViewController.h"
#include "launch/JumpTable.h"
#include "me/view/KWPersonalCenterViewController.h"
#include "platform/NotificationCenter.h"
#include "score/view/KWStudentStatusViewController.h"
#include "ui/BadgeView.h"
#include "ui/KWNavigationController.h"

KWTabBarController::KWTabBarController()
    : tabBar(new View(theme::white))
    , badgeDot(new BadgeView)
{
    KW_NAME_VIEWS(tabBar, badgeDot);
    setUpViewControllersHierarchy();

    LayoutItems buttons;
    for (const Tab& tab : std::as_const(tabs))
        buttons.push_back(tab.button);
    row(tabBar, {.align = Align::Fill, .justify = Align::Fill}, buttons);
    tabBar->setFixedHeight(theme::tabBarHeight);
    tabBar->setTopLineWithColor(theme::border);
    badgeDot->hide();
    // The dot is pinned over the last button, and taps on it must still reach that button.
    badgeDot->setAttribute(Qt::WA_TransparentForMouseEvents);
    pin(tabs.last().button, badgeDot, {.top = 5, .offset = {14, 0}});
    setSelectedTab(Routes::Tab::Child);

    NotificationCenter::observe(KWNotification::refreshBadges, this, &KWTabBarController::changeBadge);
    connect(&AuthorizationCenter::defaultCenter(), &AuthorizationCenter::userOrStudentChanged, this,
            &KWTabBarController::changeBadge);
}

void KWTabBarController::setUpViewControllersHierarchy()
{
    // The order must match Routes::Tab: addTab turns a tab's position in the list into its
    // enumerator, and navigationController turns that back into an index.
    addTab("child", "孩子", [] { return new KWStudentStatusViewController; });
    addTab("improve", "提分", [] { return new KWImproveViewController; });
    addTab("me", "我的", [] { return new KWPersonalCenterViewController; });
}

void KWTabBarController::addTab(const QString& name, const QString& title, std::function<KWViewController*()> makeRoot)
{
    Button* button = textButton(title, theme::detail, 10);
    button->setObjectName(name + "Tab");
    button->setTitleColor(theme::primaryPressed, Button::Selected);
    button->setImage(Image("tab_" + name + "_default"));
    button->setImage(Image("tab_" + name + "_selected"), Button::Selected);
    button->setImagePosition(Button::ImagePosition::Top, 2);
    // The size is read before the append below, so it is the new tab's own index: 0 for the first,
    // 2 for the third.
    onTap(button, [this, tab = Routes::Tab(tabs.size())] { setSelectedTab(tab); });
    tabs.append({std::move(makeRoot), button});
}

void KWTabBarController::setSelectedTab(Routes::Tab tab)
{
    m_selectedTab = tab;
    // The stack is built here if need be, so tabs that still have none cannot match it in the
    // loop.
    KWNavigationController* selected = navigationController(tab);
    for (const Tab& each : std::as_const(tabs)) {
        each.button->setSelected(each.stack == selected);
        if (each.stack && each.stack != selected)
            each.stack->hide();
    }
    selected->setBottomBar(tabBar);
    selected->show();
}

KWNavigationController* KWTabBarController::navigationController(Routes::Tab tab)
{
    Tab& built = tabs[int(tab)];
    if (!built.stack) {
        built.stack = new KWNavigationController(built.makeRoot());
        built.stack->hide();
        cover(this, built.stack);
    }
    return built.stack;
}

void KWTabBarController::changeBadge()
{
    const int unread = int(KWNotice::unreadCount());
    badgeDot->setVisible(unread > 0);
    routes().setIconBadgeNumber(unread);
}

void KWTabBarController::showClickJumpWith(const Json& notification)
{
    const auto mode = notification["mode"].integer();
    // A number such as 4294967299 is turned away here, as the narrowing below would make it 3.
    if (!mode || !std::in_range<int>(*mode))
        return;
    if (auto* screen = screenForJump(Routes::JumpSource::Notification, int(*mode), notification["data"].text())) {
        setSelectedTab(Routes::Tab::Child);
        navigationController(Routes::Tab::Child)->pushViewController(screen);
    }
}
