#pragma once

#include "wrongbook/view/PdfPreviewViewController.h"

/// Shows the file that has just been exported, and offers to hand it to another application.
class KWExportFinishViewController : public PdfPreviewViewController {
    Q_OBJECT

public:
    explicit KWExportFinishViewController(const QString& filePath);
};
