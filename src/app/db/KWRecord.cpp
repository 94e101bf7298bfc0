#include "app/db/KWRecord.h"

namespace field {

QByteArrayList splitNames(const char* list)
{
    return QByteArray(list).replace(" ", "").split(',');
}

QStringList jsonKeys(const QByteArrayList& names, const KWKeyMap& keyMap)
{
    QStringList keys;
    for (const QByteArray& name : names)
        keys.append(keyMap.value(name, name));
    return keys;
}

KeyIndex keyIndex(const QStringList& keys)
{
    KeyIndex index;
    for (qsizetype field = 0; field < keys.size(); ++field)
        index.insert(keys[field], field);
    return index;
}

QList<Json> valuesByField(const Json& json, const KeyIndex& index, qsizetype fieldCount)
{
    QList<Json> values(fieldCount);
    const QJsonObject object = json.object();
    for (auto member = object.constBegin(); member != object.constEnd(); ++member) {
        for (auto [field, end] = index.equal_range(member.key()); field != end; ++field)
            values[*field] = QJsonValue(member.value());
    }
    return values;
}

} // namespace field
