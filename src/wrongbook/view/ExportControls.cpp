#include "wrongbook/view/ExportControls.h"

#include "app/AuthorizationCenter.h"
#include "ui/KWToast.h"

#include <QDesktopServices>

namespace exportControls {

View* bottomBar(Button* button)
{
    button->setCornerRadius(3);
    button->setFixedHeight(40);
    View* bottomView = box(padded(button, {14, 14, 14, 14}), theme::white);
    KW_NAME_VIEWS(bottomView);
    bottomView->setTopLineWithColor(theme::border);
    return bottomView;
}

void openInOtherApplication(const QString& filePath)
{
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(filePath)))
        KWToast::showError("目前无应用可打开");
}

QString childName()
{
    const KWAccount* account = AuthorizationCenter::defaultCenter().account();
    return account ? account->bindingStudentName : QString();
}

} // namespace exportControls
