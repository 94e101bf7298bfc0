#include "ui/Loading.h"

#include "ui/KWToast.h"

#include <QCoreApplication>
#include <QWidget>

namespace {

constexpr auto runningLoads = "runningLoads";

int runningLoadsOf(const QWidget* view)
{
    return view->property(runningLoads).toInt();
}

void setRunningLoads(QWidget* view, int count)
{
    const bool wasRunning = runningLoadsOf(view) > 0;
    view->setProperty(runningLoads, count > 0 ? QVariant(count) : QVariant());
    if (wasRunning != (count > 0))
        loading::announce(view);
}

} // namespace

namespace loading {

const QEvent::Type changed = QEvent::Type(QEvent::registerEventType());

bool awaitsData(const QWidget* view)
{
    for (const QWidget* above = view; above; above = above->parentWidget()) {
        if (runningLoadsOf(above) > 0)
            return true;
    }
    return KWToast::covers(view);
}

void begin(QWidget* view)
{
    setRunningLoads(view, runningLoadsOf(view) + 1);
}

void end(QWidget* view)
{
    setRunningLoads(view, runningLoadsOf(view) - 1);
}

void endAll(QWidget* scope)
{
    QWidgetList views = scope->findChildren<QWidget*>();
    views.prepend(scope);
    for (QWidget* view : std::as_const(views)) {
        if (runningLoadsOf(view) > 0)
            setRunningLoads(view, 0);
    }
}

void announce(QWidget* scope, const QWidget* except)
{
    QEvent change(changed);
    QWidgetList views = scope->findChildren<QWidget*>();
    views.prepend(scope);
    for (QWidget* view : std::as_const(views)) {
        if (view != except && !(except && except->isAncestorOf(view)))
            QCoreApplication::sendEvent(view, &change);
    }
}

} // namespace loading
