/*
 * Keeps a count of running loads and the last failure on the view they belong to, and answers for
 * any view by walking up its parents. The functions that change this state announce it when
 * loading starts, stops or fails, so that the views below can look again. A progress overlay
 * counts as loading too, but KWToast is asked for that.
 */
#include "ui/Loading.h"

#include "ui/KWToast.h"

#include <QCoreApplication>
#include <QWidget>

namespace {

constexpr auto runningLoads = "runningLoads";

/// The failure of the load of the view it is a child of.
class FailedLoad : public QObject {
public:
    // As a child of the view, the record is deleted along with it.
    FailedLoad(QWidget* view, loading::Failure failure)
        : QObject(view)
        , failure(std::move(failure))
    {
        setObjectName(name);
    }

    static constexpr auto name = "failedLoad";

    const loading::Failure failure;
};

FailedLoad* failedLoadOf(const QWidget* view)
{
    // Only direct children are searched, because a failure further down must not count for this
    // view.
    return dynamic_cast<FailedLoad*>(view->findChild<QObject*>(FailedLoad::name, Qt::FindDirectChildrenOnly));
}

int runningLoadsOf(const QWidget* view)
{
    return view->property(runningLoads).toInt();
}

void setRunningLoads(QWidget* view, int count)
{
    const bool wasRunning = runningLoadsOf(view) > 0;
    // An invalid variant removes the property, so a surplus end leaves the count at 0 instead of
    // below it.
    view->setProperty(runningLoads, count > 0 ? QVariant(count) : QVariant());
    // Only the step between none and some is announced; going from 1 to 2 sends nothing.
    if (wasRunning != (count > 0))
        loading::announce(view);
}

} // namespace

namespace loading {

const QEvent::Type changed = QEvent::Type(QEvent::registerEventType());

bool awaitsData(const QWidget* view)
{
    for (const QWidget* above = view; above; above = above->parentWidget()) {
        if (runningLoadsOf(above) > 0 || failedLoadOf(above))
            return true;
    }
    return KWToast::covers(view);
}

const Failure* failureOf(const QWidget* view)
{
    if (KWToast::covers(view))
        return nullptr;
    const Failure* found = nullptr;
    for (const QWidget* above = view; above; above = above->parentWidget()) {
        if (runningLoadsOf(above) > 0)
            return nullptr;
        // The nearest failure wins, but the walk goes on to the top, since a load running further
        // up still hides it.
        if (const FailedLoad* failed = failedLoadOf(above); failed && !found)
            found = &failed->failure;
    }
    return found;
}

void fail(QWidget* view, const QString& reason, std::function<void()> retry)
{
    delete failedLoadOf(view);
    new FailedLoad(view, {reason, std::move(retry)});
    // For a load counted by begin, fail takes the place of end. One that ran under an overlay was
    // not counted, hence the check.
    if (runningLoadsOf(view) > 0)
        setRunningLoads(view, runningLoadsOf(view) - 1);
    announce(view);
}

void clearFailure(QWidget* view)
{
    if (FailedLoad* failed = failedLoadOf(view)) {
        delete failed;
        announce(view);
    }
}

void begin(QWidget* view)
{
    delete failedLoadOf(view);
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
    // sendEvent delivers before it returns, so one event on the stack serves all the views.
    QEvent change(changed);
    QWidgetList views = scope->findChildren<QWidget*>();
    views.prepend(scope);
    for (QWidget* view : std::as_const(views)) {
        if (view != except && !(except && except->isAncestorOf(view)))
            QCoreApplication::sendEvent(view, &change);
    }
}

} // namespace loading
