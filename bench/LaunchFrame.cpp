// quillmark-launch is the application, built from its own main(), with this file added: as soon as the application
// object is made, it waits for the first frame that shows the home page's latest score, or the launch advertisement
// over a home page that holds it, reports it and quits. So it loads and runs at launch what the application does, and
// nothing that the other measurements need.

#include "FirstFrame.h"

#include "score/view/KWStudentStatusView.h"

#include <QCoreApplication>

namespace {

/// Whether the widget is the score label of the home page's status view once it shows a score.
bool isHomeScore(const QWidget* widget)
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

/// Whether the widget's paint ends a launch: the home page's score label, or the launch advertisement that covers it,
/// once the home page beneath it holds the child's latest score.
bool endsTheLaunch(QWidget* widget)
{
    if (isHomeScore(widget))
        return true;
    if (widget->objectName() != "advertisementView")
        return false;
    const QList<QWidget*> labels = widget->window()->findChildren<QWidget*>("scoreLabel");
    return std::any_of(labels.begin(), labels.end(), [](const QWidget* label) { return isHomeScore(label); });
}

void reportTheHomeFrame()
{
    (new FirstFrame(endsTheLaunch))->setParent(qApp);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(reportTheHomeFrame)
