#pragma once

#include "net/KWCallback.h"

#include <QImage>

/// Makes a photo the parent's avatar: compresses it, uploads it and records its address in the profile.
namespace AvatarUpload {

/// `compressed` reports progress; one of the others ends the upload.
struct Callbacks {
    /// Given the photo as it is being sent.
    KWSuccess<QImage> compressed;
    KWSuccess<> updated;
    KWCallback<> unreadable;
    KWCallback<> uploadFailed;
    KWFailure updateFailed;
    /// The account that picked the photo is no longer signed in, so no profile was changed.
    KWCallback<> accountChanged;
};

void start(const QString& photoPath, const Callbacks& callbacks);

/// The JPEG quality for a photo that takes this many bytes at quality 0.
double qualityFor(qsizetype smallestSize);

} // namespace AvatarUpload
