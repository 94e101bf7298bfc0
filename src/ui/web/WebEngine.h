#pragma once

#include <QJsonValue>
#include <QUrl>
#include <QtPlugin>

#include <functional>

class QWidget;

/// One page of the web engine. It is a widget and belongs to that widget's parent.
class WebPage {
public:
    virtual QWidget* widget() = 0;
    virtual void loadAddress(const QUrl& url) = 0;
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
        std::function<void()> started;
        std::function<void(int percent)> progressed;
        std::function<void(bool succeeded)> finished;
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

Q_DECLARE_INTERFACE(WebEngine, "example.quillmark.WebEngine/1")
