#pragma once

#include <QEvent>
#include <QString>

#include <functional>

class QWidget;

/// Whether a view's data is still on its way. Nobody knows yet whether such a view has any, so none of them says that
/// it has none: charts, empty views and no-data texts stay blank there until the load has ended.
namespace loading {

/// Sent to a view whose load begins or ends, and to every view below it.
extern const QEvent::Type changed;

/// The view lies under a progress overlay, or below a view whose load runs without one or has failed: a failed load
/// leaves the data still to come.
bool awaitsData(const QWidget* view);

/// Why a load came to nothing, and how to try it again.
struct Failure {
    QString reason;
    std::function<void()> retry;
};

/// Ends a load that failed, with or without an overlay: until the view's next `begin` or `clearFailure`, the view and
/// every view below it have no data, and their empty views show the reason and the retry in place of their texts.
void fail(QWidget* view, const QString& reason, std::function<void()> retry);
void clearFailure(QWidget* view);
/// The failed load that holds for the view, its own or one above it, while no load of it runs; null otherwise.
const Failure* failureOf(const QWidget* view);

/// For a load that shows no overlay: the data of the view and of every view below it is on its way until as many
/// `end`s (or `fail`s) as `begin`s have come, or until its screen's replies are dropped. `begin` forgets a failure.
void begin(QWidget* view);
void end(QWidget* view);
/// Ends every load below the view.
void endAll(QWidget* scope);

/// Sends `changed` to `scope` and the views below it, leaving out `except` and the views below that.
void announce(QWidget* scope, const QWidget* except = nullptr);

} // namespace loading
