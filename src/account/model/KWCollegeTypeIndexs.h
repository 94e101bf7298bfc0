#pragma once

#include <QMap>
#include <QStringList>

/// The 11 types of college.
namespace KWCollegeTypeIndexs {

/// From name to code.
QMap<QString, QString> getAllCollegeTypeIndexs();
/// The names, in the order of their codes.
QStringList getAllCollegeTypeArray();

} // namespace KWCollegeTypeIndexs
