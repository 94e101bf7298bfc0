#pragma once

#include <QMap>
#include <QStringList>

/// The 34 province-level regions.
namespace KWRegionIndex {

/// From name to code.
QMap<QString, QString> getAllRegionIndexs();
/// The names, in the order of the national division codes.
QStringList getAllRegionArray();

} // namespace KWRegionIndex
