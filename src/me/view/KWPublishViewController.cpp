/*
 * Lays out the composer and titles the bar button "发送"; the press hands this controller to the
 * creator's action, which can read `publishView` from it.
 */
#include "me/view/KWPublishViewController.h"

KWPublishViewController::KWPublishViewController(Action completAction, int maxImageNumber)
    : publishView(new KWPublishView)
    , completAction(std::move(completAction))
{
    KW_NAME_VIEWS(publishView);
    publishView->setTargetVc(this);
    if (maxImageNumber > 0)
        publishView->setMaxPhotosNumber(maxImageNumber);
    publishView->setBorderWithColor(theme::separator, 0.5, Side::Bottom);
    rightBarButton()->setTitle("发送");
    column(contentView, {publishView});
}
