#include "platform/URLEncode.h"

#include <QRegularExpression>

namespace URLEncode {

QString encodeURL(const QString& address)
{
    if (address.isEmpty())
        return address;
    // Qt escapes every "%", so those that began a valid escape are put back.
    static const QRegularExpression escapedTwice("%25(?=[0-9A-Fa-f]{2})");
    return QString::fromLatin1(QUrl::toPercentEncoding(address, ":/?#[]@!$&'()*+,;=")).replace(escapedTwice, "%");
}

QString decodeURL(const QString& address)
{
    return QUrl::fromPercentEncoding(address.toUtf8());
}

QString encodeComponent(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

bool isWebAddress(const QUrl& address)
{
    return address.isValid() && !address.host().isEmpty() &&
           (address.scheme() == u"http" || address.scheme() == u"https");
}

} // namespace URLEncode
