/*
 * Builds the frame around a screen's content and turns Qt show and hide events into a four-state
 * appearance cycle that calls the subclass hooks. A show event begins the transition and also ends
 * it, unless the screen is sliding, in which case the navigation stack ends it later. Spinner,
 * failure and notices all act on contentView, so the bar and its back button stay uncovered. The
 * stack is looked up through the parents at each call, so a screen works the same when it is
 * embedded in another.
 */
#include "ui/KWViewController.h"

#include "platform/Analytics.h"
#include "platform/Lifetime.h"
#include "ui/Ancestors.h"
#include "ui/EmptyView.h"
#include "ui/KWNavigationController.h"
#include "ui/KWToast.h"
#include "ui/Loading.h"

#include <QShowEvent>

namespace {

constexpr int barButtonSize = 44;

} // namespace

KWViewController::KWViewController(const QString& title)
    : View(theme::background)
    , statusBarView(new View(theme::white))
    , navigationBar(new View(theme::white))
    , backButton(imageButton("nav_button_back_default", "nav_button_back_pressed"))
    , titleLabel(centeredLabel(theme::heading, 18, title))
    , contentView(new View)
{
    KW_NAME_VIEWS(statusBarView, navigationBar, backButton, titleLabel, contentView);
    statusBarView->setFixedHeight(theme::statusBarHeight);
    navigationBar->setFixedHeight(theme::navigationBarHeight);
    backButton->setFixedSize(barButtonSize, barButtonSize);
    setIsNavigationBottomLineHidden(false);
    // Equal insets keep the title centred on the bar, and 56 leaves it 12 clear of the 44 wide
    // back button.
    pin(navigationBar, titleLabel, {.left = 56, .right = 56});
    pin(navigationBar, backButton, {.left = 0});
    column(this, {statusBarView, navigationBar, flex(contentView)});
    onTap(backButton, [this] { backAction(); });
    // Once the awaited replies are dropped, nothing else would end the waiting state, so progress
    // toasts and running loads are ended here. Toasts that show no progress stay up.
    whenAbandoned(this, [this] {
        for (KWToast* toast : findChildren<KWToast*>()) {
            if (toast->isProgress())
                toast->dismiss();
        }
        loading::endAll(this);
    });
    resize(theme::screenWidth, theme::screenHeight);
}

KWViewController::KWViewController(ForJump, const QString& title)
    : KWViewController(title)
{
    shouldGetNewScore = true;
}

void KWViewController::setTitle(const QString& title)
{
    titleLabel->setText(title);
}

void KWViewController::setIsNavigationBottomLineHidden(bool hidden)
{
    navigationBar->setBottomLineWithColor(theme::border, hidden ? 0 : 0.5);
}

void KWViewController::setNavigationBarColor(const QColor& color)
{
    statusBarView->setBackgroundColor(color);
    navigationBar->setBackgroundColor(color);
}

void KWViewController::setNavigationBarHidden(bool hidden)
{
    statusBarView->setHidden(hidden);
    navigationBar->setHidden(hidden);
}

Button* KWViewController::rightBarButton()
{
    if (!m_rightBarButton) {
        m_rightBarButton = textButton({}, theme::heading, 17);
        KW_NAME_VIEWS(m_rightBarButton);
        // A minimum rather than a fixed width, because the button starts without a title and has
        // to make room for the one set later.
        m_rightBarButton->setMinimumWidth(barButtonSize);
        m_rightBarButton->setContentInsets({11, 0, 11, 0});
        pin(navigationBar, m_rightBarButton, {.top = 0, .right = 0, .bottom = 0});
        onTap(m_rightBarButton, [this] { rightBarButtonPressed(); });
    }
    return m_rightBarButton;
}

void KWViewController::showLoadingView()
{
    // A toast only masks an earlier failure. Left in place, it would be reported again by
    // failureOf once the toast is gone, even after a load that succeeded.
    loading::clearFailure(contentView);
    KWToast::showMessage({}, contentView);
}

void KWViewController::hideLoadingView()
{
    KWToast::hideHUDForView(contentView);
}

void KWViewController::failLoadingView(const QString& reason, std::function<void()> retry)
{
    // The failure is recorded before the spinner goes. In the other order there could be a moment
    // with neither, in which awaitsData is false and labels claim that there is no data.
    loading::fail(contentView, reason, std::move(retry));
    hideLoadingView();
}

void KWViewController::showNodataWithNoWifi()
{
    showNotice(noWifiView,
               box(column({.align = Align::Center}, {gap(99), imageView("illustration_network_none_default"), gap(14),
                                                     label(theme::hint, 18, "请检查网络")}),
                   theme::background));
    // Naming has to follow showNotice, which is what puts the new view into the slot.
    KW_NAME_VIEWS(noWifiView);
}

void KWViewController::showNodataWith(const QString& text)
{
    Label* notice = paragraph(theme::hint, 17, text, 4);
    notice->setAlignment(Qt::AlignCenter);
    notice->setInsets({theme::margin, 0, theme::margin, 0});
    showNotice(nodataLabel, new EmptyView(notice));
    KW_NAME_VIEWS(nodataLabel);
}

void KWViewController::showNotice(QPointer<QWidget>& slot, QWidget* notice)
{
    // The exchange stores the new notice and hands the old one over for removal, so a slot never
    // holds two. The slots are independent of each other: only hideNodata clears both.
    removeView(std::exchange(slot, notice));
    cover(contentView, notice);
}

void KWViewController::hideNodata()
{
    removeView(noWifiView);
    removeView(nodataLabel);
}

void KWViewController::endEditing()
{
    // Focus is taken only from a widget inside this screen, so a screen that disappears leaves a
    // field elsewhere alone.
    if (isAncestorOf(window()->focusWidget()))
        window()->setFocus();
}

KWNavigationController* KWViewController::navigationController() const
{
    return enclosing<KWNavigationController>(this);
}

void KWViewController::push(KWViewController* screen)
{
    // The caller gives the screen away in both cases: without a stack to take it, it is deleted
    // from the event loop.
    if (KWNavigationController* stack = navigationController())
        stack->pushViewController(screen);
    else
        screen->deleteLater();
}

void KWViewController::backAction()
{
    // A screen that is already on its way out must not take the next one with it.
    KWNavigationController* stack = navigationController();
    // isAncestorOf is also true for the widget itself, so this accepts the top screen as well as
    // one embedded in it.
    if (stack && stack->topViewController()->isAncestorOf(this))
        stack->popViewController();
}

void KWViewController::beginAppearanceTransition(bool appearing)
{
    // A second request in the same direction is dropped, so the hooks do not run twice. A request
    // the other way is accepted halfway: Appearing can turn into Disappearing without
    // viewDidAppear having run.
    if (appearing == (appearance == Appearance::Appearing || appearance == Appearance::Appeared))
        return;
    appearance = appearing ? Appearance::Appearing : Appearance::Disappearing;
    if (appearing && !std::exchange(isLoaded, true)) {
        // Layout is forced first so that viewDidLoad finds the subviews at their real sizes.
        layoutIfNeeded(this);
        viewDidLoad();
    }
    // This comes after viewDidLoad, so a page name set there already counts for the first
    // appearance.
    if (!analyticsPage.isEmpty())
        (appearing ? analytics::beginLogPageView : analytics::endLogPageView)(analyticsPage);
    if (appearing) {
        viewWillAppear();
    } else {
        endEditing();
        viewWillDisappear();
    }
}

void KWViewController::endAppearanceTransition()
{
    // In the two settled states nothing happens, so an end without a begin calls no hook.
    if (appearance == Appearance::Appearing) {
        appearance = Appearance::Appeared;
        viewDidAppear();
    } else if (appearance == Appearance::Disappearing) {
        appearance = Appearance::Disappeared;
        viewDidDisappear();
    }
}

void KWViewController::showEvent(QShowEvent* event)
{
    // Spontaneous events come from the window system, for example when the window is minimised.
    // The screen keeps its place then, so no hooks run.
    if (event->spontaneous())
        return;
    beginAppearanceTransition(true);
    if (!isSliding)
        endAppearanceTransition();
}

void KWViewController::hideEvent(QHideEvent* event)
{
    if (event->spontaneous())
        return;
    // Hiding completes at once, even for a sliding screen. If the disappearance has already begun,
    // this call returns early and the next one finishes it.
    beginAppearanceTransition(false);
    endAppearanceTransition();
}

KWViewController* screenOf(const QWidget* view)
{
    return enclosing<KWViewController>(view);
}
