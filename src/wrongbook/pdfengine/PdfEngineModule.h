/*
 * Declares the Qt plugin through which the program opens PDF documents by way of the PdfEngine
 * interface.
 */
#pragma once

#include "wrongbook/view/PdfEngine.h"

/// The module's entry point.
class PdfEngineModule : public QObject, public PdfEngine {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "example.quillmark.PdfEngine/1")
    Q_INTERFACES(PdfEngine)

public:
    std::unique_ptr<PdfDocument> open(const QString& filePath) override;
};
