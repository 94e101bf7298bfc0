/*
 * Puts the pages above the optional bar and gives them the height that it leaves; a long file name
 * shrinks to fit.
 */
#include "wrongbook/view/PdfPreviewViewController.h"

#include "wrongbook/view/PdfPagesView.h"

#include <QFileInfo>

PdfPreviewViewController::PdfPreviewViewController(const QString& filePath, QWidget* bottomBar)
    : KWViewController(QFileInfo(filePath).fileName())
{
    titleLabel->setAdjustsFontSizeToFitWidth(true);
    column(contentView, {flex(new PdfPagesView(filePath)), bottomBar});
}
