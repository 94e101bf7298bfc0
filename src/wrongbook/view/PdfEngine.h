#pragma once

#include <QImage>
#include <QtPlugin>

#include <memory>

/// An open PDF file. One thread at a time may use it.
class PdfDocument {
public:
    virtual ~PdfDocument() = default;

    /// In points; none when the file cannot be read.
    virtual QList<QSizeF> pageSizes() const = 0;
    /// Transparent where nothing is drawn.
    virtual QImage render(int page, const QSize& pixels) = 0;
};

/// The interface of the module that holds Qt PDF. Few runs show a preview, so the module is loaded for the first one
/// instead of adding to every start-up.
class PdfEngine {
public:
    virtual ~PdfEngine() = default;

    virtual std::unique_ptr<PdfDocument> open(const QString& filePath) = 0;
};

Q_DECLARE_INTERFACE(PdfEngine, "example.quillmark.PdfEngine/1")
