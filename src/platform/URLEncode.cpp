/*
 * Builds and judges addresses on top of QUrl's percent coding. The encoding functions return plain
 * ASCII text, and the checks build on one another: the privacy and same-origin tests both start
 * from the web address test, so an invalid address, one without a host or one of another scheme
 * fails all three.
 */
#include "platform/URLEncode.h"

#include <QHostAddress>

namespace URLEncode {
namespace {

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

} // namespace

QString encodeURL(const QString& address)
{
    if (address.isEmpty())
        return address;
    // "a%20b c" first becomes "a%2520b%20c"; the loop then turns "%2520" back into "%20", which
    // gives "a%20b%20c". A "%" without two hexadecimal digits after it, as in "100%", stays
    // escaped as "100%25".
    const QByteArray encoded = QUrl::toPercentEncoding(address, ":/?#[]@!$&'()*+,;=");
    // Qt escapes every "%", so those that began a valid escape are put back.
    QByteArray restored;
    restored.reserve(encoded.size());
    for (qsizetype at = 0; at < encoded.size(); ++at) {
        restored += encoded[at];
        if (at + 4 < encoded.size() && encoded[at] == '%' && encoded[at + 1] == '2' && encoded[at + 2] == '5' &&
            isHexDigit(encoded[at + 3]) && isHexDigit(encoded[at + 4]))
            at += 2;
    }
    return QString::fromLatin1(restored);
}

QString decodeURL(const QString& address)
{
    // Delimiters are decoded too: "%2F" becomes "/", so split an address into its parts before
    // decoding it.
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

bool isPrivate(const QUrl& address)
{
    if (!isWebAddress(address))
        return false;
    const QString host = address.host();
    return address.scheme() == u"https" || host.compare(u"localhost", Qt::CaseInsensitive) == 0 ||
           QHostAddress(host).isLoopback();
}

bool isSameOrigin(const QUrl& first, const QUrl& next)
{
    const auto defaultPort = [](const QUrl& address) { return address.scheme() == u"https" ? 443 : 80; };
    return isWebAddress(first) && isWebAddress(next) && first.scheme() == next.scheme() &&
           first.host().compare(next.host(), Qt::CaseInsensitive) == 0 &&
           first.port(defaultPort(first)) == next.port(defaultPort(next));
}

} // namespace URLEncode
