#pragma once

#include "View/Base/View.h"
#include "platform/Json.h"
#include "ui/Animation.h"

#include <functional>

class WebPage;

/// Shows web pages under a thin progress bar. It shows no local file, and its pages do not have the session cookie.
class KWWebView : public View {
    Q_OBJECT

public:
    KWWebView();
    ~KWWebView() override;

    /// Puts "http://" before an address that begins with neither that nor "https://".
    static QString withScheme(const QString& address);

    /// Loads the address as it stands. A load that fails shows no message.
    void loadRequest(const QString& address);
    /// Lets the pages of the origin (its scheme, host and port) send messages with `QuillmarkBridge.send(message)`,
    /// while one of them is shown. None is ever answered, and other pages' messages never reach the handler.
    void openBridge(const QUrl& origin, std::function<void(const Json& message)> handler);
    void evaluate(const QString& script, std::function<void(const QVariant& result)> completion);

signals:
    /// A page has been loaded; one without a title gives an empty text.
    void didFinishLoad(const QString& documentTitle);
    void didFailLoad();

private:
    void loadStarted();
    void showProgress(int percent);
    void loadFinished(bool succeeded);

    View* const progressView;
    Animation progressing;
    /// Null when the engine's module is missing.
    WebPage* page = nullptr;
};
