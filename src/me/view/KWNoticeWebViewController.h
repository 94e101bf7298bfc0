#pragma once

#include "ui/KWViewController.h"
#include "ui/web/KWWebView.h"

/// Shows a notice's page. It has no bridge.
class KWNoticeWebViewController : public KWViewController {
    Q_OBJECT

public:
    /// An address without "http://" or "https://" gets "http://".
    explicit KWNoticeWebViewController(const QString& address);

    const QString url;
    KWWebView* const webView;

private:
    void viewDidLoad() override;
};
