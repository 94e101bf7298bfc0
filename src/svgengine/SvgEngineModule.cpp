#include "svgengine/SvgEngineModule.h"

#include <QSvgRenderer>

#include <map>

namespace {

QSvgRenderer& drawingOf(const QString& filePath)
{
    // Never destroyed: drawings hold fonts, which must not outlive the application object.
    static auto* drawings = new std::map<QString, QSvgRenderer>;
    return drawings->try_emplace(filePath, filePath).first->second;
}

} // namespace

QSize SvgEngineModule::defaultSize(const QString& filePath)
{
    return drawingOf(filePath).defaultSize();
}

void SvgEngineModule::render(const QString& filePath, QPainter& painter)
{
    drawingOf(filePath).render(&painter);
}
