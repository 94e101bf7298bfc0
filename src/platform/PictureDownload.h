#pragma once

class QNetworkAccessManager;
class QNetworkReply;
class QUrl;

/// What every picture that is downloaded keeps to.
namespace pictureDownload {

/// A picture that announces or brings more bytes than this is stopped.
inline constexpr long long maxBytes = 10 * 1024 * 1024;

/// Starts the download of a picture from a private address (`URLEncode::isPrivate`). It is aborted, as soon as that is
/// known, once it exceeds `maxBytes` or is redirected away from the scheme, host and port of the address
/// (`URLEncode::isSameOrigin`); it then ends with an error.
/// Null for an address that is not private.
QNetworkReply* get(QNetworkAccessManager& network, const QUrl& address);

} // namespace pictureDownload
