#pragma once

#include "ui/KWViewController.h"

/// Shows a PDF file under its name.
class PdfPreviewViewController : public KWViewController {
    Q_OBJECT

public:
    /// The bar, if any, lies under the pages.
    explicit PdfPreviewViewController(const QString& filePath, QWidget* bottomBar = nullptr);
};
