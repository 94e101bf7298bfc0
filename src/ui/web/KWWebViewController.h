#pragma once

#include "ui/KWViewController.h"
#include "ui/web/KWWebView.h"

/// Shows a web page. One of the service's own web pages (`KWEnvManager::feBaseURL`) may ask through the bridge for
/// one of the application's screens.
class KWWebViewController : public KWViewController {
    Q_OBJECT

public:
    /// An address without "http://" or "https://" gets "http://". Without `navTitle` the page's own title shows.
    explicit KWWebViewController(const QString& url, const QString& navTitle = {});

    void setNavTitle(const QString& title);
    void handleAction(const QString& action);

    const QString urlStr;
    KWWebView* const webView;

protected:
    void viewDidLoad() override;

private:
    void openXArchive();

    QString navTitle;
};
