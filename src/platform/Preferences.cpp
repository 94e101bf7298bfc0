#include "platform/Preferences.h"

#include "platform/Paths.h"

#include <QJsonDocument>

namespace preferences {
namespace {

// One JSON object rather than QSettings, whose keys give "/" and "\" a meaning; ours hold ids from the server.
QString filePath()
{
    return paths::preferences() + "/preferences.json";
}

QJsonObject load()
{
    return Json::parse(paths::read(filePath())).object();
}

} // namespace

Json value(const QString& key)
{
    return load().value(key);
}

bool setValue(const QString& key, const QJsonValue& value)
{
    QJsonObject values = load();
    if (values.value(key) == value)
        return true;
    values.insert(key, value);
    if (paths::writeAtomically(filePath(), QJsonDocument(values).toJson()))
        return true;
    qWarning("The preferences could not be written");
    return false;
}

bool remove(const QString& key)
{
    return setValue(key, QJsonValue::Undefined);
}

} // namespace preferences
