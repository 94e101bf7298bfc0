/*
 * Stacks the logo above a version line on the primary colour; the text is chosen once, when the
 * view is built.
 */
#include "me/view/KWAboutHeaderView.h"

#include "app/AppConfig.h"
#include "app/AuthorizationCenter.h"
#include "platform/Format.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

namespace {

QString versionText()
{
    // Outside development, version 3.2 reads "当前版本：V3.2"; in development the text with the build
    // takes its place.
    return AuthorizationCenter::defaultCenter().isDevelopment() ? AppConfig::appVersionWithBuild()
                                                                : format::fill("当前版本：V%@", AppConfig::version());
}

} // namespace

KWAboutHeaderView::KWAboutHeaderView()
    : View(theme::primary)
{
    ImageView* logoImageView = imageView("aboutus_logo");
    Label* versionLabel = centeredLabel(theme::white, 14, versionText());
    KW_NAME_VIEWS(logoImageView, versionLabel);
    column(this, {.margins = {0, 44, 0, 0}, .spacing = 15}, {withSize(logoImageView, 115, 115), versionLabel});
}
