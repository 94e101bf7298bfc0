/*
 * Uploads picture bytes through the messaging client and builds the web address here, by putting
 * the returned attachment id after a prefix. The public functions differ only in that prefix.
 */
#include "net/KWImageService.h"

#include "app/KWEnvManager.h"
#include "app/KWIMService.h"
#include "platform/Uuid.h"

namespace KWImageService {
namespace {

// The id is appended without a separator, so the prefix must bring its own: "?attachmentId=" and
// the id "a1" end in "?attachmentId=a1". Of a failure only the message is passed on, not its
// number.
void upload(const QByteArray& imageData, const QString& addressBeforeId, Success success, Failure failure)
{
    KWIMService::client().postAttachment(
        uuid::create(), imageData, [=](const QString& attachmentId) { success(addressBeforeId + attachmentId); },
        [=](int, const QString& message) { failure(message); });
}

} // namespace

void postShareImageWithImageData(const QByteArray& imageData, Success success, Failure failure)
{
    const QString download = KWEnvManager::sharedInstance().NAME_SERVICE_URL + "/nameservice/downloadImage";
    upload(imageData, download + "?attachmentId=", success, failure);
}

void postPraciteceImageWithImageData(const QByteArray& imageData, Success success, Failure failure)
{
    postShareImageWithImageData(imageData, success, failure);
}

void postAvatarImageWithImageData(const QByteArray& imageData, Success success, Failure failure)
{
    upload(imageData, KWEnvManager::sharedInstance().avatarImageHost + "/", success, failure);
}

} // namespace KWImageService
