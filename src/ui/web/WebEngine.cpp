#include "ui/web/WebEngine.h"

#include "platform/Modules.h"

#include <unistd.h>

namespace {

void prepareEnvironment()
{
    // The engine refuses to run as root with its sandbox on.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // Drawn in software, a page is a widget like any other: it slides and lies under alerts, and the first one does
    // not make Qt recreate the window.
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu " + qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"));
}

WebEngine* loadModule()
{
    prepareEnvironment();
    return modules::load<WebEngine>("quillmark-web", "Web pages cannot be shown:");
}

} // namespace

WebEngine* WebEngine::instance()
{
    static WebEngine* const engine = loadModule();
    return engine;
}
