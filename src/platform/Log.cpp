#include "platform/Log.h"

#include <QLoggingCategory>

void logging::installConsoleLogger()
{
    qSetMessagePattern("%{time hh:mm:ss.zzz} [%{type}] %{if-category}%{category}: %{endif}%{message}");
    // Otherwise the web engine prints a page of its settings when it starts.
    QLoggingCategory::setFilterRules("qt.webenginecontext.info=false");
}
