// quillmark-launch is the application, built from its own main(), with this file added: as soon as the application
// object is made, it waits for the first frame of the home page, reports it and quits. So it loads and runs at launch
// what the application does, and nothing that the other measurements need.

#include "FirstFrame.h"

#include "score/view/KWStudentStatusView.h"

#include <QCoreApplication>

namespace {

/// Whether the widget is the score label of the home page's status view once it shows a score, the widget whose first
/// paint ends a launch.
bool isHomeScore(QWidget* widget)
{
    const QString text = widget->property("text").toString();
    if (widget->objectName() != "scoreLabel" || text.isEmpty() || !text.front().isDigit())
        return false;
    for (QWidget* ancestor = widget->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (qobject_cast<KWStudentStatusView*>(ancestor))
            return true;
    }
    return false;
}

void reportTheHomeFrame()
{
    (new FirstFrame(isHomeScore))->setParent(qApp);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(reportTheHomeFrame)
