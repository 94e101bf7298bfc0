#pragma once

#include <QJsonValue>
#include <QUrl>
#include <QtPlugin>

#include <functional>

class QWidget;

/// How a load of a page came to its end.
struct LoadResult {
    enum class Outcome {
        Shown,
        /// The load ended without a page, as a 204 or a download does, or was stopped; what was shown stays.
        NoPage,
        /// No connection: no network, no route, no such host, refused, reset.
        Unreachable,
        /// The site's certificate was not accepted.
        Insecure,
        /// The server answered with an error; `code` is its HTTP status where it gave one.
        ServerError,
        Failed,
    };
    Outcome outcome = Outcome::Shown;
    int code = 0;
    QUrl url;
};

/// One page of the web engine. It is a widget and belongs to that widget's parent.
class WebPage {
public:
    virtual QWidget* widget() = 0;
    virtual void loadAddress(const QUrl& url) = 0;
    /// Gives up the load under way, which then ends without a page.
    virtual void stop() = 0;
    /// Gives `window.QuillmarkBridge.send(message)` to the pages of the origin, for as long as the page shown is one of
    /// them. Every message is checked against the page's address when it arrives; others are dropped and logged.
    virtual void openBridge(const QUrl& origin, std::function<void(const QJsonValue& message)> receiver) = 0;
    virtual void evaluate(const QString& script, std::function<void(const QVariant& result)> completion) = 0;

protected:
    ~WebPage() = default;
};

/// The interface of the module that holds Qt WebEngine. Linking the engine into the application would about double
/// its start-up time and memory, so the module is loaded when the first page opens.
class WebEngine {
public:
    struct LoadEvents {
        /// A load of the address has begun.
        std::function<void(const QUrl& url)> started;
        std::function<void(int percent)> progressed;
        std::function<void(const LoadResult& result)> finished;
    };

    virtual ~WebEngine() = default;
    virtual WebPage* createPage(QWidget* parent, const LoadEvents& events) = 0;

    /// Loads the module on the first call. Null when it cannot be loaded.
    static WebEngine* instance();

    /// Whether the address names a file of this machine or of the application, which no page may show.
    static bool isLocal(const QUrl& url)
    {
        if (url.scheme() == "view-source")
            return isLocal(QUrl(url.path()));
        return url.scheme() == "file" || url.scheme() == "qrc";
    }

    /// Whether the address is a web address of the origin's scheme, host and port.
    static bool isOfOrigin(const QUrl& url, const QUrl& origin)
    {
        const auto port = [](const QUrl& address) { return address.port(address.scheme() == "https" ? 443 : 80); };
        const bool isWeb = url.scheme() == "http" || url.scheme() == "https";
        return isWeb && !url.host().isEmpty() && url.scheme() == origin.scheme() && url.host() == origin.host() &&
               port(url) == port(origin);
    }
};

Q_DECLARE_INTERFACE(WebEngine, "example.quillmark.WebEngine/2")
