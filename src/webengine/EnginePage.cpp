#include "webengine/EnginePage.h"

#include "webengine/PageBridge.h"

#include <QFile>
#include <QKeyEvent>
#include <QWebChannel>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>

namespace {

QString readScript(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

/// Keeps a page's scripts, pictures and frames off local addresses.
class LocalRequestBlocker : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    void interceptRequest(QWebEngineUrlRequestInfo& request) override
    {
        if (WebEngine::isLocal(request.requestUrl()))
            request.block(true);
    }
};

/// A page that goes anywhere but to local addresses. The default profile is off the record and has its own cookies.
class RemoteOnlyPage : public QWebEnginePage {
public:
    explicit RemoteOnlyPage(QObject* parent)
        : QWebEnginePage(QWebEngineProfile::defaultProfile(), parent)
    {
        setUrlRequestInterceptor(new LocalRequestBlocker(this));
        for (const auto attribute : {QWebEngineSettings::LocalContentCanAccessFileUrls,
                                     QWebEngineSettings::ErrorPageEnabled, QWebEngineSettings::ShowScrollBars})
            settings()->setAttribute(attribute, false);
        connect(this, &QWebEnginePage::newWindowRequested, this, [this](QWebEngineNewWindowRequest& request) {
            if (request.isUserInitiated())
                load(request.requestedUrl());
        });
    }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override { return !WebEngine::isLocal(url); }
};

} // namespace

EnginePage::EnginePage(QWidget* parent, const WebEngine::LoadEvents& events)
    : QWebEngineView(parent)
{
    setPage(new RemoteOnlyPage(this));
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    inject(readScript(":/webengine/dragToScroll.js"), QWebEngineScript::ApplicationWorld);

    connect(this, &QWebEngineView::loadStarted, parent, events.started);
    connect(this, &QWebEngineView::loadProgress, parent, events.progressed);
    connect(this, &QWebEngineView::loadFinished, parent, events.finished);
}

void EnginePage::openBridge(std::function<void(const QJsonValue&)> receiver)
{
    auto* channel = new QWebChannel(page());
    channel->registerObject("bridge", new PageBridge(std::move(receiver), channel));
    page()->setWebChannel(channel);
    inject(readScript(":/qtwebchannel/qwebchannel.js") + readScript(":/webengine/bridge.js"),
           QWebEngineScript::MainWorld);
}

void EnginePage::evaluate(const QString& script, std::function<void(const QVariant&)> completion)
{
    page()->runJavaScript(script, std::move(completion));
}

void EnginePage::childEvent(QChildEvent* event)
{
    // Keys go to a child widget, which the engine may replace with each page.
    if (event->added() && event->child()->isWidgetType())
        event->child()->installEventFilter(this);
    QWebEngineView::childEvent(event);
}

bool EnginePage::eventFilter(QObject* watched, QEvent* event)
{
    // Esc is the application's back button; ignored here, it travels up to the window.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        event->ignore();
        return true;
    }
    return QWebEngineView::eventFilter(watched, event);
}

void EnginePage::inject(const QString& source, quint32 world)
{
    QWebEngineScript script;
    script.setSourceCode("(function () {" + source + "\n})();");
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(world);
    page()->scripts().insert(script);
}
