/*
 * Loads a notice's page into a web view that fills the screen, once the screen itself has loaded.
 */
#include "me/view/KWNoticeWebViewController.h"

KWNoticeWebViewController::KWNoticeWebViewController(const QString& address)
    : KWViewController("通知详情")
    , url(KWWebView::withScheme(address))
    , webView(new KWWebView)
{
    KW_NAME_VIEWS(webView);
    webView->setBackgroundColor(theme::background);
    fill(contentView, webView);
}

void KWNoticeWebViewController::viewDidLoad()
{
    webView->loadRequest(url);
}
