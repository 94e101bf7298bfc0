/*
 * Turns usage events and page views into single debug lines for one logging category.
 */
#include "platform/Analytics.h"

#include <QLoggingCategory>

namespace analytics {
namespace {

Q_LOGGING_CATEGORY(category, "quillmark.analytics", QtInfoMsg)

void record(const QString& line)
{
    qCDebug(category).noquote() << line;
}

} // namespace

void event(const QString& name, const QMap<QString, QString>& attributes)
{
    QString line = "event " + name;
    // The map iterates in key order, so b=2 inserted before a=1 still gives "event name a=1 b=2".
    for (const auto& [key, value] : attributes.asKeyValueRange())
        line += ' ' + key + '=' + value;
    record(line);
}

void beginLogPageView(const QString& page)
{
    record("begin " + page);
}

void endLogPageView(const QString& page)
{
    record("end " + page);
}

} // namespace analytics
