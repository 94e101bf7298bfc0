/*
 * Joins the preview of a PDF file to a bottom bar whose button hands that file to another
 * application.
 */
#include "wrongbook/view/KWExportFinishViewController.h"

#include "wrongbook/view/ExportControls.h"

namespace {

View* openInBar(const QString& filePath)
{
    Button* button = filledButton("用其他程序打开", 14, theme::primary, theme::primaryPressed);
    // The button also serves as the widget from which a copy is offered when no application opens
    // the file.
    onTap(button, [filePath, button] { exportControls::openInOtherApplication(filePath, button); });
    return exportControls::bottomBar(button);
}

} // namespace

KWExportFinishViewController::KWExportFinishViewController(const QString& filePath)
    : PdfPreviewViewController(filePath, openInBar(filePath))
{
}
