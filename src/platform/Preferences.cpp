#include "platform/Preferences.h"

#include "platform/Paths.h"

#include <QJsonDocument>
#include <QMutex>

namespace preferences {
namespace {

// One JSON object rather than QSettings, whose keys give "/" and "\" a meaning; ours hold ids from the server.
QString filePath()
{
    return paths::preferencesLocation() + "/preferences.json";
}

/// The file as last read or written by this process, which is its only writer. It is read again only when the data
/// folder has moved.
struct Loaded {
    QMutex mutex;
    QString path;
    QJsonObject values;
};

Loaded& loaded()
{
    static Loaded file;
    return file;
}

/// Call with the mutex held.
const QJsonObject& valuesIn(Loaded& file, const QString& path)
{
    if (file.path != path) {
        file.values = Json::parse(paths::read(path)).object();
        file.path = path;
    }
    return file.values;
}

} // namespace

Json value(const QString& key)
{
    Loaded& file = loaded();
    const QMutexLocker lock(&file.mutex);
    return valuesIn(file, filePath()).value(key);
}

bool setValue(const QString& key, const QJsonValue& value)
{
    Loaded& file = loaded();
    const QMutexLocker lock(&file.mutex);
    const QString path = filePath();
    QJsonObject values = valuesIn(file, path);
    if (values.value(key) == value)
        return true;
    values.insert(key, value);
    paths::preferences();
    if (paths::writeAtomically(path, QJsonDocument(values).toJson())) {
        file.values = values;
        return true;
    }
    qWarning("The preferences could not be written");
    return false;
}

bool remove(const QString& key)
{
    return setValue(key, QJsonValue::Undefined);
}

} // namespace preferences
