#pragma once

#include <QEvent>

class QWidget;

/// Whether a view's data is still on its way. Nobody knows yet whether such a view has any, so none of them says that
/// it has none: charts, empty views and no-data texts stay blank there until the load has ended.
namespace loading {

/// Sent to a view whose load begins or ends, and to every view below it.
extern const QEvent::Type changed;

/// The view lies under a progress overlay, or below a view whose load runs without one.
bool awaitsData(const QWidget* view);

/// For a load that shows no overlay: the data of the view and of every view below it is on its way until as many
/// `end`s as `begin`s have come, or until its screen's replies are dropped.
void begin(QWidget* view);
void end(QWidget* view);
/// Ends every load below the view.
void endAll(QWidget* scope);

/// Sends `changed` to `scope` and the views below it, leaving out `except` and the views below that.
void announce(QWidget* scope, const QWidget* except = nullptr);

} // namespace loading
