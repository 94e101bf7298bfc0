#pragma once

#include <QWidget>

/// The nearest view of that class around the given one; null when there is none.
template<class T>
T* enclosing(const QWidget* view)
{
    for (QWidget* outer = view->parentWidget(); outer; outer = outer->parentWidget()) {
        if (auto* found = qobject_cast<T*>(outer))
            return found;
    }
    return nullptr;
}
