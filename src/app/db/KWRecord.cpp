/*
 * Matches a JSON object's members to a record's fields by index: the comma-separated field list
 * becomes names, the names become keys, and the keys become chains that allow one pass over the
 * object.
 */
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
    KeyIndex index{.first = {}, .next = QList<qsizetype>(keys.size(), -1)};
    // Going backwards keeps each chain in field order: the keys A, B, A give first A = 0, first B
    // = 1 and next = 2, -1, -1.
    for (qsizetype field = keys.size() - 1; field >= 0; --field) {
        if (const auto found = index.first.constFind(keys[field]); found != index.first.cend())
            index.next[field] = *found;
        index.first.insert(keys[field], field);
    }
    return index;
}

QList<Json> valuesByField(const Json& json, const KeyIndex& index, qsizetype fieldCount)
{
    QList<Json> values(fieldCount);
    const QJsonObject object = json.object();
    for (auto member = object.constBegin(); member != object.constEnd(); ++member) {
        for (qsizetype field = index.first.value(member.key(), -1); field >= 0; field = index.next[field])
            values[field] = QJsonValue(member.value());
    }
    return values;
}

} // namespace field
