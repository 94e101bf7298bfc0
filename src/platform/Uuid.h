#pragma once

#include <QUuid>

namespace uuid {

/// A new random one, as 36 characters: upper-case hexadecimal digits and hyphens.
inline QString create()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

} // namespace uuid
