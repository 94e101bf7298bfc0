#include "webengine/EnginePage.h"

#include "webengine/PageBridge.h"

#include <QFile>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QWebChannel>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>

namespace {

Q_LOGGING_CATEGORY(pageLog, "quillmark.web", QtWarningMsg)

QString readScript(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

/// The text on one line: backslashes, control and format characters and line breaks of any kind become escapes.
QString oneLine(const QString& text)
{
    QString line;
    for (const QChar character : text) {
        const QChar::Category category = character.category();
        if (character == u'\\')
            line += u"\\\\";
        else if (category == QChar::Other_Control || category == QChar::Other_Format ||
                 category == QChar::Separator_Line || category == QChar::Separator_Paragraph)
            line += QStringLiteral("\\u%1").arg(character.unicode(), 4, 16, QChar(u'0'));
        else
            line += character;
    }
    return line;
}

QWebEngineScript scriptOf(const QString& source, quint32 world)
{
    QWebEngineScript script;
    script.setSourceCode("(function () {" + source + "\n})();");
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(world);
    return script;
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
    /// `leaving` is told where the page is about to go, before anything of it is asked for.
    RemoteOnlyPage(QObject* parent, std::function<void(const QUrl&)> leaving)
        : QWebEnginePage(QWebEngineProfile::defaultProfile(), parent)
        , leaving(std::move(leaving))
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
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override
    {
        if (WebEngine::isLocal(url))
            return false;
        if (isMainFrame)
            leaving(url);
        return true;
    }

    // A page's text goes to the log on one line, so that it never passes for a line of the application's own.
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int line,
                                  const QString& source) override
    {
        qCInfo(pageLog).noquote() << "Page console:" << oneLine(message) << "at" << oneLine(source) << line;
    }

private:
    std::function<void(const QUrl&)> leaving;
};

} // namespace

EnginePage::EnginePage(QWidget* parent, const WebEngine::LoadEvents& events)
    : QWebEngineView(parent)
{
    // The bridge goes only to a document of its origin that the view shows: a navigation that is under way, or that
    // ends without a page (a 204, a download), leaves the document that is shown without it.
    setPage(new RemoteOnlyPage(this, [this](const QUrl& url) {
        if (!WebEngine::isOfOrigin(url, bridgeOrigin))
            offerBridgeTo(url);
    }));
    connect(page(), &QWebEnginePage::urlChanged, this, [this](const QUrl& url) { offerBridgeTo(url); });
    connect(page(), &QWebEnginePage::loadFinished, this, [this] { offerBridgeTo(url()); });
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    page()->scripts().insert(scriptOf(readScript(":/webengine/dragToScroll.js"), QWebEngineScript::ApplicationWorld));

    connect(this, &QWebEngineView::loadStarted, parent, events.started);
    connect(this, &QWebEngineView::loadProgress, parent, events.progressed);
    connect(this, &QWebEngineView::loadFinished, parent, events.finished);
}

void EnginePage::openBridge(const QUrl& origin, std::function<void(const QJsonValue&)> receiver)
{
    // The page may have moved on between sending and this arrival, so its address is looked at again.
    auto checked = [this, receiver = std::move(receiver)](const QJsonValue& message) {
        if (WebEngine::isOfOrigin(url(), bridgeOrigin))
            receiver(message);
        else
            qCWarning(pageLog) << "Dropped a bridge message from" << url().toString(QUrl::RemoveUserInfo);
    };
    channel = new QWebChannel(page());
    channel->registerObject("bridge", new PageBridge(std::move(checked), channel));
    bridgeOrigin = origin;
    bridgeScript = scriptOf(readScript(":/qtwebchannel/qwebchannel.js") + readScript(":/webengine/bridge.js"),
                            QWebEngineScript::MainWorld);
    offerBridgeTo(url());
}

void EnginePage::offerBridgeTo(const QUrl& url)
{
    const bool isTrusted = channel && WebEngine::isOfOrigin(url, bridgeOrigin);
    if (std::exchange(isBridgeOffered, isTrusted) == isTrusted)
        return;
    page()->setWebChannel(isTrusted ? channel : nullptr);
    if (!isTrusted) {
        page()->scripts().remove(bridgeScript);
        return;
    }
    // Documents made from now on have it from their start; the one shown now was made before.
    page()->scripts().insert(bridgeScript);
    page()->runJavaScript(bridgeScript.sourceCode(), QWebEngineScript::MainWorld);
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
