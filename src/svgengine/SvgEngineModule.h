/*
 * Offers SVG drawing as a Qt plugin, with both calls finding their drawing by the file's path.
 */
#pragma once

#include "ui/SvgEngine.h"

#include <QObject>

/// The module's entry point.
class SvgEngineModule : public QObject, public SvgEngine {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "example.quillmark.SvgEngine/1")
    Q_INTERFACES(SvgEngine)

public:
    QSize defaultSize(const QString& filePath) override;
    void render(const QString& filePath, QPainter& painter) override;
};
