#pragma once

#include "demo/practice/Run.h"

#include <QJsonArray>
#include <QJsonObject>

/// A run as the service sends it. `site` is the service's address, under which the pictures lie.
namespace demo::runJson {

/// The run's entry in its list.
QJsonObject entry(const Run& run, const QString& site);
QJsonArray questions(const Run& run, const QString& site);
/// With `withObjs`, also the problems' answers and teaching texts.
QJsonArray analyses(const Run& run, const QString& site, bool withObjs);

} // namespace demo::runJson
