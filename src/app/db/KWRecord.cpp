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

} // namespace field
