#pragma once

#include "ui/KWViewController.h"
#include "ui/web/KWWebView.h"

/// The web site's page about SMS codes that do not arrive.
class KWMineRegisterValidatorHelpViewController : public KWViewController {
    Q_OBJECT
public:
    KWMineRegisterValidatorHelpViewController();

    KWWebView* const webView;

private:
    void viewDidLoad() override;
};
