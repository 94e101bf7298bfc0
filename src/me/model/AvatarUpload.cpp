/*
 * Turns a photo file into a JPEG on a background worker, uploads it and then writes the returned
 * address into the profile. Control runs from start through compress to upload, and a stage begins
 * only with the result of the one before, so a failure ends the chain. The user id is read before
 * the work begins and travels along with it.
 */
#include "me/model/AvatarUpload.h"

#include "account/model/KWAccountCenterService.h"
#include "app/AuthorizationCenter.h"
#include "net/KWImageService.h"
#include "platform/Background.h"
#include "platform/ImageCodec.h"
#include "platform/Paths.h"

namespace AvatarUpload {
namespace {

struct Compressed {
    QByteArray jpeg;
    QImage picture;
};

Compressed compress(const QString& photoPath)
{
    const QImage photo = imageCodec::decode(paths::read(photoPath));
    if (photo.isNull())
        return {};
    // The encoding at quality 0 serves only to measure the smallest size; the second one is sent.
    const QByteArray jpeg = imageCodec::jpeg(photo, qualityFor(imageCodec::jpeg(photo, 0).size()));
    return {jpeg, imageCodec::decode(jpeg)};
}

void upload(const QByteArray& jpeg, const QString& userId, const Callbacks& callbacks)
{
    const auto uploaded = [=](const QString& address) {
        // The account may change while the upload runs, and the address would then land in another
        // user's profile.
        if (AuthorizationCenter::defaultCenter().userId() != userId)
            return callbacks.accountChanged();
        KWAccountCenterService::updatePersionalProfileWithDictionary({{"avatar", address}}, callbacks.updated,
                                                                     callbacks.updateFailed);
    };
    KWImageService::postAvatarImageWithImageData(jpeg, uploaded, callbacks.uploadFailed);
}

} // namespace

void start(const QString& photoPath, const Callbacks& callbacks)
{
    inBackground([photoPath] { return compress(photoPath); },
                 [callbacks, userId = AuthorizationCenter::defaultCenter().userId()](const Compressed& photo) {
                     if (photo.jpeg.isEmpty())
                         return callbacks.unreadable();
                     callbacks.compressed(photo.picture);
                     upload(photo.jpeg, userId, callbacks);
                 });
}

double qualityFor(qsizetype smallestSize)
{
    // A photo of 0.2 MB at quality 0 gives 1, and one of 0.6 MB gives about 0.3 / 0.6 = 0.5.
    constexpr float limit = 0.3f;
    const float megabytes = float(smallestSize) / 1024 / 1024;
    return megabytes <= limit ? 1 : double(limit) / megabytes;
}

} // namespace AvatarUpload
