#pragma once

#include "ui/KWViewController.h"
#include "ui/web/KWWebView.h"

/// Shows the page behind the home banner, under the page's own title. It has no bridge.
class KWBannerViewController : public KWViewController {
    Q_OBJECT

public:
    /// The address is loaded as it stands.
    explicit KWBannerViewController(const QString& url);

    const QString urlStr;
    KWWebView* const webView;

protected:
    void viewDidLoad() override;
};
