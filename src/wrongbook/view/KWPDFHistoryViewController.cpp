/*
 * Lists the current child's exported files, opens or forwards one from its cell, and deletes one
 * or all of them. loadData reads the folder into `files`, and showFiles builds the rows from that
 * list. A deletion removes the file from the disk first and only then brings list and rows up to
 * date.
 */
#include "wrongbook/view/KWPDFHistoryViewController.h"

#include "platform/Paths.h"
#include "ui/KWTableView.h"
#include "wrongbook/model/ExportFiles.h"
#include "wrongbook/view/ExportControls.h"
#include "wrongbook/view/KWPDFTableViewCell.h"
#include "wrongbook/view/PdfPreviewViewController.h"

KWPDFHistoryViewController::KWPDFHistoryViewController()
    : KWViewController("已导出")
    , tableView(new KWTableView(KWTableView::Style::Grouped))
{
    constexpr QColor buttonColor(123, 99, 92);
    KW_NAME_VIEWS(tableView);
    rightBarButton()->setTitle("清空");
    rightBarButton()->setTitleColor(buttonColor);
    rightBarButton()->setTitleColor(theme::withAlpha(buttonColor, 0.8), Button::Highlighted);
    tableView->setRowHeight(KWPDFTableViewCell::rowHeight);
    fill(contentView, tableView);
}

void KWPDFHistoryViewController::loadData()
{
    files = exportFiles::listFor(exportControls::childName());
    showFiles();
}

void KWPDFHistoryViewController::showFiles()
{
    TableSection section = rowsOf(files, [this](const QFileInfo& file) {
        auto* cell = new KWPDFTableViewCell(file);
        onTap(cell->openButton, [this, file] { push(new PdfPreviewViewController(file.filePath())); });
        onTap(cell->forwardButton, [this, file] { exportControls::forward(file.filePath(), this); });
        return cell;
    });
    section.didDelete = [this](int row) { deleteFile(row); };
    tableView->setSections({section});
}

// The row is an index into `files`, so the rows are built again after each removal. A file that
// cannot be removed keeps its row.
void KWPDFHistoryViewController::deleteFile(int row)
{
    if (!paths::remove(files[row].filePath()))
        return;
    files.removeAt(row);
    showFiles();
}

void KWPDFHistoryViewController::rightBarButtonPressed()
{
    for (const QFileInfo& file : std::as_const(files))
        paths::remove(file.filePath());
    // Reads the folder again instead of emptying the list, so a file that could not be removed
    // still shows.
    loadData();
}
