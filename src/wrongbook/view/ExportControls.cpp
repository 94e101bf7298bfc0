#include "wrongbook/view/ExportControls.h"

#include "app/AuthorizationCenter.h"
#include "platform/Background.h"
#include "platform/ExternalApps.h"
#include "platform/Paths.h"
#include "ui/FileDialogs.h"
#include "ui/KWToast.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace exportControls {
namespace {

/// The exports lie in the application's own folder, out of the parent's sight, so a file leaves as a copy.
void saveCopy(const QString& filePath, const QString& title, QWidget* from)
{
    const QString suggestion =
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + '/' + QFileInfo(filePath).fileName();
    // Told over the whole window, as the parent may have left the screen by the time the copy is written.
    const auto saved = [](bool succeeded) {
        if (succeeded)
            KWToast::showInfo("已保存");
        else
            KWToast::showError("保存失败");
    };
    const auto chosen = [filePath, saved](const QString& path) {
        if (path.isEmpty())
            return;
        inBackground(
            [filePath, path] {
                const QByteArray contents = paths::read(filePath);
                return !contents.isEmpty() && paths::writeAtomically(path, contents);
            },
            saved);
    };
    fileDialogs::askWhereToSave(from, title, suggestion, chosen);
}

} // namespace

View* bottomBar(Button* button)
{
    button->setCornerRadius(3);
    button->setFixedHeight(40);
    View* bottomView = box(padded(button, {14, 14, 14, 14}), theme::white);
    KW_NAME_VIEWS(bottomView);
    bottomView->setTopLineWithColor(theme::border);
    return bottomView;
}

void openInOtherApplication(const QString& filePath, QWidget* from)
{
    if (externalApps::openFile(filePath))
        return;
    KWToast::showError("目前无应用可打开");
    saveCopy(filePath, "目前无应用可打开，请选择保存副本的位置", from);
}

void forward(const QString& filePath, QWidget* from)
{
    saveCopy(filePath, "保存要转发的PDF", from);
}

QString childName()
{
    const KWAccount* account = AuthorizationCenter::defaultCenter().account();
    return account ? account->bindingStudentName : QString();
}

} // namespace exportControls
