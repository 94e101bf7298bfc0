#include "ui/PhoneWindow.h"

#include "platform/LaunchHold.h"
#include "ui/Ancestors.h"
#include "ui/Button.h"
#include "ui/DragRouter.h"
#include "ui/FittingApplication.h"
#include "ui/Gestures.h"
#include "ui/KWToast.h"
#include "ui/Pager.h"
#include "ui/ScrollView.h"
#include "ui/Theme.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>

using namespace std::chrono_literals;

namespace {

QList<PhoneWindow*> windows;

/// A window that the desktop does not let draw, say one that starts minimised, holds the work no longer than this.
constexpr auto firstFrameLimit = 2s;

bool offerBack(QWidget* view)
{
    const QWidgetList children = view->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    if (std::any_of(children.rbegin(), children.rend(),
                    [](QWidget* child) { return child->isVisible() && offerBack(child); }))
        return true;
    auto* handler = dynamic_cast<BackHandler*>(view);
    return handler && handler->handleBack();
}

/// Whether every pager around the view rests on the page that holds it.
bool onShownPages(const QWidget* view)
{
    for (const Pager* pager = enclosing<Pager>(view); pager; pager = enclosing<Pager>(pager)) {
        if (!pager->showsOnCurrentPage(view))
            return false;
    }
    return true;
}

/// What Tab visits, in reading order: on a pager's other pages nothing, as they are turned to by their own keys.
QWidgetList tabStops(QWidget* layer)
{
    QWidgetList stops = layer->findChildren<QWidget*>();
    stops.removeIf([](QWidget* view) {
        return !view->isVisible() || !view->isEnabled() || !(view->focusPolicy() & Qt::TabFocus) ||
               view->focusProxy() || KWToast::covers(view) || !onShownPages(view);
    });
    std::ranges::stable_sort(stops, {}, [layer](const QWidget* view) {
        const QPoint centre = view->mapTo(layer, view->rect().center());
        return std::pair(centre.y(), centre.x());
    });
    return stops;
}

} // namespace

PhoneWindow::PhoneWindow()
{
    windows << this;
    // The phone's size, but on a screen too low for it even at scale 1: then lists show fewer rows.
    const int room = screen()->availableGeometry().height() - FittingApplication::titleBarAllowance;
    setFixedSize(theme::screenWidth, std::min(theme::screenHeight, room));
    setFont(theme::font(15));
    QPalette colors = palette();
    colors.setColor(QPalette::Window, theme::background);
    setPalette(colors);
    // A click beside a text field ends its editing.
    setFocusPolicy(Qt::ClickFocus);
    setFocus();
    new DragRouter(this);
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (now == this && old && isAncestorOf(old))
            focusLeft = old;
        else if (now && isAncestorOf(now))
            focusLeft = nullptr;
    });
}

PhoneWindow::~PhoneWindow()
{
    qApp->removeEventFilter(this);
    // A window that goes before its first frame takes the launch's work with it: nothing is sent while quitting.
    if (std::exchange(holdsWork, false))
        launchHold::drop();
    // Screens are told that they disappear while they can still reach the window.
    hide();
    windows.removeOne(this);
}

PhoneWindow* PhoneWindow::keyWindow()
{
    return windows.isEmpty() ? nullptr : windows.last();
}

void PhoneWindow::present(QWidget* view, Layer layer)
{
    std::erase_if(presented, [view](const Presented& entry) { return !entry.view || entry.view == view; });
    presented.insert(std::ranges::upper_bound(presented, layer, {}, &Presented::layer), {view, layer});
    view->setParent(this);
    view->setGeometry(rect());
    for (const Presented& entry : presented)
        entry.view->raise();
    if (layer != Layer::Toast)
        endEditing();
    view->show();
}

QWidget* PhoneWindow::frontView() const
{
    const auto front = std::find_if(presented.rbegin(), presented.rend(), [](const Presented& entry) {
        return entry.view && entry.view->isVisible() && !entry.view->testAttribute(Qt::WA_TransparentForMouseEvents);
    });
    return front == presented.rend() ? nullptr : front->view.data();
}

void PhoneWindow::endEditing()
{
    setFocus();
}

QWidget* PhoneWindow::focusToRestore() const
{
    return focusWidget() == this ? focusLeft.data() : focusWidget();
}

void PhoneWindow::holdWorkUntilFirstFrame()
{
    holdsWork = true;
    isReleaseDue = false;
    launchHold::begin();
}

void PhoneWindow::releaseHeldWork()
{
    if (std::exchange(holdsWork, false))
        launchHold::release();
}

bool PhoneWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The frame is on the screen once the paint that it began with has been handled and flushed. The work waits one
    // turn more, so that whatever else waits for that frame comes first.
    if (holdsWork && !isReleaseDue && event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        isReleaseDue = true;
        QMetaObject::invokeMethod(
            this, [this] { QMetaObject::invokeMethod(this, &PhoneWindow::releaseHeldWork, Qt::QueuedConnection); },
            Qt::QueuedConnection);
    }
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        tabIsDown = event->type() == QEvent::KeyPress && (key == Qt::Key_Tab || key == Qt::Key_Backtab);
    }
    return false;
}

void PhoneWindow::showEvent(QShowEvent* event)
{
    if (holdsWork)
        QTimer::singleShot(firstFrameLimit, this, &PhoneWindow::releaseHeldWork);
    QWidget::showEvent(event);
}

void PhoneWindow::hideEvent(QHideEvent* event)
{
    releaseHeldWork();
    QWidget::hideEvent(event);
}

bool PhoneWindow::enterFrom(QWidget* field)
{
    QWidget* front = frontView();
    if (!front || !front->isAncestorOf(field))
        return false;
    const QWidgetList stops = tabStops(front);
    const auto later = std::find_if(stops.begin() + stops.indexOf(field) + 1, stops.end(),
                                    [](QWidget* stop) { return qobject_cast<QLineEdit*>(stop) != nullptr; });
    if (stops.contains(field) && later != stops.end()) {
        (*later)->setFocus(Qt::TabFocusReason);
        ScrollView::reveal(*later);
        return true;
    }
    return Button::pressByKey(front, Qt::Key_Return);
}

void PhoneWindow::keyPressEvent(QKeyEvent* event)
{
    QWidget* front = frontView();
    const bool plain = !(event->modifiers() & ~Qt::KeypadModifier);
    if (event->key() == Qt::Key_Escape && front)
        offerBack(front);
    else if (!front || !(ScrollView::scrollByKey(front, event) || (plain && Button::pressByKey(front, event->key()))))
        QWidget::keyPressEvent(event);
}

bool PhoneWindow::focusNextPrevChild(bool next)
{
    // Qt also asks when the focused widget is hidden or disabled; then no other control should light up.
    const QWidgetList stops = std::exchange(tabIsDown, false) && frontView() ? tabStops(frontView()) : QWidgetList();
    if (stops.isEmpty()) {
        endEditing();
        return true;
    }
    const qsizetype current = stops.indexOf(focusWidget());
    QWidget* stop = stops[next ? (current + 1) % stops.size() : (current > 0 ? current : stops.size()) - 1];
    stop->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    ScrollView::reveal(stop);
    return true;
}
