#pragma once

#include "platform/Callback.h"

#include <QString>

/// Uploads pictures as attachments of the messaging client, each under a new id.
namespace KWImageService {

/// Given the picture's web address.
using Success = Callback<const QString&>;
/// Given the failure's message.
using Failure = Callback<const QString&>;

void postShareImageWithImageData(const QByteArray& imageData, Success success, Failure failure);
void postPraciteceImageWithImageData(const QByteArray& imageData, Success success, Failure failure);
void postAvatarImageWithImageData(const QByteArray& imageData, Success success, Failure failure);

} // namespace KWImageService
