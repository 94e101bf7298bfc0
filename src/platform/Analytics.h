#pragma once

#include <QMap>
#include <QString>

/// Usage events. Nothing leaves the device: they go to the logging category "quillmark.analytics", which is silent
/// unless `QT_LOGGING_RULES` turns it on.
namespace analytics {

void event(const QString& name, const QMap<QString, QString>& attributes = {});
void beginLogPageView(const QString& page);
void endLogPageView(const QString& page);

} // namespace analytics
