/*
 * Shows two buttons, one for each environment, and the server address in force. A tap goes through
 * choose, which records the choice and sets up the environment and the network again. showChoice
 * then draws the buttons and the address from the stored state, not from the tap, and also gives
 * the view its first look.
 */
#include "account/view/KWAnonymousView.h"

#include "app/AuthorizationCenter.h"
#include "app/KWEnvManager.h"
#include "net/KWNetworkUtil.h"

namespace {

Button* choiceButton(const QString& title)
{
    Button* button = textButton(title, theme::detail, 12);
    button->setTitleColor(theme::white, Button::Selected);
    button->setBackgroundColor(theme::background);
    button->setBackgroundColor(theme::primary, Button::Selected);
    button->setCornerRadius(13);
    button->setFixedSize(80, 26);
    return button;
}

} // namespace

KWAnonymousView::KWAnonymousView()
    : productionButton(choiceButton("正式环境"))
    , developmentButton(choiceButton("测试环境"))
    , addressLabel(label(theme::hint, 11))
{
    KW_NAME_VIEWS(productionButton, developmentButton, addressLabel);
    column(this, {.spacing = 8, .align = Align::Center},
           {row({.spacing = 10}, {productionButton, developmentButton}), addressLabel});
    onTap(productionButton, [this] { choose(false); });
    onTap(developmentButton, [this] { choose(true); });
    showChoice();
}

void KWAnonymousView::choose(bool development)
{
    // The flag comes first, so that the two set-up calls run with the new choice in place;
    // showChoice comes last because it reads the flag and baseURL back.
    AuthorizationCenter::defaultCenter().setIsDevelopment(development);
    KWEnvManager::sharedInstance().setEnvironmentParams();
    KWNetworkUtil::configNetWorkAdapater();
    showChoice();
}

void KWAnonymousView::showChoice()
{
    const bool development = AuthorizationCenter::defaultCenter().isDevelopment();
    productionButton->setSelected(!development);
    developmentButton->setSelected(development);
    addressLabel->setText(KWEnvManager::sharedInstance().baseURL);
}
