// quillmark-launch is the application, built from its own main(), with this file added: as soon as the application
// object is made, it waits for the first frame of the home page, reports it and quits. So it loads and runs at launch
// what the application does, and nothing that the other measurements need.

#include "FirstFrame.h"
#include "HomeScore.h"

#include <QCoreApplication>

namespace {

void reportTheHomeFrame()
{
    (new FirstFrame(isHomeScore))->setParent(qApp);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(reportTheHomeFrame)
