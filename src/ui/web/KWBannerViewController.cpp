/*
 * Fills the screen with a web view, loads the address in viewDidLoad and takes each finished
 * page's title.
 */
#include "ui/web/KWBannerViewController.h"

KWBannerViewController::KWBannerViewController(const QString& url)
    : urlStr(url)
    , webView(new KWWebView)
{
    KW_NAME_VIEWS(webView);
    fill(contentView, webView);
    connect(webView, &KWWebView::didFinishLoad, this, &KWViewController::setTitle);
}

void KWBannerViewController::viewDidLoad()
{
    webView->loadRequest(urlStr);
}
