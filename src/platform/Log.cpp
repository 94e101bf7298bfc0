#include "platform/Log.h"

#include <QtGlobal>

void logging::installConsoleLogger()
{
    qSetMessagePattern("%{time hh:mm:ss.zzz} [%{type}] %{if-category}%{category}: %{endif}%{message}");
}
