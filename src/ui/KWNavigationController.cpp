/*
 * Keeps the stack of screens and moves two of them at a time during a slide. Pushes, pops and the
 * start of a back drag run as operations through change(), which first finishes a slide under way.
 * beginSlide() sets the pair up, runSlide() or the finger moves `slide.cover`, and endSlide() puts
 * the leaving screen away. A pop takes its screen off the stack before the slide ends, so
 * stack.last() tells which of the two is to stay. A null slide.upper means that nothing slides.
 */
#include "ui/KWNavigationController.h"

using namespace std::chrono_literals;

namespace {

/// The lower screen moves by this share of the upper one's way.
constexpr qreal parallax = 0.3;
constexpr qreal poppingSpeed = 400;

} // namespace

KWNavigationController::KWNavigationController(KWViewController* root)
    : stack{root}
    , shade(new View(this))
    , shield(new View(this))
{
    shade->hide();
    shield->hide();
    resize(theme::screenWidth, theme::screenHeight);
    root->backButton->hide();
    adopt(root);
    root->show();
}

KWViewController* KWNavigationController::viewControllerBelow(const KWViewController* screen) const
{
    // The root asks for index -1 and an unknown screen for -2; value() answers null for both.
    return stack.value(stack.indexOf(screen) - 1);
}

void KWNavigationController::pushViewController(KWViewController* screen, bool animated)
{
    // The screen is owned at once, even if the push has to wait in the queue. The lower one is
    // looked up when the push runs, as the stack may have changed by then.
    adopt(screen);
    change([=, this] {
        KWViewController* lower = stack.last();
        stack << screen;
        beginSlide(lower, screen, true);
        runSlide(true, animated);
        emit topViewControllerChanged();
    });
}

void KWNavigationController::popViewController(bool animated)
{
    // For the root the target is null, which the stack does not contain, so nothing happens.
    popToViewController(viewControllerBelow(stack.last()), animated);
}

void KWNavigationController::popToRootViewController(bool animated)
{
    popToViewController(stack.first(), animated);
}

void KWNavigationController::popToViewController(KWViewController* screen, bool animated)
{
    change([=, this] {
        if (!stack.contains(screen) || screen == stack.last())
            return;
        // Going from A, B, C, D back to B, D slides away over B, and C is deleted without being
        // seen.
        KWViewController* upper = stack.takeLast();
        while (stack.last() != screen)
            stack.takeLast()->deleteLater();
        beginSlide(screen, upper, false);
        runSlide(false, animated);
        emit topViewControllerChanged();
    });
}

/// Runs changes one after the other, since the hooks that one calls may ask for the next.
void KWNavigationController::change(std::function<void()> operation)
{
    pendingChanges.push_back(std::move(operation));
    // A call from inside an operation or its hooks is queued, and the loop of the outer call runs
    // it.
    if (std::exchange(isChanging, true))
        return;
    while (!pendingChanges.empty()) {
        sliding.stop();
        isSwiping = false;
        // A pushed screen is on the stack and stays; a popped one is off it and goes. One that is
        // being dragged is still on it, so the drag is undone.
        if (slide.upper)
            endSlide(slide.upper == stack.last());
        const auto next = std::move(pendingChanges.front());
        pendingChanges.pop_front();
        next();
    }
    isChanging = false;
}

void KWNavigationController::adopt(KWViewController* screen)
{
    screen->setParent(this);
    screen->hide();
    place(screen, 0);
}

void KWNavigationController::beginSlide(KWViewController* lower, KWViewController* upper, bool pushing)
{
    slide = {lower, upper, pushing ? 0.0 : 1.0};
    lower->isSliding = upper->isSliding = true;
    // The shade lies over the lower screen, the upper screen over the shade and the shield over
    // both. They are placed before they are shown, so that nothing flashes up at an old position.
    shade->raise();
    upper->raise();
    shield->raise();
    placeScreens();
    (pushing ? lower : upper)->beginAppearanceTransition(false);
    (pushing ? upper : lower)->show();
    shade->show();
    shield->show();
}

void KWNavigationController::runSlide(bool upperStays, bool animated)
{
    sliding.start(
        animated && isVisible() ? 350ms : 0ms,
        [this, upperStays, from = slide.cover](qreal progress) {
            slide.cover = std::lerp(from, upperStays ? 1.0 : 0.0, progress);
            placeScreens();
        },
        [this, upperStays] { endSlide(upperStays); });
}

void KWNavigationController::endSlide(bool upperStays)
{
    // Cleared first, because placeScreens() and whatever the hooks below start must find no slide
    // under way.
    const Slide ended = std::exchange(slide, {});
    KWViewController* staying = upperStays ? ended.upper : ended.lower;
    KWViewController* leaving = upperStays ? ended.lower : ended.upper;
    staying->isSliding = leaving->isSliding = false;
    shade->hide();
    shield->hide();
    placeScreens();
    if (!upperStays)
        leaving->deleteLater();
    leaving->hide();
    if (isVisible() && staying == stack.last()) {
        // After a back gesture that was let go, the screen had already been told that it would disappear.
        staying->beginAppearanceTransition(true);
        staying->endAppearanceTransition();
    }
}

void KWNavigationController::setBottomBar(QWidget* bar)
{
    bottomBar = bar;
    bar->setParent(this);
    bar->lower();
    placeScreens();
}

void KWNavigationController::placeScreens()
{
    KWViewController* lowest = slide.upper ? slide.lower : stack.last();
    if (bottomBar && bottomBar->parentWidget() == this)
        bottomBar->setVisible(lowest == stack.first());
    // At width 400 and cover 0.25 the lower screen is at -30 and the upper one at 300, with the
    // shade at an opacity of 0.0375.
    place(lowest, -qRound(parallax * slide.cover * width()));
    if (slide.upper) {
        place(slide.upper, qRound((1 - slide.cover) * width()));
        shade->setGeometry(rect());
        shade->setBackgroundColor(theme::withAlpha(Qt::black, 0.15 * slide.cover));
        shield->setGeometry(rect());
    }
}

void KWNavigationController::place(KWViewController* screen, int x)
{
    // The root screen leaves room for the bar even while another stack has it; the bar itself is
    // then not moved from here.
    const bool hasBar = bottomBar && screen == stack.first();
    const int barHeight = hasBar ? naturalHeight(bottomBar, width()) : 0;
    screen->setGeometry(x, 0, width(), height() - barHeight);
    if (hasBar && bottomBar->parentWidget() == this)
        bottomBar->setGeometry(x, height() - barHeight, width(), barHeight);
}

void KWNavigationController::resizeEvent(QResizeEvent*)
{
    placeScreens();
}

bool KWNavigationController::handleBack()
{
    KWViewController* top = stack.last();
    if (!top->backButton->isHidden() && top->backButton->isEnabled() && !slide.upper)
        top->backAction();
    return stack.size() > 1;
}

bool KWNavigationController::beginDrag(const QPoint&, const QPoint& direction)
{
    KWViewController* top = stack.last();
    if (direction.x() <= 0 || stack.size() < 2 || slide.upper || !isBackGestureEnabled || !top->isBackGestureEnabled ||
        top->backButton->isHidden())
        return false;
    // The stack stays as it is until the drag ends, since the screen may yet slide back.
    change([this, top] {
        beginSlide(viewControllerBelow(top), top, false);
        isSwiping = true;
    });
    return true;
}

void KWNavigationController::dragMoved(const QPoint& translation)
{
    if (!isSwiping)
        return;
    slide.cover = std::clamp(1 - qreal(translation.x()) / width(), 0.0, 1.0);
    placeScreens();
}

void KWNavigationController::dragEnded(const QPointF& velocity)
{
    if (!std::exchange(isSwiping, false))
        return;
    // Above 400 the direction of the fling decides. Below that the position does: a drag of 250
    // over a width of 400 leaves a cover of 0.375, which pops.
    const bool pops = std::abs(velocity.x()) > poppingSpeed ? velocity.x() > 0 : slide.cover < 0.5;
    if (pops)
        stack.removeLast();
    runSlide(!pops, true);
    if (pops)
        emit topViewControllerChanged();
}
