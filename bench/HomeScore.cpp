/*
 * Recognises the label by its object name, a text that starts with a digit, and a
 * KWStudentStatusView among its ancestors, however deeply nested.
 */
#include "HomeScore.h"

#include "score/view/KWStudentStatusView.h"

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
