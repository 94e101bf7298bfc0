#pragma once

#include "ui/KWTableView.h"
#include "wrongbook/view/PdfEngine.h"

#include <QThreadPool>

/// The pages of a PDF file, one under the other and as wide as the screen. A worker draws those that are in view.
class PdfPagesView : public KWTableView {
    Q_OBJECT

public:
    explicit PdfPagesView(const QString& filePath);
    ~PdfPagesView() override;

private:
    KWTableViewCell* pageCell(int page, const QSize& size);

    std::unique_ptr<PdfDocument> document;
    QThreadPool worker;
};
