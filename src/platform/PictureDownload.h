#pragma once

class QNetworkReply;

/// What every picture that is downloaded keeps to.
namespace pictureDownload {

/// A picture that announces or brings more bytes than this is stopped.
inline constexpr long long maxBytes = 10 * 1024 * 1024;

/// Aborts the reply, as soon as it is known, once it exceeds `maxBytes`; it then ends with an error.
void limit(QNetworkReply* reply);

} // namespace pictureDownload
