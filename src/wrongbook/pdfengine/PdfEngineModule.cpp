/*
 * Opens a PDF file with Qt's PDF module and hands it out behind the PdfDocument interface.
 */
#include "wrongbook/pdfengine/PdfEngineModule.h"

#include <QPdfDocument>

namespace {

class EngineDocument : public PdfDocument {
public:
    explicit EngineDocument(const QString& filePath) { document.load(filePath); }

    // Sizes are in points, 72 to the inch, in page order. A document that did not load counts 0
    // pages, so the list is then empty.
    QList<QSizeF> pageSizes() const override
    {
        QList<QSizeF> sizes;
        for (int page = 0; page < document.pageCount(); ++page)
            sizes << document.pagePointSize(page);
        return sizes;
    }

    QImage render(int page, const QSize& pixels) override { return document.render(page, pixels); }

private:
    QPdfDocument document{nullptr};
};

} // namespace

std::unique_ptr<PdfDocument> PdfEngineModule::open(const QString& filePath)
{
    return std::make_unique<EngineDocument>(filePath);
}
