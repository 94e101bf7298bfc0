#include "account/view/KWMineRegisterValidatorHelpViewController.h"

#include "app/KWEnvManager.h"

KWMineRegisterValidatorHelpViewController::KWMineRegisterValidatorHelpViewController()
    : KWViewController("收不到验证码")
    , webView(new KWWebView)
{
    KW_NAME_VIEWS(webView);
    titleLabel->setTextColor(theme::body);
    fill(contentView, webView);
}

void KWMineRegisterValidatorHelpViewController::viewDidLoad()
{
    webView->loadRequest(KWEnvManager::sharedInstance().feBaseURL + "/#/withoutIC");
}
