#pragma once

#include <QSize>
#include <QtPlugin>

class QPainter;

/// The interface of the module that holds Qt SVG. Artwork once drawn is kept as its pixels and a launch shows only such
/// artwork, so the module is loaded when a piece of artwork is first drawn.
class SvgEngine {
public:
    virtual ~SvgEngine() = default;

    /// The size that the file gives its drawing; empty when the file cannot be read.
    virtual QSize defaultSize(const QString& filePath) = 0;
    /// Draws the file over the whole of the painter's device.
    virtual void render(const QString& filePath, QPainter& painter) = 0;
};

Q_DECLARE_INTERFACE(SvgEngine, "example.quillmark.SvgEngine/1")
