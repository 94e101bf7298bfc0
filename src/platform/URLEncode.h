#pragma once

#include <QUrl>

namespace URLEncode {

/// Escapes what may not stand in an address. Its delimiters and its valid escapes are left alone.
QString encodeURL(const QString& address);
QString decodeURL(const QString& address);
/// Escapes all but letters, digits and "-._~", for one query value or path segment.
QString encodeComponent(const QString& text);
/// Whether it is a valid http or https address.
bool isWebAddress(const QUrl& address);
/// Whether what travels to and from the address stays private: it goes over HTTPS, or over HTTP to this machine's
/// loopback. Any other scheme is not.
bool isPrivate(const QUrl& address);
/// Whether a redirect from the first address to the next may be followed: it stays a web address of the same scheme,
/// host and port, the port that the scheme implies counting as given.
bool isSameOrigin(const QUrl& first, const QUrl& next);

} // namespace URLEncode
