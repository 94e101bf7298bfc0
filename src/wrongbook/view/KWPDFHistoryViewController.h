#pragma once

#include "ui/KWViewController.h"

#include <QFileInfo>

class KWTableView;

/// The files that were exported for the current child, newest first.
class KWPDFHistoryViewController : public KWViewController {
    Q_OBJECT

public:
    KWPDFHistoryViewController();

protected:
    void viewDidLoad() override { loadData(); }
    /// Deletes all listed files.
    void rightBarButtonPressed() override;

private:
    void loadData();
    void showFiles();
    void deleteFile(int row);

    KWTableView* const tableView;
    QFileInfoList files;
};
