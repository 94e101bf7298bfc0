#pragma once

#include <QCryptographicHash>
#include <QString>

namespace digest {

/// The MD5 of the text's UTF-8 bytes, as 32 lower-case hexadecimal digits.
inline QString md5(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

} // namespace digest
